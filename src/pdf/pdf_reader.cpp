#include "pdf/pdf_reader.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "pdf/pdf_protocol.h"

namespace auswerten::pdf {

namespace {

constexpr int LEERE_SEITEN_ERKENNEN_AB = 1000;

struct Wort {
  std::string text;  // UTF-8
  double links = 0, rechts = 0, oben = 0, unten = 0;
  double zeichenBreite = 0;
  bool blankDanach = false;
};

struct Zeile {
  double mitte = 0;
  std::vector<Wort> woerter;
};

std::size_t Zeichenzahl(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

double Median(std::vector<double> werte) {
  const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2);
  std::nth_element(werte.begin(), mitte, werte.end());
  return *mitte;
}

// Turns a word's box on the page into the frame in which its text reads left to right and its
// lines top to bottom; a page printed in landscape and turned keeps its text in turned boxes.
poppler::rectf Aufgerichtet(const poppler::rectf& r, int drehung) {
  switch (drehung) {
    case 1:  // reading downwards, lines from right to left
      return {r.top(), -r.right(), r.height(), r.width()};
    case 2:  // upside down
      return {-r.right(), -r.bottom(), r.width(), r.height()};
    case 3:  // reading upwards, lines from left to right
      return {-r.bottom(), r.left(), r.height(), r.width()};
    default:
      return r;
  }
}

std::vector<Wort> WoerterDerSeite(const poppler::page& seite) {
  std::vector<poppler::text_box> boxen = seite.text_list();
  // The page's reading direction is the one most of its words have.
  int jeDrehung[4] = {0, 0, 0, 0};
  for (const poppler::text_box& box : boxen) ++jeDrehung[box.rotation() & 3];
  const int drehung = static_cast<int>(std::max_element(std::begin(jeDrehung), std::end(jeDrehung)) - jeDrehung);

  std::vector<Wort> woerter;
  woerter.reserve(boxen.size());
  for (const poppler::text_box& box : boxen) {
    const poppler::byte_array utf8 = box.text().to_utf8();
    Wort w;
    w.text.assign(utf8.begin(), utf8.end());
    const std::size_t n = Zeichenzahl(w.text);
    if (n == 0) continue;
    const poppler::rectf r = Aufgerichtet(box.bbox(), drehung);
    w.links = r.left();
    w.rechts = r.right();
    w.oben = r.top();
    w.unten = r.bottom();
    w.zeichenBreite = r.width() / static_cast<double>(n);
    w.blankDanach = box.has_space_after();
    woerter.push_back(std::move(w));
  }
  return woerter;
}

// Words whose vertical middles lie within half a word height of a line's middle belong to it.
std::vector<Zeile> ZeilenBilden(std::vector<Wort> woerter) {
  auto mitte = [](const Wort& w) { return (w.oben + w.unten) / 2; };
  std::sort(woerter.begin(), woerter.end(), [&](const Wort& a, const Wort& b) { return mitte(a) < mitte(b); });
  std::vector<Zeile> zeilen;
  for (Wort& w : woerter) {
    const double hoehe = std::max(w.unten - w.oben, 0.1);
    if (zeilen.empty() || mitte(w) - zeilen.back().mitte > hoehe / 2) zeilen.push_back({mitte(w), {}});
    zeilen.back().woerter.push_back(std::move(w));
  }
  for (Zeile& z : zeilen)
    std::stable_sort(z.woerter.begin(), z.woerter.end(),
                     [](const Wort& a, const Wort& b) { return a.links < b.links; });
  return zeilen;
}

// The distance of two neighbouring printed lines: the typical one among the small distances, so
// that gaps of empty lines do not count.
double Zeilenabstand(const std::vector<Zeile>& zeilen) {
  std::vector<double> abstaende;
  for (std::size_t i = 1; i < zeilen.size(); ++i) abstaende.push_back(zeilen[i].mitte - zeilen[i - 1].mitte);
  if (abstaende.empty()) return 0;
  const double kleinster = *std::min_element(abstaende.begin(), abstaende.end());
  std::erase_if(abstaende, [&](double a) { return a > 1.5 * kleinster; });
  return Median(abstaende);
}

void SeiteSchreiben(const std::vector<Wort>& woerter, std::string& text) {
  if (woerter.empty()) return;
  std::vector<double> breiten;
  breiten.reserve(woerter.size());
  double linkerRand = woerter.front().links;
  for (const Wort& w : woerter) {
    breiten.push_back(w.zeichenBreite);
    linkerRand = std::min(linkerRand, w.links);
  }
  const double zeichenBreite = std::max(Median(std::move(breiten)), 0.01);
  const std::vector<Zeile> zeilen = ZeilenBilden(woerter);
  const double abstand = Zeilenabstand(zeilen);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0 && abstand > 0) {
      // Capped so that a stray mark far below the text cannot produce a flood of lines.
      const double leere = std::round((zeilen[i].mitte - zeilen[i - 1].mitte) / abstand) - 1;
      text.append(static_cast<std::size_t>(std::clamp(leere, 0.0, 200.0)), '\n');
    }
    // Indentation counts from the page's leftmost text, the blanks between words from the gap to
    // the word before: the same columns as printed in a monospaced font, and no stray double
    // blanks from the varying widths of a proportional one.
    double bisher = linkerRand;
    bool blankFaellig = false;
    for (const Wort& w : zeilen[i].woerter) {
      const double luecke = std::round((w.links - bisher) / zeichenBreite);
      std::size_t blanks = static_cast<std::size_t>(std::clamp(luecke, 0.0, 10000.0));
      if (blanks == 0 && blankFaellig) blanks = 1;
      text.append(blanks, ' ');
      text += w.text;
      bisher = w.rechts;
      blankFaellig = w.blankDanach;
    }
    text += '\n';
  }
}

// Whether the page shows no text at all, asked without its word list (see SeitenLesen).
bool OhneText(const poppler::page& seite) {
  const poppler::byte_array text = seite.text().to_utf8();
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\f' || c == '\r'; });
}

void PopplerMeldungVerwerfen(const std::string&, void*) {}

}  // namespace

std::int32_t SeitenLesen(std::string_view pdf, SeitenZiel& ziel) {
  // The library reports every repaired fault on stderr; the caller gives the one message that counts.
  poppler::set_debug_error_function(PopplerMeldungVerwerfen, nullptr);
  if (pdf.size() > static_cast<std::size_t>(INT_MAX)) return PDF_STATUS_BESCHAEDIGT;
  const std::unique_ptr<poppler::document> dokument(
      poppler::document::load_from_raw_data(pdf.data(), static_cast<int>(pdf.size())));
  if (!dokument) return PDF_STATUS_BESCHAEDIGT;
  if (dokument->is_locked()) return PDF_STATUS_KENNWORT;
  const int seiten = dokument->pages();
  if (seiten <= 0) return PDF_STATUS_KEINE_SEITEN;
  ziel.Seitenzahl(seiten);

  // The library's word list copies the document's whole table of objects for every page, which
  // makes a document of many pages take time by the square of its pages; its plain text does not.
  // Empty pages come in runs (or make up a whole scan): in a long document, after an empty page
  // the next one is first asked for its plain text, and without any it is empty without its word
  // list. A page with text costs a second reading only where a run of empty pages ends, and a
  // short document is read as always.
  const bool leereErkennen = seiten > LEERE_SEITEN_ERKENNEN_AB;
  bool vorigeLeer = false;
  std::string text;
  bool textGefunden = false;
  for (int i = 0; i < seiten; ++i) {
    const std::unique_ptr<poppler::page> seite(dokument->create_page(i));
    if (!seite) return PDF_STATUS_BESCHAEDIGT;
    text.clear();
    if (i > 0) text += '\f';
    const bool leer = leereErkennen && vorigeLeer && OhneText(*seite);
    const std::vector<Wort> woerter = leer ? std::vector<Wort>{} : WoerterDerSeite(*seite);
    vorigeLeer = woerter.empty();
    textGefunden = textGefunden || !woerter.empty();
    SeiteSchreiben(woerter, text);
    ziel.Seite(i + 1, text);
  }
  return textGefunden ? PDF_STATUS_GELESEN : PDF_STATUS_KEIN_TEXT;
}

}  // namespace auswerten::pdf
