// Cutting module and object lines into keyword, name and designation.
#pragma once

#include <string>
#include <string_view>

#include "model/run_state.h"

namespace auswerten {

// "MODUL: " + name + ZC + designation, cut at QC, or ""; sets MODUL_NAME and MODUL_BEZEICHNUNG.
std::string WandelnModul(std::string_view S, char QC, char ZC, LaufZustand& zustand);
// ModulObjektName_Lang_Chk: put the module's name in front of the object's name.
std::string WandelnObjektTyp(std::string_view S, char QC, char ZC, bool ModulObjektName_Lang_Chk, LaufZustand& zustand);

}  // namespace auswerten
