/*
 * Maps each export format to its extension, its writer and its batch name; in the two switches
 * Text leaves by break and shares the final return, so a value outside the enum is also treated as
 * text.
 */
#include "export/export_format.h"

#include "export/file_naming.h"

namespace auswerten {

std::string_view Endung(ExportFormat format) {
  switch (format) {
    case ExportFormat::Html:
      return ENDUNG_HTML;
    case ExportFormat::Rtf:
      return ENDUNG_RTF;
    case ExportFormat::Text:
      break;
  }
  return ENDUNG_TEXT;
}

void ExportNach(ExportFormat format, const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK,
                std::string* Grund) {
  switch (format) {
    case ExportFormat::Html:
      return ExportNachHTML(Memo_, DateiName_, OK, Grund);
    case ExportFormat::Rtf:
      return ExportNachRTF(Memo_, DateiName_, OK, Grund);
    case ExportFormat::Text:
      break;
  }
  ExportNachText(Memo_, DateiName_, OK, Grund);
}

// The match is exact, case included: "html" gives Html, while "HTML" and ".html" give nullopt.
std::optional<ExportFormat> ExportFormatAusName(std::string_view name) {
  if (name == "txt") return ExportFormat::Text;
  if (name == "html") return ExportFormat::Html;
  if (name == "rtf") return ExportFormat::Rtf;
  return std::nullopt;
}

}  // namespace auswerten
