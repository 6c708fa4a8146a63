// Writing one editor's content to a text, HTML or RTF file. Each writer sets OK to false first and
// to true only when the file was written; no failure escapes as an exception. On failure `Grund`
// gets the reason: the system's, or SPEICHER_FEHLT (files/messages.h) when memory ran out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "highlight/highlighter.h"
#include "text/line_list.h"
#include "text/text_sink.h"

namespace auswerten {

// What the writers read of an editor: its lines, its highlighter and its background colour.
struct ExportQuelle {
  const ZeilenListe* zeilen = nullptr;
  const highlight::SynAnySyn* highlighter = nullptr;  // HTML and RTF fail without one
  std::uint32_t hintergrund = 0xFFFFFF;               // RGB
};

// The files: written through a temporary file, so a failure leaves the old file as it was. Grund
// gets the reason of a failure (the system's, or SPEICHER_FEHLT); the caller names the file.
void ExportNachText(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund = nullptr);
void ExportNachHTML(const ExportQuelle& Memo, const std::string& DateiName_, bool& OK, std::string* Grund = nullptr);
void ExportNachRTF(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund = nullptr);
// RTF escaping for a document in code page 1252: the seven German letters by their table ("\'C4"
// for "Ä"), every other character of the code page as "\'xx", any other character as "\uN?"
// (UTF-16, signed); bytes that are not UTF-8 stay as they are.
std::string ErsetzeUmlaute(std::string_view MitUmlaute);

// Passes the text on through ErsetzeUmlaute, in pieces of about 1 MiB: however the text comes in,
// what arrives is ErsetzeUmlaute of the whole. Bytes at the end of a piece that may belong to a
// character continued in the next piece wait for it (or for Beenden).
class UmlautSenke final : public TextSenke {
 public:
  explicit UmlautSenke(TextSenke& ziel) : ziel_(ziel) {}
  void Schreiben(std::string_view text) override;
  void Beenden();

 private:
  TextSenke& ziel_;
  std::string rest_;
};

}  // namespace auswerten
