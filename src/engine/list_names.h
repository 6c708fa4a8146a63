// The views of a run and the working lists of the block splitting by the names of their editors:
// the window, the batch tool and the tests look them up here.
#pragma once

#include <string_view>

#include "engine/block_split.h"
#include "engine/formatting_run.h"

namespace auswerten {

template <class Listen>
struct ListenName {
  std::string_view name;
  ZeilenListe Listen::*liste;
};

// A view: its lines and the array of where they came from.
struct AnsichtName {
  std::string_view name;
  ZeilenListe Ansichten::*liste;
  ZeilenHerkunft HerkunftDerAnsichten::*herkunft;
};

// The seven views, in the order of their fields.
inline constexpr AnsichtName ANSICHT_NAMEN[] = {
    {"ZielMemo", &Ansichten::ZielMemo, &HerkunftDerAnsichten::ZielMemo},
    {"FilterListeMemo", &Ansichten::FilterListeMemo, &HerkunftDerAnsichten::FilterListeMemo},
    {"ModulObjektListMemo", &Ansichten::ModulObjektListMemo, &HerkunftDerAnsichten::ModulObjektListMemo},
    {"AufrufMemo", &Ansichten::AufrufMemo, &HerkunftDerAnsichten::AufrufMemo},
    {"ModuleMemo", &Ansichten::ModuleMemo, &HerkunftDerAnsichten::ModuleMemo},
    {"UmlauteMemo", &Ansichten::UmlauteMemo, &HerkunftDerAnsichten::UmlauteMemo},
    {"VerweiseAusMemo", &Ansichten::VerweiseAusMemo, &HerkunftDerAnsichten::VerweiseAusMemo},
};

// The six working lists, in the order the batch tool writes them.
inline constexpr ListenName<Arbeitslisten> ARBEITSLISTEN_NAMEN[] = {
    {"TempMemo", &Arbeitslisten::TempMemo},       {"Modul_Memo", &Arbeitslisten::Modul_Memo},
    {"Objekt_Memo", &Arbeitslisten::Objekt_Memo}, {"Makro_Memo", &Arbeitslisten::Makro_Memo},
    {"KopfMemo", &Arbeitslisten::KopfMemo},       {"Ziel1", &Arbeitslisten::Ziel1},
};

// The view shown in the editor of that name; nullptr for any other name.
inline const ZeilenListe* AnsichtMitName(std::string_view name, const Ansichten& ansichten) {
  for (const auto& a : ANSICHT_NAMEN)
    if (a.name == name) return &(ansichten.*a.liste);
  return nullptr;
}

}  // namespace auswerten
