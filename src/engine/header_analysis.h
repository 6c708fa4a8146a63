// Recognising the kind of printout from its title and classifying block lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/run_state.h"
#include "text/line_list.h"

namespace auswerten {

// The kind of printout a header line announces, and the kind of block a block line opens.
LISTENTYP WelcherListenTyp(std::string_view S);
KENNUNGEN WelcheKennung(std::string_view S);
// IM_MODUL, IM_OBJEKT and IM_MAKRO set to show the kind of block now open.
void KennungAktivSchalten(KENNUNGEN AKTIVKENNUNG, LaufZustand& zustand);
// The kind of printout its title names.
enum class Druckart { KeineKennung, Objekt, Modul };

// How the window and the batch tool name it: "[Objekt]", "[Modul]" or "[keine Kennung]".
std::string DruckartKennung(Druckart art);

// Looks for the title among the source lines ABZEILE..10; sets ISTOPJEKTLISTE and returns the kind
// of printout. ABZEILE is left unchanged.
Druckart UebernehmeKopfDaten(const ZeilenListe& QuellMemo, std::int32_t& ABZEILE, LaufZustand& zustand);

}  // namespace auswerten
