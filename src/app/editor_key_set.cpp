/*
 * Prepares one editor in three steps that TastenbelegungEinrichten runs in turn: the component's
 * own commands get our keys, the bookmark markers and word indicator are defined, and the key
 * handler is installed. The first step reads its two lists from the key table and writes into the
 * command set of this one editor.
 */
#include "app/editor_key_set.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include "app/editor_commands.h"
#include "app/editor_key_table.h"

namespace auswerten::app {

namespace {

// Binds a component command to its keys, first taking each key away from any other command.
void Binden(QsciCommandSet& befehle, const StandardBelegung& belegung) {
  QsciCommand* ziel = befehle.find(belegung.befehl);
  if (ziel == nullptr) return;
  // Both keys are freed before ziel takes them, so no other command keeps a claim on them; 0 means
  // no key and is skipped.
  for (int k : {belegung.taste, belegung.zweiteTaste}) {
    if (k == 0) continue;
    QsciCommand* bisher = befehle.boundTo(k);
    if (bisher == nullptr || bisher == ziel) continue;
    // Main and alternate key are tested apart, so the other command loses just the contested key
    // and keeps its second one.
    if (bisher->key() == k) bisher->setKey(0);
    if (bisher->alternateKey() == k) bisher->setAlternateKey(0);
  }
  ziel->setKey(belegung.taste);
  ziel->setAlternateKey(belegung.zweiteTaste);
}

void StandardbefehleAnpassen(QsciScintilla& editor) {
  QsciCommandSet& befehle = *editor.standardCommands();
  // The rows are applied after this loop, so a command in both lists would end up with its row's
  // keys.
  for (QsciCommand::Command befehl : StandardOhneTaste()) {
    if (QsciCommand* ziel = befehle.find(befehl)) {
      ziel->setKey(0);
      ziel->setAlternateKey(0);
    }
  }
  for (const StandardBelegung& belegung : StandardBelegungen()) Binden(befehle, belegung);
}

void LesezeichenUndMarkierungEinrichten(QsciScintilla& editor) {
  unsigned maske = 0;
  for (int nummer = 0; nummer < 10; ++nummer) {
    const int marker = ERSTER_LESEZEICHEN_MARKER + nummer;
    editor.markerDefine(static_cast<char>('0' + nummer), marker);
    editor.setMarkerForegroundColor(QColor(Qt::white), marker);
    editor.setMarkerBackgroundColor(QColor(0, 0, 160), marker);
    // Bookmarks 0 to 9 use markers 15 to 24, which gives the mask 0x1FF8000 and stays below the
    // folding markers from 25 up.
    maske |= 1U << marker;
  }
  editor.setMarginType(LESEZEICHEN_RAND, QsciScintilla::SymbolMargin);
  editor.setMarginMarkerMask(LESEZEICHEN_RAND, editor.marginMarkerMask(LESEZEICHEN_RAND) | static_cast<int>(maske));
  if (editor.marginWidth(LESEZEICHEN_RAND) < 16) editor.setMarginWidth(LESEZEICHEN_RAND, 16);

  editor.indicatorDefine(QsciScintilla::RoundBoxIndicator, WORT_MARKIERUNG);
  // Translucent and under the text, so the highlighted words stay readable.
  editor.setIndicatorForegroundColor(QColor(255, 160, 0, 90), WORT_MARKIERUNG);
  editor.setIndicatorOutlineColor(QColor(255, 140, 0, 200), WORT_MARKIERUNG);
  editor.setIndicatorDrawUnder(true, WORT_MARKIERUNG);
}

}  // namespace

void TastenbelegungEinrichten(QsciScintilla& editor) {
  StandardbefehleAnpassen(editor);
  LesezeichenUndMarkierungEinrichten(editor);
  EditorBefehleEinrichten(editor);
}

}  // namespace auswerten::app
