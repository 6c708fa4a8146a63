// Printouts saved as UTF-16 or UTF-32, as Windows editors do when told to save "Unicode".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace auswerten {

enum class BreiteKodierung { KEINE, UTF16LE, UTF16BE, UTF32LE, UTF32BE };

struct BreiterText {
  BreiteKodierung kodierung = BreiteKodierung::KEINE;
  std::size_t markeLaenge = 0;  // the byte-order mark's bytes
};

// The encoding its byte-order mark names (UTF-32 before UTF-16: FF FE 00 00 is UTF-32); without
// a mark, UTF-16 by its pattern of NUL bytes in the first 64 KiB: most characters of a printout
// are ASCII or Latin-1, whose high byte is NUL, and a NUL low byte is all but absent. KEINE for
// anything else.
BreiterText BreiteKodierungErkennen(std::string_view roh);

// The text after the mark as UTF-8; an unpaired surrogate, a value beyond Unicode or a cut-off
// last unit becomes U+FFFD.
std::string BreitNachUtf8(std::string_view roh, BreiterText art);

}  // namespace auswerten
