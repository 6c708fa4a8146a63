// The small text operations the listing's layout rests on. Byte strings in UTF-8, 1-based byte
// positions, 0 for "not found".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace auswerten {

// Widths of an indentation prefix above this are taken as this (an unbalanced WENN or a huge
// option value must not let the prefix grow without bound).
inline constexpr std::int32_t VORSPANN_MAX_BREITE = 4096;

std::int32_t UmlauteGefunden(std::string_view WERT);
std::string NurAscii(std::string_view QS, bool TAB_WANDELN);
std::string VorspannWeg(std::string_view QS, char TRENNER);
std::string RestWeg(std::string_view QS, char TRENNER);
void UeberleseZeilnNr(std::string& QS, std::string& ZS);
std::string ErsetzeChar(std::string_view S, char QC, char ZC);
std::string BlankWeg(std::string_view S);
// MITZEICHEN is one character (possibly several UTF-8 bytes); the separator switch and text are
// the "Trenner beim einrücken" and "Feldtrenner" options.
std::string Vorspann(std::int32_t ZZ, std::string_view MITZEICHEN, std::int32_t ZUSCHLAG, bool EinrueckenChk,
                     std::string_view FeldtrennerED);

// Shared helpers of the engine.
// The upper case of an ASCII letter; every other byte (UTF-8 ones too) stays as it is.
inline char AsciiGross(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string Grossschreiben(std::string_view s);                  // ASCII letters only
std::int32_t Pos(std::string_view nadel, std::string_view heu);  // first occurrence, 1-based, 0 if none
std::int32_t PosZeichen(char c, std::string_view heu);
std::string_view LinksTrimmen(std::string_view s);
std::string_view RechtsTrimmen(std::string_view s);
bool BeginntMit(std::string_view s, std::string_view anfang);

}  // namespace auswerten
