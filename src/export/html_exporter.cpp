#include "export/html_exporter.h"

namespace auswerten {

namespace {

std::string Farbe(std::uint32_t rgb) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string s = "#";
  for (int verschiebung = 20; verschiebung >= 0; verschiebung -= 4) s += kHex[(rgb >> verschiebung) & 0xF];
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

}  // namespace

std::string HtmlMaskiert(std::string_view text) {
  std::string r;
  r.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

HtmlExporter::HtmlExporter() {
  SetzeFilter("HTML Documents (*.htm;*.html)|*.htm;*.html");
  SetzeErsetzung('&', "&amp;");
  SetzeErsetzung('<', "&lt;");
  SetzeErsetzung('>', "&gt;");
  SetzeErsetzung('"', "&quot;");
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

// A span carries the complete attribute of the run, so runs never nest.
void HtmlExporter::FormatAttributeInit(bool, bool, SchriftStile) {
  const std::uint32_t farbe = LetzterVordergrund();
  const SchriftStile stile = LetzteStile();
  if (farbe == Schriftart().farbe && stile == 0) return;
  FuegeAn("<span style=\"");
  if (farbe != Schriftart().farbe) {
    char code[] = "color:#000000;";
    constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 6; ++i) code[7 + i] = kHex[(farbe >> (20 - 4 * i)) & 0xF];
    FuegeAn(code);
  }
  if (stile & STIL_FETT) FuegeAn("font-weight:bold;");
  if (stile & STIL_KURSIV) FuegeAn("font-style:italic;");
  if (stile & (STIL_UNTERSTRICHEN | STIL_DURCHGESTRICHEN)) {
    FuegeAn("text-decoration:");
    if (stile & STIL_UNTERSTRICHEN) FuegeAn(" underline");
    if (stile & STIL_DURCHGESTRICHEN) FuegeAn(" line-through");
    FuegeAn(";");
  }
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
  kopf += "; }\n</style>\n</head>\n<body>\n<pre>";
  return kopf;
}

std::string HtmlExporter::GetFooter() { return "</pre>\n</body>\n</html>\n"; }

}  // namespace auswerten
