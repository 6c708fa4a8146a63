/*
 * Ties the name, group and caption of every setting in Optionen to the member that holds it. The
 * rows carry member pointers and no values, so one table serves any number of Optionen objects: a
 * caller finds a row and applies its pointer to its own object. A new setting needs its member in
 * Optionen and a row here.
 */
#include "model/options.h"

namespace auswerten {

const std::vector<OptionsSteuerelement>& OptionsTabelle() {
  // Built on the first call and never changed, so references and pointers to its rows stay valid
  // until the program ends. In each row exactly one of the two pointers is set: haken where
  // istCheckbox is true, text otherwise. Literals are split after \xBC where the next letter is a
  // hex digit (c, f), which the escape would otherwise swallow.
  static const std::vector<OptionsSteuerelement> tabelle = {
      {"   Ausgabe- Format   ", "VorgStartPosEd", "Beg. Startzeile", false, &Optionen::VorgStartPosEd, nullptr, true},
      {"   Ausgabe- Format   ", "VorgZuschlagZZ_ED", "Zuschlag ", false, &Optionen::VorgZuschlagZZ_ED, nullptr, true},
      {"   Ausgabe- Format   ", "VorgFuellZZ_ED", "F\xC3\xBCllzeichen", false, &Optionen::VorgFuellZZ_ED, nullptr},
      {"   Ausgabe- Format   ", "EinrueckenChk",
       "Trenner beim einr\xC3\xBC"
       "cken",
       true, nullptr, &Optionen::EinrueckenChk},
      {"   Ausgabe- Format   ", "FeldtrennerED", "Feldtrenner", false, &Optionen::FeldtrennerED, nullptr},
      {"   Option   ", "ModulObjektTypAusgabeChk", "Module Okjekte Typ ausgeben", true, nullptr,
       &Optionen::ModulObjektTypAusgabeChk},
      {"   Option   ", "VerbundenmitAnschluss", "Verbunden mit Anschluss", true, nullptr,
       &Optionen::VerbundenmitAnschluss},
      {"   Option   ", "DarstellunginAnsicht", "Darstellung in Ansicht", true, nullptr,
       &Optionen::DarstellunginAnsicht},
      {"   Option   ", "ModulObjektName_Lang_Chk", "Objekt-Namen  mit Modul-Namen ausgeben", true, nullptr,
       &Optionen::ModulObjektName_Lang_Chk},
      {"   Option   ", "KommentarCheck", "Kommentare einf\xC3\xBCgen", true, nullptr, &Optionen::KommentarCheck},
      {"   Makro- Bereich   ", "SchreibDateiChk", "schreib Datei", true, nullptr, &Optionen::SchreibDateiChk},
      {"   Makro- Bereich   ", "StarteChk", "Starte / Aufrufen", true, nullptr, &Optionen::StarteChk},
      {"   Makro- Bereich   ", "StartUhrChk", "Start Uhr", true, nullptr, &Optionen::StartUhrChk},
      {"   Makro- Bereich   ", "WarteChk", "Warte", true, nullptr, &Optionen::WarteChk},
      {"   Makro- Bereich   ", "Ausfuehrenbei", "Ausf\xC3\xBChrung bei", true, nullptr, &Optionen::Ausfuehrenbei},
      {"   Makro- Bereich   ", "WennEndewenn", "wenn/ endewenn", true, nullptr, &Optionen::WennEndewenn},
      {"   Makro- Bereich   ", "ZuweisungenChk", "Zuweisungen", true, nullptr, &Optionen::ZuweisungenChk},
      {"   Makro- Bereich   ", "DefinitationenCheck", "Definitationen", true, nullptr, &Optionen::DefinitationenCheck},
      {"   Umlaute   ", "Umlaute_Filtern_Chk", "Umlaute_Filtern", true, nullptr, &Optionen::Umlaute_Filtern_Chk},
      {"   Umlaute   ", "PruefenNameUndBezeichnungChk",
       "Umlaute-Pr\xC3\xBC"
       "fung bei Namen und Bezeichnungen",
       true, nullptr, &Optionen::PruefenNameUndBezeichnungChk},
  };
  return tabelle;
}

// Compares names exactly, including case: "KommentarCheck" finds its row, "kommentarcheck" gives
// nullptr, so the result must be tested before use. The row belongs to the table and must not be
// deleted.
const OptionsSteuerelement* FindeOption(std::string_view name) {
  for (const auto& o : OptionsTabelle())
    if (o.name == name) return &o;
  return nullptr;
}

}  // namespace auswerten
