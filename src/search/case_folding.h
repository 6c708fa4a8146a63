// Letter case folding for searches that ignore case: Unicode simple case folding over UTF-8 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace auswerten::search {

// The Unicode simple case folding of one code point, for every script; code points without one
// fold to themselves.
char32_t GrossKleinAngleichen(char32_t zeichen);

// One unit of a UTF-8 text: a valid sequence decodes to its code point; a byte that starts no valid
// sequence stands for itself as a code point no valid sequence can produce, so it matches only itself.
struct Utf8Einheit {
  char32_t zeichen = 0;
  std::size_t laenge = 0;  // bytes, 0 at the end of the text
};
Utf8Einheit Utf8EinheitBei(std::string_view text, std::size_t pos);

// True when a unit of the text starts at pos (not inside a valid multi-byte sequence).
bool IstEinheitsanfang(std::string_view text, std::size_t pos);

// The text with every code point folded, re-encoded as UTF-8 (for comparing whole texts).
std::string GrossKleinAngeglichen(std::string_view text);

bool GleichOhneGrossKlein(std::string_view a, std::string_view b);

}  // namespace auswerten::search
