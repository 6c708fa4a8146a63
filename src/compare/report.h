// The comparison in words: the report of the page "Vergleich" and the short form of --brief.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compare/comparison.h"
#include "text/line_list.h"

namespace auswerten {

// Where a line of the report points: a line of the old and one of the new printout (from 0), or
// KEINE_ZEILE.
struct BerichtsHerkunft {
  std::int32_t alt;
  std::int32_t neu;
};

// A changed word of a removed or added line: bytes von..bis-1 of the report's line `zeile` (from 0).
struct BerichtsMarke {
  std::int32_t zeile;
  std::uint32_t von;
  std::uint32_t bis;
  bool operator==(const BerichtsMarke&) const = default;
};

// "7 Blöcke anders: 2 neu, 1 entfernt, 1 umbenannt, 1 verschoben, 2 geändert; 340 gleich".
std::string Zusammenfassung(const Vergleich& v);

// The summary, the headers of both printouts, then a section per differing block: its header
// line (state, kind, name, both source lines) and its lines as "-", "+" and " " lines with the
// line numbers of both printouts. herkunft, when given, gets one entry per line; marken the
// changed words of each removed line and the added line that takes its place, in line order.
void BerichtSchreiben(const Vergleich& v, ZeilenListe& VergleichMemo, std::vector<BerichtsHerkunft>* herkunft = nullptr,
                      std::vector<BerichtsMarke>* marken = nullptr);

// One line per differing block and state: `neu Modul "KM7"`, `umbenannt Objekt "A" -> "B"`,
// `verschoben Objekt "A": Modul "KM3" -> "KM5"`, ...
std::string Kurzbericht(const Vergleich& v);

// How the report's lines start, for the window's way from change to change: the block header, a
// removed, an added and an unchanged line, the hunk header.
enum class BerichtsZeilenArt : std::uint8_t { Sonstige, Abschnitt, Entfernt, Hinzu, Gleich, Stelle };
BerichtsZeilenArt ArtDerBerichtsZeile(std::string_view zeile);

}  // namespace auswerten
