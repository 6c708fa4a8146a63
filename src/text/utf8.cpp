/*
 * Checks, decodes and encodes UTF-8 and maps single Windows-1252 bytes to code points.
 * Utf8SequenzLaenge does all the validating; its nonzero result is the length Utf8Dekodieren
 * expects, and Utf8Anhaengen turns a code point back into bytes. No function here keeps state.
 */
#include "text/utf8.h"

namespace auswerten {

std::size_t Utf8SequenzLaenge(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  // The bounds test comes first, so a sequence cut off by the end of the text counts as invalid
  // and is not read past.
  const auto folge = [&](std::size_t i) { return pos + i < text.size() && (b(i) & 0xC0) == 0x80; };
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
  if (c >= 0xC2 && c <= 0xDF) return folge(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!folge(1) || !folge(2)) return 0;
    if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
    if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogates
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!folge(1) || !folge(2) || !folge(3)) return 0;
    // F0 8F BF BF would be U+FFFF, which fits in three bytes.
    if (c == 0xF0 && b(1) < 0x90) return 0;
    // F4 90 80 80 would be U+110000, past the last code point.
    if (c == 0xF4 && b(1) >= 0x90) return 0;
    return 4;
  }
  return 0;
}

// Checks nothing itself. Example: E2 82 AC with length 3 gives 0x2000 | 0x80 | 0x2C = 0x20AC.
std::uint32_t Utf8Dekodieren(std::string_view text, std::size_t pos, std::size_t laenge) {
  const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[pos + i])); };
  switch (laenge) {
    case 1:
      return b(0);
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

void Utf8Anhaengen(std::string& ziel, std::uint32_t cp) {
  if (cp < 0x80) {
    ziel += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00FC becomes C3 BC: 0xC0 | 3, then 0x80 | 0x3C.
    ziel += static_cast<char>(0xC0 | (cp >> 6));
    ziel += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    ziel += static_cast<char>(0xE0 | (cp >> 12));
    ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    ziel += static_cast<char>(0xF0 | (cp >> 18));
    ziel += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::uint32_t Cp1252NachUnicode(unsigned char byte) {
  if (byte < 0x80 || byte > 0x9F) return byte;
  const std::uint16_t zeichen = WINDOWS1252_80_BIS_9F[byte - 0x80];
  return zeichen != 0 ? zeichen : byte;
}

std::string ErstesZeichen(std::string_view text) {
  if (text.empty()) return {};
  const std::size_t n = Utf8SequenzLaenge(text, 0);
  // Empty text has already returned, so 0 means an invalid start; taking one byte keeps the result
  // nonempty.
  return std::string(text.substr(0, n == 0 ? 1 : n));
}

}  // namespace auswerten
