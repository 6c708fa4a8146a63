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

// "7 Blöcke anders: 2 neu, 1 entfernt, 1 umbenannt, 1 verschoben, 2 geändert; 340 gleich".
std::string Zusammenfassung(const Vergleich& v);

// The summary, the headers of both printouts, then a section per differing block: its header
// line (state, kind, name, both source lines) and its lines as "-", "+" and " " lines with the
// line numbers of both printouts. herkunft, when given, gets one entry per line.
void BerichtSchreiben(const Vergleich& v, ZeilenListe& VergleichMemo,
                      std::vector<BerichtsHerkunft>* herkunft = nullptr);

// One line per differing block and state: `neu Modul "KM7"`, `umbenannt Objekt "A" -> "B"`,
// `verschoben Objekt "A": Modul "KM3" -> "KM5"`, ...
std::string Kurzbericht(const Vergleich& v);

// How the report's lines start, for the colouring: the block header, a removed, an added and an
// unchanged line, the hunk header.
enum class BerichtsZeilenArt : std::uint8_t { Sonstige, Abschnitt, Entfernt, Hinzu, Gleich, Stelle };
BerichtsZeilenArt ArtDerBerichtsZeile(std::string_view zeile);

}  // namespace auswerten
