// The views of a run in one table, indexed by their names: the run, the window, the batch tool and
// the tests loop over it, so a new view is one more row here (and one in export/view_looks.h, how
// it looks and where it comes in the export order, and one in app/pages.cpp, its page).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/checks.h"
#include "engine/header_analysis.h"
#include "text/line_list.h"
#include "text/line_origin.h"

namespace auswerten {

// The views the run writes come first, in this order; then the source and the comparison.
enum class Ansicht : std::uint8_t {
  ZielMemo,
  FilterListeMemo,
  ModulObjektListMemo,
  AufrufMemo,
  ModuleMemo,
  UmlauteMemo,
  VerweiseAusMemo,
  // The findings of the checks (engine/checks.h), written at the end of the run.
  PruefungMemo,
  // Names with umlauts, their new names and uses (engine/changeover.h), written at the end of the run.
  UmstellungMemo,
  // The printout itself: the run's input, shown and exported like a view but never written by the run.
  QuellMemo,
  // The comparison of two printouts (compare/report.h): written by "vergleichen mit ..." and
  // --compare, never by a run, and exported only where it holds a comparison.
  VergleichMemo,
};

struct AnsichtZeile {
  Ansicht ansicht;
  // The object name of the view's editor, which also names its exported files.
  std::string_view name;
  // Kept from run to run instead of cleared when a run starts.
  bool bleibt;
  // How many of its last lines the run may still change while it goes on: it puts text at their
  // start or end, or a line in front of the last but one. The lines before them are final.
  std::int32_t offen;
};

inline constexpr AnsichtZeile ANSICHTEN[] = {
    {Ansicht::ZielMemo, "ZielMemo", false, 2},
    {Ansicht::FilterListeMemo, "FilterListeMemo", false, 1},
    {Ansicht::ModulObjektListMemo, "ModulObjektListMemo", false, 2},
    {Ansicht::AufrufMemo, "AufrufMemo", false, 0},
    {Ansicht::ModuleMemo, "ModuleMemo", false, 1},
    {Ansicht::UmlauteMemo, "UmlauteMemo", false, 1},
    {Ansicht::VerweiseAusMemo, "VerweiseAusMemo", true, 0},
    {Ansicht::PruefungMemo, "PruefungMemo", false, 0},
    {Ansicht::UmstellungMemo, "UmstellungMemo", false, 0},
    {Ansicht::QuellMemo, "QuellMemo", true, 0},
    {Ansicht::VergleichMemo, "VergleichMemo", true, 0},
};
inline constexpr std::size_t ANZAHL_ANSICHTEN = std::size(ANSICHTEN);
// The views the run writes: all but the source and the comparison.
inline constexpr std::size_t ANZAHL_LAUF_ANSICHTEN = static_cast<std::size_t>(Ansicht::QuellMemo);
// The views of one printout, which every run and "alles nach ..." write: all but the comparison.
inline constexpr std::size_t ANZAHL_AUSDRUCK_ANSICHTEN = ANZAHL_LAUF_ANSICHTEN + 1;

constexpr bool InReihenfolge() {
  for (std::size_t i = 0; i < ANZAHL_ANSICHTEN; ++i)
    if (static_cast<std::size_t>(ANSICHTEN[i].ansicht) != i) return false;
  return true;
}
static_assert(InReihenfolge(), "the rows of ANSICHTEN follow the enum");
static_assert(ANZAHL_AUSDRUCK_ANSICHTEN + 1 == ANZAHL_ANSICHTEN, "the source and the comparison are the last rows");

constexpr const AnsichtZeile& Zeile(Ansicht a) { return ANSICHTEN[static_cast<std::size_t>(a)]; }
constexpr std::string_view Name(Ansicht a) { return Zeile(a).name; }
constexpr bool VomLauf(Ansicht a) { return static_cast<std::size_t>(a) < ANZAHL_LAUF_ANSICHTEN; }
constexpr bool VomVergleich(Ansicht a) { return a == Ansicht::VergleichMemo; }
// The rows of the views the run writes.
constexpr std::span<const AnsichtZeile> LaufAnsichten() { return {ANSICHTEN, ANZAHL_LAUF_ANSICHTEN}; }

// A view as a run leaves it: its lines and where each came from.
struct AnsichtInhalt {
  ZeilenListe zeilen;
  // For navigation only; empty when the run recorded nothing.
  ZeilenHerkunft herkunft;
};

struct Ansichten {
  // The views the run writes, by their rows; the references (VerweiseAusMemo) accumulate over runs:
  // the caller passes the current ones in.
  std::array<AnsichtInhalt, ANZAHL_LAUF_ANSICHTEN> inhalt;
  Druckart druckart = Druckart::KeineKennung;
  // Where the lines came from, for navigation; each run records it afresh unless switched off.
  bool herkunftAufzeichnen = true;
  // The findings of the checks, made by every run.
  Pruefung pruefung;

  AnsichtInhalt& operator[](Ansicht a) {
    assert(VomLauf(a));
    return inhalt[static_cast<std::size_t>(a)];
  }
  const AnsichtInhalt& operator[](Ansicht a) const {
    assert(VomLauf(a));
    return inhalt[static_cast<std::size_t>(a)];
  }
};

}  // namespace auswerten
