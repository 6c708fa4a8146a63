/*
 * Collects the views FuerJedeZeile hands out; they point into the caller's text, which must
 * outlive the returned vector.
 */
#include "export/line_views.h"

#include "engine/line_breaks.h"

namespace auswerten {

std::vector<std::string_view> TextZuZeilenAnsichten(std::string_view text) {
  std::vector<std::string_view> zeilen;
  zeilen.reserve(text.size() / 24 + 1);
  FuerJedeZeile(text, [&](std::string_view zeile) { zeilen.push_back(zeile); });
  return zeilen;
}

}  // namespace auswerten
