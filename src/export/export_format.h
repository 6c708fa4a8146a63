// The three export formats, one row each: the batch tool's name, the file extension, the writer and
// how the document comes about as a stream. The window's export commands, the batch tool and the
// stream (export_stream.h) all read the row, so the formats are told apart in this one place.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "export/writers.h"

namespace auswerten {

class ExporterBasis;

enum class ExportFormat { Text, Html, Rtf };

// How the lines become a format's document on their way to the file.
struct ExportStromArt {
  // The exporter that makes the document, set up for the source's background colour, the folder
  // `ablage` an RTF body waits in for its colour table, and the expected size `umfang` (0: not
  // known); none: the lines themselves are the document.
  std::unique_ptr<ExporterBasis> (*exporter)(const ExportQuelle& quelle, const std::string& ablage, std::size_t umfang);
  // Between the document and the file: the escaping for RTF, then every line ended by CR LF.
  bool umlaute;
  bool crLf;
};

struct ExportFormatZeile {
  ExportFormat format;
  std::string_view name;    // the batch tool's: "txt", "html", "rtf"
  std::string_view endung;  // ".TXT", ".HTML", ".RTF"
  void (*schreiber)(const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK, std::string* Grund);
  ExportStromArt strom;
};

// The format's row.
const ExportFormatZeile& FormatZeile(ExportFormat format);

// ".TXT", ".HTML" or ".RTF".
inline std::string_view Endung(ExportFormat format) { return FormatZeile(format).endung; }
// The writer of the format.
inline void ExportNach(ExportFormat format, const ExportQuelle& Memo_, const std::string& DateiName_, bool& OK,
                       std::string* Grund = nullptr) {
  FormatZeile(format).schreiber(Memo_, DateiName_, OK, Grund);
}
// The batch tool's lower-case names "txt", "html", "rtf"; anything else gives no format.
std::optional<ExportFormat> ExportFormatAusName(std::string_view name);

}  // namespace auswerten
