// One view written in one format piece by piece: its lines as they come (a run still producing
// them, or all at once), the document complete at the end. The writers and the batch tool's
// views both go through it, so a view written at once and one written in pieces give the same
// bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "export/export_format.h"
#include "export/exporter_base.h"
#include "export/writers.h"
#include "text/text_sink.h"

namespace auswerten {

class ExportStrom {
 public:
  // Reads the highlighter (HTML and RTF) and the background colour (RTF) of `quelle`, not its
  // lines. `titel` is the file-name part HTML and RTF documents carry. An RTF body waits for its
  // colour table in memory, beyond a few MiB in a file in the folder `ablage` (none: all in
  // memory). `umfang` is the expected size of the text, if known.
  ExportStrom(ExportFormat art, const ExportQuelle& quelle, const std::string& titel, const std::string& ablage,
              TextSenke& ziel, std::size_t umfang = 0);
  ExportStrom(const ExportStrom&) = delete;
  ExportStrom& operator=(const ExportStrom&) = delete;
  ~ExportStrom();

  // Whole lines, each followed by its LF, as a line list's Daten() or DatenBis() gives them.
  void Schreiben(std::string_view zeilen);
  // Ends the document: nothing more is written into `ziel`.
  void Beenden();

 private:
  std::optional<CrLfSenke> crlf_;
  std::optional<UmlautSenke> umlaute_;
  TextSenke* dokument_ = nullptr;            // where the document goes: the first sink on the way to the file
  std::unique_ptr<ExporterBasis> exporter_;  // none: the lines go to dokument_ as they are
};

}  // namespace auswerten
