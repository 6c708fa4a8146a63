// Keywords and fixed phrases of the printout, the kinds of block lines and printouts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace auswerten {

inline constexpr char BLANK = ' ';
inline constexpr char TAB = '\t';
inline constexpr char FF = '\f';

inline constexpr std::string_view ISTZUWEISUNG = ":=";
inline constexpr std::string_view V_DARSTELLUNG_IN_ANSICHT = "Darstellung in Ansicht: ";
inline constexpr std::string_view C_DARSTELLUNG_IN_ANSICHT = "DARSTELLUNG_IN_ANSICHT: ";
inline constexpr std::string_view V_VERBUNDEN = "Verbunden mit Anschluss ";
inline constexpr std::string_view C_VERBUNDEN = "VERBUNDEN_MIT_ANSCHLUSS: ";
inline constexpr std::string_view V_AUSFUEHRUNG_BEI = "Ausf\xC3\xBChrung bei ";
inline constexpr std::string_view C_AUSFUEHRUNG_BEI_MAK = "AUSFUEHRUNG: ";
inline constexpr std::string_view C_AUSFUEHRUNG_BEI_DEF = "AUSF\xC3\x9CHRUNG-BEI: ";
inline constexpr std::string_view C_DEFINITIONEN = "DEFINITIONEN";
// Appended to a line that starts with MAKRO or DEFINITIONEN, so that it reads as a label.
inline constexpr std::string_view ERG1 = ": ";
inline constexpr std::string_view K_MODUL = "MODUL";
inline constexpr std::string_view K_OBJEKT = "OBJEKT";
inline constexpr std::string_view K_MAKRO = "MAKRO";
inline constexpr std::string_view K_NOTIZEN = "NOTIZEN:";
inline constexpr std::string_view K_RAUM = "RAUM:";
// The word that marks a module's interface line, wherever it stands in the line.
inline constexpr std::string_view V_SCHNITTSTELLE = "SCHNITTSTELLE";
inline constexpr std::string_view KVORGABEPRGPFAD = "Export";

enum class KENNUNGEN : std::int32_t { NIX = 0, MODUL = 1, OBJEKT = 2, MAKRO = 3, NOTIZEN = 4, RAUM = 5 };

enum class LISTENTYP : std::int32_t { OHNE = 0, LISTE_OBJEKTE = 1, LISTE_MODULE = 2 };

// Indexed 1 to 3 in the order of LISTENTYP, a kind's text at its value + 1: LISTENTYP_BEZ(2) is the
// title of LISTE_OBJEKTE.
inline constexpr std::array<std::string_view, 3> LISTENTYP_BEZ_TABELLE = {"OHNE", "LISTE OBJEKTE", "LISTE MODULE"};

// The index is one more than the enum value: LISTE_MODULE is 2, so pass 3, which reads element 2,
// "LISTE MODULE". Index 0 turns into a huge size_t and at() throws, as it does for 4 and above.
constexpr std::string_view LISTENTYP_BEZ(int index) {
  return LISTENTYP_BEZ_TABELLE.at(static_cast<std::size_t>(index - 1));
}

}  // namespace auswerten
