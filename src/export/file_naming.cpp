/*
 * Joins export file names from their parts and cuts the name out of a path.
 */
#include "export/file_naming.h"

#include "text/utf8.h"

namespace auswerten {

std::string ExportPraefix(std::string_view HW_Panel) {
  // "Character" as the user sees it: a whole UTF-8 sequence, never half of one.
  if (HW_Panel.empty()) return {};
  // Skips at least one byte. "ÄB" has n1 = 2 and gives "B_"; "A" ends there and gives no prefix.
  const std::size_t n1 = std::max<std::size_t>(1, Utf8SequenzLaenge(HW_Panel, 0));
  if (n1 >= HW_Panel.size()) return {};
  return ErstesZeichen(HW_Panel.substr(n1)) + "_";
}

std::string ExportDateiName(std::string_view TMPPFAD, std::string_view HW_Panel, std::string_view editorName,
                            std::string_view endung) {
  // No separator is added: TMPPFAD must end in its own slash.
  std::string name(TMPPFAD);
  name += ExportPraefix(HW_Panel);
  name += editorName;
  name += endung;
  return name;
}

std::string DateiNamensTeil(std::string_view pfad) {
  // A path ending in "/" gives an empty name.
  const auto p = pfad.find_last_of('/');
  return std::string(p == std::string_view::npos ? pfad : pfad.substr(p + 1));
}

}  // namespace auswerten
