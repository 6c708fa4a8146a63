// Small UTF-8 helpers for the few rules that need code points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace auswerten {

// Length of the valid UTF-8 sequence starting at text[pos] (1 to 4), or 0 when none starts there.
std::size_t Utf8SequenzLaenge(std::string_view text, std::size_t pos);

// Decodes the valid sequence of the given length at pos.
std::uint32_t Utf8Dekodieren(std::string_view text, std::size_t pos, std::size_t laenge);

void Utf8Anhaengen(std::string& ziel, std::uint32_t codepunkt);

// The Unicode code point of a Windows-1252 byte; the five undefined bytes map to U+0081 etc.
std::uint32_t Cp1252NachUnicode(unsigned char byte);

// The first character of a text: a valid UTF-8 sequence, or the first byte alone.
std::string ErstesZeichen(std::string_view text);

}  // namespace auswerten
