// Writing one editor's content to a text, HTML or RTF file. Each writer sets OK to false first and
// to true only when the file was written; no failure escapes as an exception. On failure `Grund`
// gets the reason: the system's, or SPEICHER_FEHLT (engine/messages.h) when memory ran out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/line_list.h"
#include "highlight/highlighter.h"

namespace auswerten {

// What the writers read of an editor: its lines, its highlighter and its background colour.
struct ExportQuelle {
  const ZeilenListe* zeilen = nullptr;
  const highlight::SynAnySyn* highlighter = nullptr;  // HTML and RTF fail without one
  std::uint32_t hintergrund = 0xFFFFFF;               // RGB
};

void ExportNachText(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund = nullptr);
void ExportNachHTML(const ExportQuelle& Memo, const std::string& DateiName_, bool& OK, std::string* Grund = nullptr);
void ExportNachRTF(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund = nullptr);
// RTF escaping for a document in code page 1252: the seven German letters by their table ("\'C4"
// for "Ä"), every other character of the code page as "\'xx", any other character as "\uN?"
// (UTF-16, signed); bytes that are not UTF-8 stay as they are.
std::string ErsetzeUmlaute(std::string_view MitUmlaute);

}  // namespace auswerten
