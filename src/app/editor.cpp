#include "app/editor.h"

#include <cstring>
#include <new>
#include <utility>

#include "app/background_jobs.h"
#include "app/editor_key_set.h"
#include "app/folding.h"
#include "app/lexer.h"
#include "app/page_break.h"
#include "app/typing.h"
#include "highlight/compare_highlighter.h"

namespace auswerten::app {

namespace {

QColor AlsFarbe(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Large texts go in and out in pieces of this size, with a turn for the window in between.
constexpr std::size_t STUECK = std::size_t{1} << 20;

// One empty line and no line at all look the same in an editor: both are the empty document.

}  // namespace

void ZeilenEinfuellen(DokumentLader& lader, const ZeilenListe& zeilen, const Fensterrunde& fensterrunde) {
  if (WieLeererEditor(zeilen)) return;
  // The list's buffer is the text with every line followed by LF: it goes in as it is, in pieces.
  const std::string_view text = zeilen.Daten();
  for (std::size_t i = 0; i < text.size(); i += STUECK) {
    const std::size_t n = std::min(STUECK, text.size() - i);
    lader.Hinzufuegen(text.substr(i, n));
    if (fensterrunde && i + n < text.size()) fensterrunde();
  }
}

void Editor::keyPressEvent(QKeyEvent* taste) {
  if (!BleibtInDerZeile(*this, *taste)) {
    QsciScintilla::keyPressEvent(taste);
    return;
  }
  InDerZeileTippen(*this, [this, taste] { QsciScintilla::keyPressEvent(taste); });
}

Editor::Editor(const QString& name, const highlight::SynAnySyn& highlighter, QWidget* parent)
    : QsciScintilla(parent), highlighter_(highlighter) {
  setObjectName(name);
  setUtf8(true);
  setEolMode(QsciScintilla::EolUnix);
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
  SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
  setWrapMode(QsciScintilla::WrapNone);
  setFont(EditorSchrift());
  lexer_ = new HighlightLexer(highlighter_, AlsFarbe(hintergrund_), this);
  setLexer(lexer_);
  // The first document, too, gets the highlighter's word characters, before any text goes in.
  DokumentEinstellen();
  setMarginType(0, QsciScintilla::NumberMargin);
  setMarginLineNumbers(0, true);
  setMarginsFont(EditorSchrift());
  RandBreiteAnpassen();
  connect(this, &QsciScintilla::linesChanged, this, &Editor::RandBreiteAnpassen);
  TastenbelegungEinrichten(*this);
  SeitenwechselEinrichten(*this);
  faltet_ = highlighter_.Name() == highlight::SynAnySyn1().Name() || highlight::IstVergleich(highlighter_);
  if (faltet_) {
    lexer_->SetzeFalten(true);
    FaltenEinrichten(*this);
  }
}

Editor::~Editor() {
  if (!erstesDokument_) return;
  SendScintilla(SCI_SETDOCPOINTER, 0UL, erstesDokument_);
  SendScintilla(SCI_RELEASEDOCUMENT, 0UL, erstesDokument_);
}

std::string Editor::Text() const {
  const long laenge = SendScintilla(SCI_GETLENGTH);
  if (laenge <= 0) return {};
  const auto* p = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, 0UL, laenge));
  return std::string(p, static_cast<std::size_t>(laenge));
}

DokumentLader Editor::NeuerLader(std::size_t groesse) const {
  // Room beyond the text: a document whose buffer the last piece fills exactly is copied whole.
  // The component hands its loader out as a plain address; this is the one place that takes it.
  auto* lader = reinterpret_cast<KomponentenLader*>(
      SendScintilla(SCI_CREATELOADER, static_cast<unsigned long>(groesse + STUECK), 0L));
  // The component makes its loader with the whole room at once and gives nothing when that fails;
  // it keeps the failure in its status, which would stay on for the next call.
  if (!lader) {
    SendScintilla(SCI_SETSTATUS, static_cast<unsigned long>(SC_STATUS_OK));
    throw std::bad_alloc();
  }
  return DokumentLader(lader);
}

DokumentLader Editor::LaderFuerZeilen(const ZeilenListe& zeilen) const {
  return NeuerLader(WieLeererEditor(zeilen) ? 0 : zeilen.Daten().size());
}

void Editor::DokumentLaden(std::size_t groesse, const Fuellen& fuellen, const Fensterrunde& fensterrunde) {
  DokumentLader lader = NeuerLader(groesse);
  if (!fensterrunde || groesse <= STUECK) {
    fuellen(lader, fensterrunde);
  } else {
    // The component allocates the text and its styles at once, and filling them touches those
    // pages first. Filling touches nothing but the loader, so it is done on a worker thread while
    // this one gives the window its turns.
    ImHintergrundAusfuehren(
        1, 1, [&](std::size_t, const Fensterrunde& nachStueck) { fuellen(lader, nachStueck); },
        [](std::size_t) { return true; }, fensterrunde);
  }
  DokumentZeigen(std::move(lader));
}

void Editor::DokumentZeigen(DokumentLader lader) {
  void* dokument = std::move(lader).Dokument();
  if (!erstesDokument_) {
    erstesDokument_ = reinterpret_cast<void*>(SendScintilla(SCI_GETDOCPOINTER));
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, erstesDokument_);
  }
  const bool nurLesen = isReadOnly();
  SendScintilla(SCI_SETDOCPOINTER, 0UL, dokument);
  SendScintilla(SCI_RELEASEDOCUMENT, 0UL, dokument);
  DokumentEinstellen();
  SendScintilla(SCI_SETREADONLY, nurLesen ? 1UL : 0UL);
  // A new text is seen from its start; the component would keep the old text's scroll position.
  SendScintilla(SCI_GOTOPOS, 0UL);
  SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
  SendScintilla(SCI_SETXOFFSET, 0UL);
  // The horizontal scroll range follows the new text from its first lines on.
  SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
  RandBreiteAnpassen();
  emit textChanged();
}

void Editor::SetzeText(std::string_view bytes, const Fensterrunde& fensterrunde) {
  DokumentLaden(
      bytes.size(),
      [bytes](DokumentLader& lader, const Fensterrunde& nachStueck) {
        for (std::size_t i = 0; i < bytes.size(); i += STUECK) {
          const std::size_t n = std::min(STUECK, bytes.size() - i);
          lader.Hinzufuegen(bytes.substr(i, n));
          if (nachStueck && i + n < bytes.size()) nachStueck();
        }
      },
      fensterrunde);
}

void Editor::SetzeZeilen(const ZeilenListe& zeilen, const Fensterrunde& fensterrunde) {
  DokumentLaden(
      WieLeererEditor(zeilen) ? 0 : zeilen.Daten().size(),
      [&zeilen](DokumentLader& lader, const Fensterrunde& nachStueck) { ZeilenEinfuellen(lader, zeilen, nachStueck); },
      fensterrunde);
}

// What belongs to the document rather than to the view, for a freshly loaded document.
void Editor::DokumentEinstellen() {
  SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
  SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_LF));
  SendScintilla(SCI_SETWORDCHARS, 0UL, lexer_->wordCharacters());
  // The loader builds its document without undo; the text as loaded is where undo stops.
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETSAVEPOINT);
  SeitenwechselUnsichtbar(*this);
}

ZeilenListe Editor::Zeilen(const Fensterrunde& fensterrunde) const {
  ZeilenListe liste;
  const auto laenge = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
  if (laenge == 0) return liste;
  liste.Reservieren(static_cast<std::size_t>(SendScintilla(SCI_GETLINECOUNT)), laenge + 1);
  // The text is read in place, in pieces that end after an LF, so they split as the whole would.
  std::size_t anfang = 0;
  while (anfang < laenge) {
    const auto* text = reinterpret_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    std::size_t ende = std::min(laenge, anfang + STUECK);
    if (ende < laenge) {
      const void* lf = std::memchr(text + ende, '\n', laenge - ende);
      ende = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text) + 1 : laenge;
    }
    liste.TextAnhaengen(std::string_view(text + anfang, ende - anfang));
    anfang = ende;
    if (fensterrunde && anfang < laenge) fensterrunde();
  }
  return liste;
}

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

CursorStelle Editor::Cursor() const {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  const long zeile = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
  const long anfang = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
  return {static_cast<int>(zeile) + 1, static_cast<int>(pos - anfang) + 1};
}

void Editor::SetzeCursor(CursorStelle p) {
  const long zeilen = SendScintilla(SCI_GETLINECOUNT);
  const long zeile = std::clamp<long>(p.zeile - 1, 0, zeilen - 1);
  const long anfang = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
  const long ende = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(zeile));
  const long pos = std::clamp<long>(anfang + p.spalte - 1, anfang, ende);
  SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(pos));
}

void Editor::SetzeNurLesen(bool nurLesen) { setReadOnly(nurLesen); }

void Editor::SetzeFaltVorspann(std::string vorspann) { lexer_->SetzeFaltVorspann(std::move(vorspann)); }

void Editor::RandBreiteAnpassen() {
  const long zeilen = SendScintilla(SCI_GETLINECOUNT);
  setMarginWidth(0, QString(QString::number(zeilen).size() + 1, QLatin1Char('9')));
}

}  // namespace auswerten::app
