// The state shared by the header analysis, the formatting run and the block splitting.
// One object per engine: two engines never share it.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"
#include "model/vocabulary.h"

namespace auswerten {

struct LaufZustand {
  akt_Modul_Wertbereich_R AKT_MODUL_WERTBEREICH;
  akt_Objekt_Wertbereich_R AKT_OBJEKT_WERTBEREICH;
  std::int32_t MODULNR = 0;
  std::int32_t OBJEKTNR = 0;
  bool IM_MODUL = false;
  bool IM_OBJEKT = false;
  bool IM_MAKRO = false;
  bool IN_DEFINITATION = false;
  bool ISTOPJEKTLISTE = false;
  bool VORZEILEWARLEER = false;
  KENNUNGEN IMBLOCKTEILBEREICH = KENNUNGEN::NIX;
  std::string TYPBEZEICHNUNG;
  std::string SCHNITTSTELLENBEZEICHNUNG;
  std::string MODULADRESSBEZEICHNUNG;
  std::string OBJEKTBEZEICHNUNG;

  // Resets AKT_MODUL_WERTBEREICH, AKT_OBJEKT_WERTBEREICH, and the state of a run (with both records).
  void INI_MODUL();
  void INI_OBJEKT();
  void INI_DATEN();
};

}  // namespace auswerten
