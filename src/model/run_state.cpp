/*
 * Puts the state back to its start values field by field, so a field added to the state or to a
 * record keeps its old value until it is reset here too. INI_MODUL and INI_OBJEKT touch only their
 * own record.
 */
#include "model/run_state.h"

namespace auswerten {

void LaufZustand::INI_MODUL() {
  auto& m = AKT_MODUL_WERTBEREICH;
  m.MODUL_NAME.clear();
  m.MODUL_BEZEICHNUNG.clear();
  m.TYP.clear();
  m.ZEILE.clear();
  m.CCU.clear();
  m.NR = 0;
  m.POS_QUELLE = 0;
  m.POS_ZIEL = 0;
  m.UMLAUTGEF = false;
}

void LaufZustand::INI_OBJEKT() {
  auto& o = AKT_OBJEKT_WERTBEREICH;
  o.OBJEKT_NAME.clear();
  o.OBJEKT_BEZEICHNUNG.clear();
  o.TYP.clear();
  o.ZEILE.clear();
  o.NR = 0;
  o.POS_QUELLE = 0;
  o.POS_ZIEL = 0;
  o.UMLAUTGEF = false;
}

// OBJEKTNR, TYPBEZEICHNUNG, SCHNITTSTELLENBEZEICHNUNG and MODULADRESSBEZEICHNUNG survive.
void LaufZustand::INI_DATEN() {
  MODULNR = 0;
  IM_MODUL = false;
  IM_OBJEKT = false;
  IM_MAKRO = false;
  IN_DEFINITATION = false;
  IMBLOCKTEILBEREICH = KENNUNGEN::NIX;
  OBJEKTBEZEICHNUNG.clear();
  ISTOPJEKTLISTE = false;
  VORZEILEWARLEER = false;
  // This also sets the NR inside both records to 0, even though OBJEKTNR keeps its value.
  INI_MODUL();
  INI_OBJEKT();
}

}  // namespace auswerten
