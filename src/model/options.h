// The settings of the "Option" page, read once at the start of a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace auswerten {

struct Optionen {
  // "   Ausgabe- Format   "
  std::string VorgStartPosEd = "7";
  std::string VorgZuschlagZZ_ED = "5";
  std::string VorgFuellZZ_ED = "Blank";
  bool EinrueckenChk = false;
  std::string FeldtrennerED = "|";
  // "   Option   "
  bool ModulObjektTypAusgabeChk = true;
  bool VerbundenmitAnschluss = true;
  bool DarstellunginAnsicht = true;
  bool ModulObjektName_Lang_Chk = true;
  bool KommentarCheck = true;
  // "   Makro- Bereich   "
  bool SchreibDateiChk = false;
  bool StarteChk = true;
  bool StartUhrChk = false;
  bool WarteChk = false;
  bool Ausfuehrenbei = false;
  bool WennEndewenn = false;
  bool ZuweisungenChk = false;
  bool DefinitationenCheck = false;
  // "   Umlaute   "
  bool Umlaute_Filtern_Chk = true;
  bool PruefenNameUndBezeichnungChk = false;
};

// One control of the option page: the window builds its controls from this table and the batch
// tool's --set looks names up in it, so both always agree.
struct OptionsSteuerelement {
  std::string_view gruppe;   // caption of the group box
  std::string_view name;     // object name of the control
  std::string_view caption;  // label or check box caption
  bool istCheckbox;
  std::string Optionen::*text = nullptr;  // edit fields
  bool Optionen::*haken = nullptr;        // check boxes
  bool istZahl = false;                   // an edit field the run reads as a whole number
};

const std::vector<OptionsSteuerelement>& OptionsTabelle();
const OptionsSteuerelement* FindeOption(std::string_view name);

}  // namespace auswerten
