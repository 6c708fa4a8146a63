// The three export formats with their file extension and writer, shared by the window's export
// commands and the batch tool so both always pick the same pair.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "export/writers.h"

namespace auswerten {

enum class ExportFormat { Text, Html, Rtf };

// ".TXT", ".HTML" or ".RTF".
std::string_view Endung(ExportFormat format);
// The writer of the format.
void ExportNach(ExportFormat format, const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK,
                std::string* Grund = nullptr);
// The batch tool's lower-case names "txt", "html", "rtf"; anything else gives no format.
std::optional<ExportFormat> ExportFormatAusName(std::string_view name);

}  // namespace auswerten
