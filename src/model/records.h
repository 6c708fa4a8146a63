// The records of the module and the object being processed.
#pragma once

#include <cstdint>
#include <string>

namespace auswerten {

struct akt_Modul_Wertbereich_R {
  std::string MODUL_NAME;
  std::string MODUL_BEZEICHNUNG;
  std::string CCU;
  std::string TYP;
  std::string ZEILE;
  std::int32_t NR = 0;
  std::int32_t POS_QUELLE = 0;
  std::int32_t POS_ZIEL = 0;
  bool UMLAUTGEF = false;
};

struct akt_Objekt_Wertbereich_R {
  std::string OBJEKT_NAME;
  std::string OBJEKT_BEZEICHNUNG;
  std::string TYP;
  std::string ZEILE;
  std::int32_t NR = 0;
  std::int32_t POS_QUELLE = 0;
  std::int32_t POS_ZIEL = 0;
  bool UMLAUTGEF = false;
};

}  // namespace auswerten
