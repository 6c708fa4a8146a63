#include "export/html_exporter.h"

#include <algorithm>
#include <iterator>

namespace auswerten {

namespace {

std::string Farbe(std::uint32_t rgb) {
  constexpr char HEX[] = "0123456789abcdef";
  std::string s = "#";
  for (int verschiebung = 20; verschiebung >= 0; verschiebung -= 4) s += HEX[(rgb >> verschiebung) & 0xF];
  return s;
}

// A font name goes into a CSS string: keep only what such names are made of.
std::string CssSchriftname(std::string_view name) {
  std::string r;
  for (char c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-') r += c;
  }
  return r;
}

// The characters HTML gives a meaning, with their entities: for the title and for the text.
struct HtmlZeichen {
  char zeichen;
  std::string_view entitaet;
};
constexpr HtmlZeichen HTML_ZEICHEN[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};

// Indexed by the token kind.
constexpr std::string_view KLASSEN[] = {"leerraum",  "bezeichner", "schluesselwort",  "konstante",
                                        "objekt",    "zahl",       "zeichenkette",    "symbol",
                                        "kommentar", "variable",   "entferntes-wort", "neues-wort"};
static_assert(std::size(KLASSEN) == highlight::ANZAHL_TOKENARTEN);

}  // namespace

std::string_view HtmlKlasse(highlight::TokenArt art) { return KLASSEN[static_cast<std::size_t>(art)]; }

std::string HtmlMaskiert(std::string_view text) {
  std::string r;
  r.reserve(text.size());
  for (char c : text) {
    const auto* treffer = std::find_if(std::begin(HTML_ZEICHEN), std::end(HTML_ZEICHEN),
                                       [c](const HtmlZeichen& h) { return h.zeichen == c; });
    if (treffer == std::end(HTML_ZEICHEN)) {
      r += c;
    } else {
      r += treffer->entitaet;
    }
  }
  return r;
}

HtmlExporter::HtmlExporter() {
  SetzeFilter("HTML Documents (*.htm;*.html)|*.htm;*.html");
  for (const auto& h : HTML_ZEICHEN) SetzeErsetzung(h.zeichen, h.entitaet);
  // HTML cannot hold NUL: its control picture keeps it visible, as the editor shows it.
  SetzeErsetzung('\0', "\xE2\x90\x80");
}

void HtmlExporter::Clear() {
  ExporterBasis::Clear();
  spanOffen_ = false;
}

void HtmlExporter::SchliesseSpan() {
  if (!spanOffen_) return;
  FuegeAn("</span>");
  spanOffen_ = false;
}

void HtmlExporter::FormatAttributeDone(bool, bool, SchriftStile) { SchliesseSpan(); }

// A span carries the complete attribute of the run, so runs never nest. A run in the font's own
// colour and style needs none.
void HtmlExporter::FormatAttributeInit(bool, bool, SchriftStile) {
  if (LetzterVordergrund() == Schriftart().farbe && LetzteStile() == 0) return;
  FuegeAn("<span class=\"");
  FuegeAn(HtmlKlasse(LetzteArt()));
  FuegeAn("\">");
  spanOffen_ = true;
}

void HtmlExporter::FormatBeforeFirstAttribute(bool hintergrundGeaendert, bool vordergrundGeaendert,
                                              SchriftStile stile) {
  FormatAttributeInit(hintergrundGeaendert, vordergrundGeaendert, stile);
}

void HtmlExporter::FormatAfterLastAttribute() { SchliesseSpan(); }

void HtmlExporter::FormatNewline() { FuegeAn("\n"); }

std::string HtmlExporter::GetHeader() {
  std::string kopf =
      "<!DOCTYPE html>\n"
      "<html>\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<title>";
  kopf += HtmlMaskiert(Titel());
  kopf += "</title>\n<style>\npre { font-family: \"";
  kopf += CssSchriftname(Schriftart().name);
  kopf += "\", monospace; font-size: " + std::to_string(Schriftart().groesse) + "pt; color: ";
  kopf += Farbe(Schriftart().farbe);
  kopf += "; }\n";
  for (int i = 0; i < highlight::ANZAHL_TOKENARTEN; ++i) {
    const auto art = static_cast<highlight::TokenArt>(i);
    const highlight::Attribut& a = Highlighter()->AttributFuer(art);
    // The report's marked words have a class only where they have a look.
    if (i >= highlight::ANZAHL_GRUNDARTEN && a == highlight::Attribut{}) continue;
    const std::uint32_t farbe = a.farbe.value_or(Schriftart().farbe);
    const SchriftStile stile = StileVon(a);
    kopf += ".";
    kopf += HtmlKlasse(art);
    kopf += " {";
    if (farbe != Schriftart().farbe) kopf += " color: " + Farbe(farbe) + ";";
    if (stile & STIL_FETT) kopf += " font-weight: bold;";
    if (stile & STIL_KURSIV) kopf += " font-style: italic;";
    if (stile & (STIL_UNTERSTRICHEN | STIL_DURCHGESTRICHEN)) {
      kopf += " text-decoration:";
      if (stile & STIL_UNTERSTRICHEN) kopf += " underline";
      if (stile & STIL_DURCHGESTRICHEN) kopf += " line-through";
      kopf += ";";
    }
    kopf += " }\n";
  }
  // A parser drops one line break right after <pre>: this one, so a first empty line stays.
  kopf += "</style>\n</head>\n<body>\n<pre>\n";
  return kopf;
}

std::string HtmlExporter::GetFooter() { return "</pre>\n</body>\n</html>\n"; }

}  // namespace auswerten
