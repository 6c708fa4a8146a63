// The pages of the main window in page order, with the editor each one carries. The window builds
// its page control from this table; the "alles nach ..." commands and the batch tool walk it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "highlight/highlighter.h"

namespace auswerten {

// ZielMemo has the menu-bar colour as its background; every other editor is white.
inline constexpr std::uint32_t ZIELMEMO_HINTERGRUND = 0xF0F0F0;

struct Seite {
  int index;
  std::string_view name;     // object name of the page
  std::string_view caption;  // tab caption
  bool tabSichtbar;
  std::string_view editor;                       // object name of the editor on the page; empty: none
  const highlight::SynAnySyn& (*highlighter)();  // null when the page has no editor
};

const std::array<Seite, 13>& Seiten();
const Seite* SeiteMitEditor(std::string_view editorName);

}  // namespace auswerten
