/*
 * Turns a file name into one shell word on one line; NameFuerZeile gives a name without control
 * characters back as it is and quotes all others piece by piece.
 */
#include "cli/quoted_name.h"

#include <algorithm>

namespace auswerten {

namespace {

bool Steuerzeichen(char c) {
  // Unsigned, because the bytes of a UTF-8 umlaut may be negative as char and would then count as
  // below 0x20.
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

// The character's escape inside $'...'.
std::string Escape(char c) {
  switch (c) {
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\v':
      return "\\v";
    default: {
      const auto b = static_cast<unsigned char>(c);
      // Three octal digits from the top bits down: 0x7F gives 1, 7, 7, so \177.
      return {'\\', static_cast<char>('0' + (b >> 6)), static_cast<char>('0' + ((b >> 3) & 7)),
              static_cast<char>('0' + (b & 7))};
    }
  }
}

}  // namespace

std::string NameFuerZeile(std::string_view name) {
  if (std::none_of(name.begin(), name.end(), Steuerzeichen)) return std::string(name);
  std::string zitiert = "'";
  for (const char c : name) {
    if (Steuerzeichen(c)) {
      zitiert += "'$'" + Escape(c) + "''";
    } else if (c == '\'') {
      zitiert += "'\\''";
    } else {
      zitiert += c;
    }
  }
  return zitiert + "'";
}

}  // namespace auswerten
