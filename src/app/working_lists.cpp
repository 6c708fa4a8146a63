/*
 * Copies the plain memos into lists, has the engine split the source editor's lines, and writes
 * the lists back. ARBEITSLISTEN_NAMEN pairs each memo's object name with a list member and drives
 * both directions; a memo that is not found is skipped.
 */
#include "app/working_lists.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "app/editor.h"
#include "app/main_window.h"
#include "engine/block_split.h"
#include "engine/list_names.h"

namespace auswerten::app {

namespace {

// A plain memo holds its lines joined by LF, without a final break, so that an empty last line
// survives the way back.
ZeilenListe AusMemo(const QPlainTextEdit& memo) {
  ZeilenListe zeilen;
  const QString text = memo.toPlainText();
  // split() turns an empty text into one empty string, so without this test an empty memo would
  // come back as one empty line.
  if (!text.isEmpty())
    for (const QString& z : text.split(QLatin1Char('\n'))) zeilen.Append(z.toStdString());
  return zeilen;
}

void InMemo(QPlainTextEdit& memo, const ZeilenListe& zeilen) {
  std::string text = zeilen.Text();
  if (!text.empty()) text.pop_back();
  memo.setPlainText(QString::fromStdString(text));
}

}  // namespace

void BitBtn1Click(TForm1& form, LaufZustand& zustand) {
  auto* knopf = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  Arbeitslisten listen;
  for (const auto& m : ARBEITSLISTEN_NAMEN)
    if (auto* memo = form.findChild<QPlainTextEdit*>(QString::fromLatin1(m.name))) listen.*m.liste = AusMemo(*memo);

  // The qualified name calls the engine's function, not this one.
  auswerten::BitBtn1Click(form.Memo(QStringLiteral("QuellMemo"))->Zeilen(), listen, zustand);

  for (const auto& m : ARBEITSLISTEN_NAMEN) {
    if (auto* memo = form.findChild<QPlainTextEdit*>(QString::fromLatin1(m.name))) InMemo(*memo, listen.*m.liste);
  }
  knopf->setText(QString::number(listen.zeichenInZiel1));
}

}  // namespace auswerten::app
