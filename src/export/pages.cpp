/*
 * Holds two fixed tables: the pages in page order, and a highlighter and background colour per
 * view. A page's optional view is the key from the first table to the second. Aussehen uses the
 * view's enum value directly as row number, so the rows' order matters, and the compile-time
 * checks tie it to ANSICHTEN.
 */
#include "export/pages.h"

namespace auswerten {

const std::array<Seite, 14>& Seiten() {
  // The index column repeats the row's position, so inserting a page means renumbering the rows
  // behind it. The caption of page 7 is split because the "f" would otherwise be read as a further
  // hex digit of the escape before it.
  static const std::array<Seite, 14> seiten = {{
      {0, "QuellPage", "QuellPage", true, Ansicht::QuellMemo},
      {1, "ZielPage", "ZielPage", true, Ansicht::ZielMemo},
      {2, "ModulPage", "Module/Objekte", true, Ansicht::ModulObjektListMemo},
      {3, "ModuleSheet", "Module", true, Ansicht::ModuleMemo},
      {4, "gefiltertPage", "gefiltert Memo", true, Ansicht::FilterListeMemo},
      {5, "Aufrufe", "Aufrufe", true, Ansicht::AufrufMemo},
      {6, "UmlauteSheet", "Umlaute", true, Ansicht::UmlauteMemo},
      {7, "PruefungSheet",
       "Pr\xC3\xBC"
       "fung",
       true, Ansicht::PruefungMemo},
      {8, "OptionPage", "Option", true, std::nullopt},
      {9, "TabSheet1", "TabSheet1", false, std::nullopt},
      {10, "TabSheet2", "TabSheet2", false, std::nullopt},
      {11, "TabSheet3", "TabSheet3", false, std::nullopt},
      {12, "TabSheet4", "Hinweise", true, std::nullopt},
      {13, "VerweiseAusMakros", "VerweiseAusMakros", false, Ansicht::VerweiseAusMemo},
  }};
  return seiten;
}

namespace {

using highlight::SynAnySyn1;
using highlight::SynAnySyn2;

// In the order of the views' table.
constexpr AnsichtAussehen AUSSEHEN[] = {
    {Ansicht::ZielMemo, &SynAnySyn1, ZIELMEMO_HINTERGRUND},
    {Ansicht::FilterListeMemo, &SynAnySyn2, WEISS},
    {Ansicht::ModulObjektListMemo, &SynAnySyn2, WEISS},
    {Ansicht::AufrufMemo, &SynAnySyn2, WEISS},
    {Ansicht::ModuleMemo, &SynAnySyn1, WEISS},
    {Ansicht::UmlauteMemo, &SynAnySyn1, WEISS},
    {Ansicht::VerweiseAusMemo, &SynAnySyn2, WEISS},
    {Ansicht::PruefungMemo, &SynAnySyn2, WEISS},
    {Ansicht::QuellMemo, &SynAnySyn1, WEISS},
};
// Without this, a missing row would let InReihenfolge read past the table.
static_assert(std::size(AUSSEHEN) == ANZAHL_ANSICHTEN, "a look for every view");

constexpr bool InReihenfolge() {
  for (std::size_t i = 0; i < ANZAHL_ANSICHTEN; ++i)
    if (AUSSEHEN[i].ansicht != ANSICHTEN[i].ansicht) return false;
  return true;
}
static_assert(InReihenfolge(), "the looks follow the views' table");

}  // namespace

const AnsichtAussehen& Aussehen(Ansicht ansicht) { return AUSSEHEN[static_cast<std::size_t>(ansicht)]; }

}  // namespace auswerten
