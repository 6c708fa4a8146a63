// The RTF escaping of non-ASCII text for a document that declares code page 1252.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "export/windows1252.h"
#include "export/writers.h"
#include "text/utf8.h"

namespace auswerten {

namespace {

// Indexed 1 to 7 as the table is known; entry 0 is unused.
constexpr std::array<std::string_view, 8> UMLAUT = {"", "ä", "Ä", "ö", "Ö", "ü", "Ü", "ß"};
constexpr std::array<std::string_view, 8> UMLAUTERSATZ = {"",      "\\'e4", "\\'C4", "\\'f6",
                                                          "\\'d6", "\\'fc", "\\'dc", "\\'df"};

constexpr char HEX[] = "0123456789abcdef";

void UnicodeMaskieren(std::string& ziel, std::uint16_t einheit) {
  ziel += "\\u";
  ziel += std::to_string(static_cast<std::int16_t>(einheit));
  ziel += '?';  // the reader's fallback for "\uc1"
}

}  // namespace

namespace {

bool IstAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

}  // namespace

void UmlautSenke::Schreiben(std::string_view text) {
  // A cut right after an ASCII byte never splits a character: no UTF-8 sequence holds one.
  constexpr std::size_t STUECK = std::size_t{1} << 20;
  if (!rest_.empty()) {
    std::size_t k = 0;
    while (k < text.size() && !IstAscii(text[k])) ++k;
    rest_ += text.substr(0, k == text.size() ? k : k + 1);
    if (k == text.size()) return;
    ziel_.Schreiben(ErsetzeUmlaute(rest_));
    rest_.clear();
    text.remove_prefix(k + 1);
  }
  while (!text.empty()) {
    std::size_t n = std::min(STUECK, text.size());
    while (n < text.size() && !IstAscii(text[n - 1])) ++n;
    if (n == text.size() && !IstAscii(text[n - 1])) {
      std::size_t a = n;
      while (a > 0 && !IstAscii(text[a - 1])) --a;
      if (a > 0) ziel_.Schreiben(ErsetzeUmlaute(text.substr(0, a)));
      rest_.assign(text.substr(a));
      return;
    }
    ziel_.Schreiben(ErsetzeUmlaute(text.substr(0, n)));
    text.remove_prefix(n);
  }
}

void UmlautSenke::Beenden() {
  if (!rest_.empty()) ziel_.Schreiben(ErsetzeUmlaute(rest_));
  rest_.clear();
}

std::string ErsetzeUmlaute(std::string_view MitUmlaute) {
  const std::string_view text = MitUmlaute;
  std::string r;
  r.reserve(text.size() + text.size() / 16);
  std::size_t i = 0;
  while (i < text.size()) {
    // ASCII, most of the text, is copied in runs found eight bytes at a time.
    std::size_t j = i;
    while (j + 8 <= text.size()) {
      std::uint64_t acht;
      std::memcpy(&acht, text.data() + j, 8);
      if (acht & 0x8080808080808080ull) break;
      j += 8;
    }
    while (j < text.size() && static_cast<unsigned char>(text[j]) < 0x80) ++j;
    r.append(text.data() + i, j - i);
    i = j;
    if (i >= text.size()) break;

    const std::size_t laenge = Utf8SequenzLaenge(text, i);
    if (laenge == 0) {
      // Not UTF-8: left as it is, there is no character to name.
      r += text[i];
      ++i;
      continue;
    }
    const std::string_view zeichen = text.substr(i, laenge);
    i += laenge;
    bool ersetzt = false;
    for (std::size_t k = 1; k < UMLAUT.size() && !ersetzt; ++k) {
      if (zeichen == UMLAUT[k]) {
        r += UMLAUTERSATZ[k];
        ersetzt = true;
      }
    }
    if (ersetzt) continue;
    // Every other character would otherwise reach a code-page reader as two or more wrong ones.
    const std::uint32_t cp = Utf8Dekodieren(zeichen, 0, laenge);
    const int byte = Windows1252Byte(cp);
    if (byte >= 0) {
      r += "\\'";
      r += HEX[byte >> 4];
      r += HEX[byte & 0xF];
    } else if (cp < 0x10000) {
      UnicodeMaskieren(r, static_cast<std::uint16_t>(cp));
    } else {
      const std::uint32_t v = cp - 0x10000;
      UnicodeMaskieren(r, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
      UnicodeMaskieren(r, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
    }
  }
  return r;
}

}  // namespace auswerten
