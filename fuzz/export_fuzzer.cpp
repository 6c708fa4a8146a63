// Arbitrary bytes through the tokenizer (both tables), the RTF and HTML exporters and the RTF
// escaping, checking what must hold for any input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/line_list.h"
#include "engine/utf8.h"
#include "export/html_exporter.h"
#include "export/line_views.h"
#include "export/rtf_exporter.h"
#include "export/writers.h"
#include "highlight/highlighter.h"

namespace {

using namespace auswerten;

void Pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

void PruefeTokens(const highlight::SynAnySyn& h, std::string_view zeile) {
  std::vector<highlight::Token> tokens;
  h.Tokenisiere(zeile, tokens);
  std::size_t pos = 0;
  for (const auto& t : tokens) {
    Pruefe(t.start == pos && t.laenge > 0);
    pos += t.laenge;
  }
  Pruefe(pos == zeile.size());
}

bool GueltigesUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8SequenzLaenge(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// The body of the HTML document holds no markup but our spans and the four character references.
void PruefeHtml(const std::string& html) {
  const std::size_t anfang = html.find("<pre>");
  const std::size_t ende = html.rfind("</pre>");
  Pruefe(anfang != std::string::npos && ende != std::string::npos && anfang < ende);
  const std::string_view rumpf(html.data() + anfang + 5, ende - anfang - 5);
  std::size_t i = 0;
  while (i < rumpf.size()) {
    const std::string_view rest = rumpf.substr(i);
    if (rest[0] == '<') {
      Pruefe(rest.starts_with("<span class=\"") || rest.starts_with("</span>"));
      const std::size_t zu = rest.find('>');
      Pruefe(zu != std::string_view::npos);
      i += zu + 1;
    } else if (rest[0] == '&') {
      Pruefe(rest.starts_with("&amp;") || rest.starts_with("&lt;") || rest.starts_with("&gt;") ||
             rest.starts_with("&quot;"));
      ++i;
    } else {
      Pruefe(rest[0] != '>' && rest[0] != '"');
      ++i;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const std::vector<std::string> zeilen = TextZuZeilen(text);
  const std::vector<std::string_view> ansichten = TextZuZeilenAnsichten(text);
  Pruefe(std::vector<std::string_view>(zeilen.begin(), zeilen.end()) == ansichten);

  for (const auto* h : {&highlight::SynAnySyn1(), &highlight::SynAnySyn2()}) {
    for (const auto& z : zeilen) PruefeTokens(*h, z);

    TRtfSynExport rtf;
    rtf.SetzeHighlighter(h);
    rtf.ExportiereZeilen(zeilen);
    const std::string& dokument = rtf.Ausgabe();
    Pruefe(zeilen.empty() == dokument.empty());
    if (!dokument.empty()) Pruefe(dokument.starts_with("{\\rtf1") && dokument.ends_with("\\par }"));
    const std::string maskiert = ErsetzeUmlaute(dokument);
    // Valid UTF-8 comes out as plain ASCII.
    if (GueltigesUtf8(dokument)) {
      for (char c : maskiert) Pruefe(static_cast<unsigned char>(c) < 0x80);
    }

    HtmlExporter html;
    html.SetzeHighlighter(h);
    html.ExportiereZeilen(zeilen);
    Pruefe(zeilen.empty() == html.Ausgabe().empty());
    if (!zeilen.empty()) PruefeHtml(html.Ausgabe());
  }
  return 0;
}
