/*
 * Keeps the page table as a compile-time constant and hands out a reference to it. A static_assert
 * walks the table and compares its views with SEITENREIHENFOLGE, so moving, adding or dropping a
 * page with a view stops the build until both orders agree again.
 */
#include "app/pages.h"

namespace auswerten {

namespace {

// Each index equals the row's position. One caption is split after \xBC because a hex escape takes
// in every hex digit that follows, and the "f" of "fung" is one.
constexpr std::array<Seite, 17> SEITEN = {{
    {0, "QuellPage", "QuellPage", true, Ansicht::QuellMemo},
    {1, "ZielPage", "ZielPage", true, Ansicht::ZielMemo},
    {2, "ModulPage", "Module/Objekte", true, Ansicht::ModulObjektListMemo},
    {3, "ModuleSheet", "Module", true, Ansicht::ModuleMemo},
    {4, "gefiltertPage", "gefiltert Memo", true, Ansicht::FilterListeMemo},
    {5, "Aufrufe", "Aufrufe", true, Ansicht::AufrufMemo},
    {6, "UmlauteSheet", "Umlaute", true, Ansicht::UmlauteMemo},
    {7, "UmstellungSheet", "Umstellung", true, Ansicht::UmstellungMemo},
    {8, "PruefungSheet",
     "Pr\xC3\xBC"
     "fung",
     true, Ansicht::PruefungMemo},
    {9, "VergleichSheet", "Vergleich", true, Ansicht::VergleichMemo},
    {10, "OptionPage", "Option", true, std::nullopt},
    {11, "TabSheet1", "TabSheet1", false, std::nullopt},
    {12, "TabSheet2", "TabSheet2", false, std::nullopt},
    {13, "TabSheet3", "TabSheet3", false, std::nullopt},
    {14, "TabSheet4", "Hinweise", true, std::nullopt},
    {15, "VerweiseAusMakros", "VerweiseAusMakros", false, Ansicht::VerweiseAusMemo},
    // The older printout of "vergleichen mit ...", read-only; its tab shows once there is one.
    {16, "VergleichAltSheet", "alter Ausdruck", false, std::nullopt},
}};

}  // namespace

const std::array<Seite, 17>& Seiten() { return SEITEN; }

namespace {

// The pages' views in page order, as the exports take them.
constexpr bool FolgtDerSeitenreihenfolge() {
  std::size_t naechste = 0;
  for (const Seite& s : SEITEN) {
    if (!s.ansicht) continue;
    // The size is tested first, so a surplus view gives false instead of an index past the end.
    if (naechste == SEITENREIHENFOLGE.size() || SEITENREIHENFOLGE[naechste] != *s.ansicht) return false;
    ++naechste;
  }
  // Views still expected after the last page fail the check too.
  return naechste == SEITENREIHENFOLGE.size();
}
static_assert(FolgtDerSeitenreihenfolge(), "the pages show the views in the order the exports write them");

}  // namespace

}  // namespace auswerten
