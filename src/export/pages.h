// The pages of the main window in page order, with the view each one shows, and how each view
// looks. The window builds its page control from these tables; the "alles nach ..." commands and
// the batch tool walk them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/views.h"
#include "highlight/highlighter.h"

namespace auswerten {

// ZielMemo has the menu-bar colour as its background; every other editor is white.
inline constexpr std::uint32_t ZIELMEMO_HINTERGRUND = 0xF0F0F0;
inline constexpr std::uint32_t WEISS = 0xFFFFFF;

struct Seite {
  int index;
  std::string_view name;     // object name of the page
  std::string_view caption;  // tab caption
  bool tabSichtbar;
  std::optional<Ansicht> ansicht;  // the view its editor shows; none: the page has no editor
};

const std::array<Seite, 14>& Seiten();

// How a view's editor and its exported files look: a row for each row of the views' table.
struct AnsichtAussehen {
  Ansicht ansicht;
  const highlight::SynAnySyn& (*highlighter)();
  std::uint32_t hintergrund;
};

const AnsichtAussehen& Aussehen(Ansicht ansicht);

}  // namespace auswerten
