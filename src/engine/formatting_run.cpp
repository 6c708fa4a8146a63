// Placeholder until the formatting run lands: clears the views and sets the caption.
#include "engine/formatting_run.h"

#include "engine/header_analysis.h"

namespace auswerten {

bool UebernehmeBtnClick(const ZeilenListe& QuellMemo, const Optionen& optionen, Ansichten& ansichten,
                        LaufZustand& zustand, const Fortschritt& fortschritt) {
  zustand.INI_DATEN();
  zustand.MODULNR = 0;
  zustand.OBJEKTNR = 0;
  return UebernehmeDatenNachZiel(QuellMemo, optionen, ansichten, zustand, fortschritt);
}

bool UebernehmeDatenNachZiel(const ZeilenListe& QuellenEd, const Optionen&, Ansichten& ansichten,
                             LaufZustand& zustand, const Fortschritt&) {
  ansichten.ZielMemo.Clear();
  std::int32_t ABZEILE = 0;
  ansichten.HW_Panel = UebernehmeKopfDaten(QuellenEd, ABZEILE, zustand);
  for (const auto& z : QuellenEd.Zeilen()) ansichten.ZielMemo.Append(z);
  return true;
}

}  // namespace auswerten
