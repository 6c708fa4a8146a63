/*
 * Styles an editor's text through the shared tokenizer and, when folding is on, gives the lines
 * their fold levels. styleText works forward from a line start, joins neighbouring tokens of one
 * style into runs and passes the fold depth from line to line. That depth is stored in the
 * editor's own fold levels, so a later call can resume at a line whose predecessor has its level.
 * FaltstufenBisEnde walks the uncoloured rest in the same way but sets levels only. Both go
 * through StufeSetzen, which keeps the stored form the same.
 */
#include "app/lexer.h"

#include <Qsci/qsciscintilla.h>

#include <cstring>

#include "app/page_break.h"
#include "highlight/compare_highlighter.h"
#include "highlight/folding.h"

namespace auswerten::app {

using highlight::Attribut;
using highlight::TokenArt;

QFont EditorSchrift() {
  QFont schrift(QStringLiteral("Courier New"), 10);
  schrift.setStyleHint(QFont::Monospace);
  schrift.setFixedPitch(true);
  return schrift;
}

// Only a reference to the highlighter is kept, so it must outlive the lexer.
HighlightLexer::HighlightLexer(const highlight::SynAnySyn& highlighter, QColor hintergrund, QObject* parent)
    : QsciLexerCustom(parent),
      highlighter_(highlighter),
      wortzeichen_(highlighter.Bezeichnerzeichen()),
      hintergrund_(hintergrund) {}

const char* HighlightLexer::language() const { return "Makro"; }

QString HighlightLexer::description(int style) const {
  // Indexed by style number, so the order must follow the values of TokenArt.
  static const char* const namen[highlight::ANZAHL_TOKENARTEN] = {
      "Leerraum",     "Bezeichner", "Schluesselwort", "Konstante", "Objekt",         "Zahl",
      "Zeichenkette", "Symbol",     "Kommentar",      "Variable",  "EntferntesWort", "NeuesWort"};
  if (style < 0 || style >= highlight::ANZAHL_TOKENARTEN) return {};
  return QString::fromLatin1(namen[style]);
}

const char* HighlightLexer::wordCharacters() const { return wortzeichen_.c_str(); }

QColor HighlightLexer::defaultColor(int style) const {
  if (style < 0 || style >= highlight::ANZAHL_TOKENARTEN) return QsciLexerCustom::defaultColor(style);
  const Attribut& a = highlighter_.AttributFuer(static_cast<TokenArt>(style));
  if (!a.farbe) return QColor(Qt::black);
  return QColor::fromRgb(static_cast<QRgb>(*a.farbe));
}

QColor HighlightLexer::defaultPaper(int) const { return hintergrund_; }

QFont HighlightLexer::defaultFont(int style) const {
  QFont schrift = EditorSchrift();
  if (style < 0 || style >= highlight::ANZAHL_TOKENARTEN) return schrift;
  const Attribut& a = highlighter_.AttributFuer(static_cast<TokenArt>(style));
  schrift.setBold(a.fett);
  schrift.setItalic(a.kursiv);
  schrift.setUnderline(a.unterstrichen);
  schrift.setStrikeOut(a.durchgestrichen);
  return schrift;
}

void HighlightLexer::SetzeHintergrund(QColor farbe) {
  hintergrund_ = farbe;
  // Style -1 sets the paper for every style at once; changing hintergrund_ alone would only change
  // the default.
  setPaper(farbe, -1);
}

int HighlightLexer::TiefeVor(QsciScintilla& ed, long zeile) {
  if (zeile <= 0) return 0;
  // The depth the line before left, kept in the upper half of its fold level.
  const long davor = ed.SendScintilla(QsciScintilla::SCI_GETFOLDLEVEL, static_cast<unsigned long>(zeile - 1));
  // A line without a stored depth has 0 in the upper half; less the base 0x400 that is negative,
  // and max turns it into depth 0.
  return std::max(
      0, static_cast<int>((davor >> 16) & QsciScintilla::SC_FOLDLEVELNUMBERMASK) - QsciScintilla::SC_FOLDLEVELBASE);
}

int HighlightLexer::StufeSetzen(QsciScintilla& ed, long zeile, std::string_view inhalt, int tiefe) const {
  // The comparison's report folds by its blocks, every other view by the printout's.
  const highlight::FaltStufe stufe = highlight::IstVergleich(highlighter_)
                                         ? highlight::BerichtsFaltStufe(inhalt, tiefe)
                                         : highlight::FaltStufeVon(inhalt, tiefe, faltVorspann_);
  // The lower half holds level and header flag for the editor, the upper half the depth for the
  // next line, read by TiefeVor. With ebene 1, kopf set and naechste 2 the result is 0x2401 |
  // (0x0402 << 16) = 0x04022401, from which TiefeVor gets 2 back.
  const long neu = (QsciScintilla::SC_FOLDLEVELBASE + stufe.ebene) |
                   (stufe.kopf ? QsciScintilla::SC_FOLDLEVELHEADERFLAG : 0) |
                   (static_cast<long>(QsciScintilla::SC_FOLDLEVELBASE + stufe.naechste) << 16);
  if (ed.SendScintilla(QsciScintilla::SCI_GETFOLDLEVEL, static_cast<unsigned long>(zeile)) != neu)
    ed.SendScintilla(QsciScintilla::SCI_SETFOLDLEVEL, static_cast<unsigned long>(zeile), neu);
  return stufe.naechste;
}

void HighlightLexer::FaltstufenBisEnde() {
  QsciScintilla* ed = editor();
  if (!ed || !falten_) return;
  // From the first line not coloured yet: the lines before have their levels, the others may still
  // hold those of an earlier text. The lines are read from the whole text at once, which moves the
  // editor's gap out of the way a single time.
  const long endeGefaerbt = ed->SendScintilla(QsciScintilla::SCI_GETENDSTYLED);
  long zeile = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(endeGefaerbt));
  const long zeilen = ed->SendScintilla(QsciScintilla::SCI_GETLINECOUNT);
  const long laenge = ed->SendScintilla(QsciScintilla::SCI_GETLENGTH);
  // The pointer holds only while the text is unchanged; setting fold levels in the loop does not
  // alter the text.
  const auto* text = reinterpret_cast<const char*>(ed->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
  if (!text) return;
  int tiefe = TiefeVor(*ed, zeile);
  for (; zeile < zeilen; ++zeile) {
    const long anfang = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
    const long ende =
        std::min(laenge, ed->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(zeile)));
    tiefe = StufeSetzen(
        *ed, zeile,
        ende > anfang ? std::string_view(text + anfang, static_cast<std::size_t>(ende - anfang)) : std::string_view(),
        tiefe);
  }
}

void HighlightLexer::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed || end <= start) return;
  // Whole lines only: a token never spans a line break, so restarting at a line start is safe.
  long zeile = ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
  // start may lie in mid-line; styling moves back to the line's first byte, because the tokenizer
  // takes a line from its beginning.
  long pos = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
  const long laenge = ed->SendScintilla(QsciScintilla::SCI_GETLENGTH);
  startStyling(static_cast<int>(pos));

  int laufStil = 0;
  long laufLaenge = 0;
  // Collects bytes of one style and hands them over when the style changes: lengths 4 and 2 of
  // style 3, then 1 of style 5, give setStyling(6, 3) and leave 1 pending. Bytes must be added
  // without gaps, since setStyling continues where the last call stopped.
  auto anhaengen = [&](int stil, long n) {
    if (n <= 0) return;
    if (stil != laufStil && laufLaenge > 0) {
      setStyling(static_cast<int>(laufLaenge), laufStil);
      laufLaenge = 0;
    }
    laufStil = stil;
    laufLaenge += n;
  };

  int tiefe = falten_ ? TiefeVor(*ed, zeile) : 0;

  while (pos < end && pos < laenge) {
    const long inhaltEnde = ed->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(zeile));
    long naechste = ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile + 1));
    // Where no later line start is found, the end of the text takes its place, so pos moves on in
    // every round.
    if (naechste < 0 || naechste <= pos) naechste = laenge;
    const auto* text = reinterpret_cast<const char*>(
        ed->SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER, static_cast<unsigned long>(pos), inhaltEnde - pos));
    SeitenwechselMarkieren(
        *ed, zeile, text && inhaltEnde > pos && std::memchr(text, '\f', static_cast<std::size_t>(inhaltEnde - pos)));
    if (text && inhaltEnde > pos) {
      highlighter_.Tokenisiere(std::string_view(text, static_cast<std::size_t>(inhaltEnde - pos)), tokens_);
      long abgedeckt = 0;
      for (const auto& t : tokens_) {
        anhaengen(static_cast<int>(t.art), t.laenge);
        abgedeckt += t.laenge;
      }
      // A tokenizer that leaves bytes out must not shift the styles of the following lines.
      anhaengen(static_cast<int>(TokenArt::Symbol), (inhaltEnde - pos) - abgedeckt);
    }
    if (falten_) {
      // Empty lines get a level too, otherwise the line after them would have no depth to continue
      // from.
      const auto laengeZeile = static_cast<std::size_t>(std::max(0L, inhaltEnde - pos));
      tiefe = StufeSetzen(*ed, zeile,
                          text && laengeZeile > 0 ? std::string_view(text, laengeZeile) : std::string_view(), tiefe);
    }
    // The line-end bytes are styled as well, two for CR LF, so the run reaches the next line start
    // exactly.
    anhaengen(static_cast<int>(TokenArt::Leerraum), naechste - inhaltEnde);
    pos = naechste;
    ++zeile;
  }
  // The last run has no change of style after it that would hand it over.
  if (laufLaenge > 0) setStyling(static_cast<int>(laufLaenge), laufStil);
}

}  // namespace auswerten::app
