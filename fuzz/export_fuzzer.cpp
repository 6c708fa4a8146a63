// Arbitrary bytes through the tokenizer (both tables), the RTF and HTML exporters and the RTF
// escaping, checking what must hold for any input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "export/export_stream.h"
#include "export/writers.h"
#include "highlight/highlighter.h"
#include "text/line_list.h"
#include "text/text_sink.h"
#include "text/utf8.h"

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

// The document of the text in one format, as the writers make it (no folder: the body waits in
// memory).
std::string Dokument(ExportFormat art, const highlight::SynAnySyn& h, std::string_view text) {
  StringSenke dokument;
  ExportStrom strom(art, ExportQuelle{nullptr, &h, 0xFFFFFF}, "f", "", dokument, text.size());
  strom.Schreiben(text);
  strom.Beenden();
  return dokument.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const std::vector<std::string> zeilen = TextZuZeilen(text);

  for (const auto* h : {&highlight::SynAnySyn1(), &highlight::SynAnySyn2()}) {
    for (const auto& z : zeilen) PruefeTokens(*h, z);

    // Escaped and stored as lines: the document ends with CR LF after its closing brace.
    const std::string rtf = Dokument(ExportFormat::Rtf, *h, text);
    Pruefe(zeilen.empty() == rtf.empty());
    if (!rtf.empty()) Pruefe(rtf.starts_with("{\\rtf1") && rtf.ends_with("\\par }\r\n"));
    // Valid UTF-8 comes out as plain ASCII.
    if (GueltigesUtf8(text)) {
      for (char c : rtf) Pruefe(static_cast<unsigned char>(c) < 0x80);
    }

    const std::string html = Dokument(ExportFormat::Html, *h, text);
    Pruefe(zeilen.empty() == html.empty());
    if (!zeilen.empty()) PruefeHtml(html);
  }
  return 0;
}
