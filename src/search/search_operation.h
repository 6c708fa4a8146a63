// The editors' search-and-replace operation, independent of any window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "search/search_target.h"

namespace auswerten::search {

struct SuchOptionen {
  bool GrossKleinBeachten = false;
  bool NurGanzeWoerter = false;
  bool Rueckwaerts = false;
  bool GanzerBereich = false;  // from the beginning (or end) of the scope instead of the start point
  bool NurAuswahl = false;     // dropped when nothing is selected
  bool Ersetzen = false;
  bool AllesErsetzen = false;
};

// A caret position as the user sees it: column counted in bytes of the line and line, both from 1.
struct TextPunkt {
  std::int64_t spalte = 1;
  std::int64_t zeile = 1;
  bool operator==(const TextPunkt&) const = default;
};

TextPunkt CursorPunkt(const SuchZiel& ziel);

// Searches for suche (and replaces by ersatz) starting at start; returns the number of matches
// handled: 1 or 0 when searching, the number of replacements when replacing. The match, or the text
// put in by the last replacement, becomes the selection, the caret at its end when searching
// forward and at its start when searching backwards. Nothing wraps around; without a match the
// editor is left as it was. A read-only editor takes no replacement: 0, unchanged.
std::uint64_t SuchenUndErsetzen(SuchZiel& ziel, std::string_view suche, std::string_view ersatz,
                                const SuchOptionen& optionen, TextPunkt start);

}  // namespace auswerten::search
