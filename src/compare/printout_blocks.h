// A printout cut into the blocks the comparison matches: modules, objects and macros, each under
// the block it stands in, with its own lines as the comparison sees them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_list.h"

namespace auswerten {

enum class BlockArt : std::uint8_t { Modul, Objekt, Makro };

// "Modul", "Objekt", "Makro".
std::string_view ArtName(BlockArt art);

struct VergleichsOptionen {
  // Indentation and blank lines count as content.
  bool einrueckungZaehlt = false;
};

// A line the comparison looks at: where it stands in the printout and the part of it that counts
// (form feed, line number and blanks at the end cut off; the indentation too unless it counts).
// Two of them for each line of a printout: kept small, the text is cut again when needed.
struct DruckZeile {
  std::int32_t quelle = 0;  // source line, from 0
  std::uint32_t wert = 0;   // hash of the text
};

struct DruckBlock {
  BlockArt art = BlockArt::Modul;
  std::int32_t eltern = -1;  // the block it stands in; -1 for none
  std::string name;          // as printed
  std::string schluessel;    // the name as names compare: ASCII letters in upper case
  // Its own lines: the block line first, then those up to the next block line.
  std::uint32_t ersteZeile = 0;
  std::uint32_t endeZeile = 0;
  // The block line's text around the name, which a rename keeps.
  std::uint64_t kopfWert = 0;
  // Its own lines without the name and the blocks under it, in any order.
  std::uint64_t baumWert = 0;
};

struct DruckBloecke {
  const ZeilenListe* quelle = nullptr;
  VergleichsOptionen optionen;
  std::vector<DruckZeile> zeilen;   // the lines of every block, block after block
  std::vector<DruckZeile> kopf;     // the lines before the first block: print date, project
  std::vector<DruckBlock> bloecke;  // in printout order; a block comes after the one it stands in

  std::string_view Text(const DruckZeile& z) const;
  // The line as the report shows it: form feed, line number and blanks at the end cut off,
  // the indentation kept.
  std::string_view Anzeige(std::int32_t zeile) const;
  std::int32_t KopfQuelle(const DruckBlock& b) const { return zeilen[b.ersteZeile].quelle; }
};

// The blocks of the printout; the list must outlive the result and stay unchanged.
DruckBloecke BloeckeTeilen(const ZeilenListe& QuellMemo, const VergleichsOptionen& optionen);

}  // namespace auswerten
