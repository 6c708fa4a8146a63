// Recognising the kind of printout from its title and classifying block lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/line_list.h"
#include "model/run_state.h"

namespace auswerten {

LISTENTYP WelcherListenTyp(std::string_view S);
KENNUNGEN WelcheKennung(std::string_view S);
void KennungAktivSchalten(KENNUNGEN AKTIVKENNUNG, LaufZustand& zustand);
// Looks for the title among the source lines ABZEILE..10; sets ISTOPJEKTLISTE and returns the new
// caption of HW_Panel ("[Objekt]", "[Modul]" or "[keine Kennung]"). ABZEILE is left unchanged.
std::string UebernehmeKopfDaten(const ZeilenListe& QuellMemo, std::int32_t& ABZEILE, LaufZustand& zustand);

}  // namespace auswerten
