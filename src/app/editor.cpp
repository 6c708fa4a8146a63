#include "app/editor.h"

#include "app/editor_keys.h"
#include "app/lexer.h"

namespace auswerten::app {

namespace {
QColor AlsFarbe(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }
}  // namespace

Editor::Editor(const QString& name, const highlight::SynAnySyn& highlighter, QWidget* parent)
    : QsciScintilla(parent), highlighter_(highlighter) {
  setObjectName(name);
  setUtf8(true);
  setEolMode(QsciScintilla::EolUnix);
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
  setWrapMode(QsciScintilla::WrapNone);
  setFont(EditorSchrift());
  lexer_ = new HighlightLexer(highlighter_, AlsFarbe(hintergrund_), this);
  setLexer(lexer_);
  setMarginType(0, QsciScintilla::NumberMargin);
  setMarginLineNumbers(0, true);
  setMarginsFont(EditorSchrift());
  RandBreiteAnpassen();
  connect(this, &QsciScintilla::linesChanged, this, &Editor::RandBreiteAnpassen);
  TastenbelegungEinrichten(*this);
}

std::string Editor::Text() const {
  const long laenge = SendScintilla(SCI_GETLENGTH);
  if (laenge <= 0) return {};
  const auto* p = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, 0UL, laenge));
  return std::string(p, static_cast<std::size_t>(laenge));
}

void Editor::SetzeText(std::string_view bytes) {
  const bool warNurLesen = isReadOnly();
  SendScintilla(SCI_SETREADONLY, 0UL);
  // No undo record of a whole view: a million lines would be kept twice.
  SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
  SendScintilla(SCI_CLEARALL);
  if (!bytes.empty())
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), const_cast<char*>(bytes.data()));
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_GOTOPOS, 0UL);
  if (warNurLesen) SendScintilla(SCI_SETREADONLY, 1UL);
}

ZeilenListe Editor::Zeilen() const { return ZeilenListe(TextZuZeilen(Text())); }

void Editor::SetzeZeilen(const ZeilenListe& zeilen) { SetzeText(zeilen.Text()); }

std::int32_t Editor::ZeilenAnzahl() const { return Zeilen().Count(); }

void Editor::Leeren() { SetzeText({}); }

void Editor::SetzeHintergrund(std::uint32_t rgb) {
  hintergrund_ = rgb & 0xFFFFFFu;
  lexer_->SetzeHintergrund(AlsFarbe(hintergrund_));
  setPaper(AlsFarbe(hintergrund_));
}

std::string Editor::AuswahlText() const {
  const long von = SendScintilla(SCI_GETSELECTIONSTART);
  const long bis = SendScintilla(SCI_GETSELECTIONEND);
  if (bis <= von) return {};
  const auto* p =
      reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(von), bis - von));
  return std::string(p, static_cast<std::size_t>(bis - von));
}

CaretPosition Editor::Caret() const {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  const long zeile = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
  const long anfang = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
  return {static_cast<int>(zeile) + 1, static_cast<int>(pos - anfang) + 1};
}

void Editor::SetzeCaret(CaretPosition p) {
  const long zeilen = SendScintilla(SCI_GETLINECOUNT);
  const long zeile = std::clamp<long>(p.zeile - 1, 0, zeilen - 1);
  const long anfang = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
  const long ende = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(zeile));
  const long pos = std::clamp<long>(anfang + p.spalte - 1, anfang, ende);
  SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(pos));
}

void Editor::SetzeNurLesen(bool nurLesen) { setReadOnly(nurLesen); }

void Editor::RandBreiteAnpassen() {
  const long zeilen = SendScintilla(SCI_GETLINECOUNT);
  setMarginWidth(0, QString(QString::number(zeilen).size() + 1, QLatin1Char('9')));
}

}  // namespace auswerten::app
