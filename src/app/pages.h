// The pages of the main window in page order, with the view each one shows. The window builds its
// page control from this table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/views.h"
#include "export/view_looks.h"

namespace auswerten {

struct Seite {
  int index;
  std::string_view name;     // object name of the page
  std::string_view caption;  // tab caption
  bool tabSichtbar;
  std::optional<Ansicht> ansicht;  // the view its editor shows; none: the page has no editor
};

const std::array<Seite, 17>& Seiten();

}  // namespace auswerten
