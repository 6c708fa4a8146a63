// How each view looks in its editor and in its exported files, and the order in which the views
// are exported: the order of the window's pages, which "alles nach ..." and the batch tool follow.
#pragma once

#include <array>
#include <cstdint>

#include "engine/views.h"
#include "highlight/highlighter.h"

namespace auswerten {

// ZielMemo has the menu-bar colour as its background; every other editor is white.
inline constexpr std::uint32_t ZIELMEMO_HINTERGRUND = 0xF0F0F0;
inline constexpr std::uint32_t WEISS = 0xFFFFFF;

// A row for each row of the views' table.
struct AnsichtAussehen {
  Ansicht ansicht;
  const highlight::SynAnySyn& (*highlighter)();
  std::uint32_t hintergrund;
};

const AnsichtAussehen& Aussehen(Ansicht ansicht);

// Every view once, in the order of the pages that show them (app/pages.h checks that it agrees).
inline constexpr std::array<Ansicht, ANZAHL_ANSICHTEN> SEITENREIHENFOLGE = {
    Ansicht::QuellMemo,       Ansicht::ZielMemo,      Ansicht::ModulObjektListMemo, Ansicht::ModuleMemo,
    Ansicht::FilterListeMemo, Ansicht::AufrufMemo,    Ansicht::UmlauteMemo,         Ansicht::UmstellungMemo,
    Ansicht::PruefungMemo,    Ansicht::VergleichMemo, Ansicht::VerweiseAusMemo,
};

}  // namespace auswerten
