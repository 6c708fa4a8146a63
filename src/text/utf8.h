// Small UTF-8 helpers for the few rules that need code points.
#pragma once

#include <array>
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

// The Windows-1252 characters of the bytes 0x80 to 0x9F (the other bytes are their own code
// points); 0 marks the five bytes the code page leaves undefined.
inline constexpr std::array<std::uint16_t, 32> WINDOWS1252_80_BIS_9F = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The Unicode code point of a Windows-1252 byte; the five undefined bytes map to U+0081 etc.
std::uint32_t Cp1252NachUnicode(unsigned char byte);

// The first character of a text: a valid UTF-8 sequence, or the first byte alone.
std::string ErstesZeichen(std::string_view text);

}  // namespace auswerten
