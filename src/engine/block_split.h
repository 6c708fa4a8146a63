// The block splitting: the printout cut into module, object and macro working lists.
#pragma once

#include <cstdint>
#include <string>

#include "engine/line_list.h"
#include "model/run_state.h"

namespace auswerten {

struct Arbeitslisten {
  // Each list holds its own name until the first split.
  ZeilenListe TempMemo{{"TempMemo"}};
  ZeilenListe Modul_Memo{{"Modul_Memo"}};
  ZeilenListe Objekt_Memo{{"Objekt_Memo"}};
  ZeilenListe Makro_Memo{{"Makro_Memo"}};
  ZeilenListe KopfMemo{{"KopfMemo"}};
  ZeilenListe Ziel1{{"Ziel1"}};
  std::string BitBtn1 = "BitBtn1";  // caption of the button
  std::string HW_Panel = ".";
};

// The button command: counts, empties Ziel1, splits, counts again.
void BitBtn1Click(const ZeilenListe& QuellMemo, Arbeitslisten& listen, LaufZustand& zustand);

}  // namespace auswerten
