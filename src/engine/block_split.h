// The block splitting: the printout cut into module, object and macro working lists.
#pragma once

#include <cstdint>
#include <string>

#include "engine/header_analysis.h"
#include "model/run_state.h"
#include "text/line_list.h"

namespace auswerten {

struct Arbeitslisten {
  // Each list holds its own name until the first split.
  ZeilenListe TempMemo{{"TempMemo"}};
  ZeilenListe Modul_Memo{{"Modul_Memo"}};
  ZeilenListe Objekt_Memo{{"Objekt_Memo"}};
  ZeilenListe Makro_Memo{{"Makro_Memo"}};
  ZeilenListe KopfMemo{{"KopfMemo"}};
  ZeilenListe Ziel1{{"Ziel1"}};
  std::int64_t zeichenInZiel1 = 0;  // characters of Ziel1 after the split, line breaks included
  Druckart druckart = Druckart::KeineKennung;
};

// The block splitting, as the hidden button runs it: counts, empties Ziel1, splits, counts again.
void BitBtn1Click(const ZeilenListe& QuellMemo, Arbeitslisten& listen, LaufZustand& zustand);

// The whole split over the source; Ziel1 is appended to, not emptied.
void AuswertenDaten(const ZeilenListe& QuellMemo, Arbeitslisten& listen, LaufZustand& zustand);

// Empties Modul_Memo, Objekt_Memo, Makro_Memo, KopfMemo and TempMemo.
void LoeBlockMemos(Arbeitslisten& listen);

// Fills TempMemo (and Ziel1) from source line ABZEILE up to the next block start; ABZEILE comes back as
// the index of that block start, or past the last line.
void UebernehmeEinenBlock(const ZeilenListe& QuellMemo, std::int32_t& ABZEILE, Arbeitslisten& listen,
                          LaufZustand& zustand);

// Distributes TempMemo over the working lists.
void UebernehmeNachBlock(const ZeilenListe& QuellMemo, std::int32_t& ABZEILE, Arbeitslisten& listen,
                         LaufZustand& zustand);

// Characters of the list's whole text: every line followed by one line break. A valid UTF-8 sequence
// is one character, and so is each byte that does not start one.
std::int64_t ZeichenImGanzenText(const ZeilenListe& liste);

}  // namespace auswerten
