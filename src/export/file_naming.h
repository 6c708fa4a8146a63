// Names of export files: folder + prefix from the HW_Panel caption + editor name + extension.
#pragma once

#include <string>
#include <string_view>

namespace auswerten {

inline constexpr std::string_view ENDUNG_TEXT = ".TXT";
inline constexpr std::string_view ENDUNG_HTML = ".HTML";
inline constexpr std::string_view ENDUNG_RTF = ".RTF";

// The caption's second character followed by "_", or nothing when the caption is shorter.
std::string ExportPraefix(std::string_view HW_Panel);
std::string ExportDateiName(std::string_view TMPPFAD, std::string_view HW_Panel, std::string_view editorName,
                            std::string_view endung);
// The file-name part of a path (after the last "/").
std::string DateiNamensTeil(std::string_view pfad);

}  // namespace auswerten
