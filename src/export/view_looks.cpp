/*
 * Looks up a view's highlighter and background in a constant table, using the enum's value as the
 * row number. Two compile-time checks hold the table to the length and order of ANSICHTEN, so a
 * row missing or out of place stops the build.
 */
#include "export/view_looks.h"

#include <iterator>

#include "highlight/compare_highlighter.h"
#include "highlight/findings_highlighter.h"

namespace auswerten {

namespace {

using highlight::SynAnySyn1;
using highlight::SynAnySyn2;
using highlight::SynPruefung;
using highlight::SynUmstellung;

// In the order of the views' table.
constexpr AnsichtAussehen AUSSEHEN[] = {
    {Ansicht::ZielMemo, &SynAnySyn1, ZIELMEMO_HINTERGRUND},
    {Ansicht::FilterListeMemo, &SynAnySyn2, WEISS},
    {Ansicht::ModulObjektListMemo, &SynAnySyn2, WEISS},
    {Ansicht::AufrufMemo, &SynAnySyn2, WEISS},
    {Ansicht::ModuleMemo, &SynAnySyn1, WEISS},
    {Ansicht::UmlauteMemo, &SynAnySyn1, WEISS},
    {Ansicht::VerweiseAusMemo, &SynAnySyn2, WEISS},
    {Ansicht::PruefungMemo, &SynPruefung, WEISS},
    {Ansicht::UmstellungMemo, &SynUmstellung, WEISS},
    {Ansicht::QuellMemo, &SynAnySyn1, WEISS},
    {Ansicht::VergleichMemo, &highlight::SynVergleich, WEISS},
};
static_assert(std::size(AUSSEHEN) == ANZAHL_ANSICHTEN, "a look for every view");

constexpr bool InReihenfolge() {
  for (std::size_t i = 0; i < ANZAHL_ANSICHTEN; ++i)
    if (AUSSEHEN[i].ansicht != ANSICHTEN[i].ansicht) return false;
  return true;
}
static_assert(InReihenfolge(), "the looks follow the views' table");

}  // namespace

// There is no search and no bounds check, so ansicht must be the number of a row. The reference
// points into static storage and stays valid for the whole run.
const AnsichtAussehen& Aussehen(Ansicht ansicht) { return AUSSEHEN[static_cast<std::size_t>(ansicht)]; }

}  // namespace auswerten
