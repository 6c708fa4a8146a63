// Fold levels of a printout or a listing, line by line: the blocks are the ones the formatting
// run sees (module, object, macro, WENN with its SONST branch), found by the same keywords, in any
// ASCII letter case as the run reads them.
#pragma once

#include <string_view>

namespace auswerten::highlight {

// Depths of the blocks. A WENN takes two: its SONST opens a block one deeper than the WENN and
// inside it, and both branches stand two deeper, so a line at FALT_WENN + 2 or more is inside a
// WENN. Deeper nesting than FALT_GRENZE stays at that depth.
inline constexpr int FALT_MODUL = 0;
inline constexpr int FALT_OBJEKT = 1;
inline constexpr int FALT_MAKRO = 2;
inline constexpr int FALT_WENN = 3;
inline constexpr int FALT_GRENZE = 3000;

struct FaltStufe {
  int ebene = 0;      // the depth the line stands at
  int naechste = 0;   // the depth of the line after it
  bool kopf = false;  // the line opens a block
};

// The fold level of a line, given the depth that the line before left (0 for the first line).
// vorspann: bytes that may stand in front of a keyword besides blanks and tabs (the listing's
// fill character and separator); letters among them are not skipped, they could not be told from
// the keyword.
FaltStufe FaltStufeVon(std::string_view zeile, int davor, std::string_view vorspann = {});

// The fold level the user names for a block opening at this depth: 1 module, 2 object, 3 macro,
// 4 the outermost WENN (and its SONST), 5 a WENN inside it, and so on.
inline int FaltEbeneFuerTiefe(int tiefe) { return tiefe < FALT_WENN ? tiefe + 1 : 4 + (tiefe - FALT_WENN) / 2; }

}  // namespace auswerten::highlight
