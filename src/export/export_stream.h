// One view written in one format piece by piece: its lines as they come (a run still producing
// them, or all at once), the document complete at the end. The writers and the batch tool's
// views both go through it, so a view written at once and one written in pieces give the same
// bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/atomic_file.h"
#include "engine/text_sink.h"
#include "export/export_format.h"
#include "export/exporter_base.h"
#include "export/writers.h"

namespace auswerten {

class ExportStrom {
 public:
  // The highlighter is needed for HTML and RTF, the background colour for RTF; `umfang` is the
  // expected size of the text, if known.
  ExportStrom(ExportFormat art, const highlight::SynAnySyn* highlighter, std::uint32_t hintergrund, TextSenke& ziel,
              std::size_t umfang = 0);
  ExportStrom(const ExportStrom&) = delete;
  ExportStrom& operator=(const ExportStrom&) = delete;
  ~ExportStrom();

  // Whole lines, each followed by its LF, as a line list's Daten() or DatenBis() gives them.
  void Zeilen(std::string_view text);
  // Ends the document; `titel` is the file-name part HTML and RTF documents carry.
  void Beenden(const std::string& titel);

 private:
  ExportFormat art_;
  TextSenke& ziel_;
  std::optional<CrLfSenke> crlf_;       // text and RTF
  std::optional<UmlautSenke> umlaute_;  // RTF
  std::unique_ptr<ExporterBasis> exporter_;
};

// An ExportStrom into a file that replaces its target only when complete (file_stream.h). A
// failure, out of memory included, is kept with its reason instead of thrown; the pieces after it
// are ignored.
class ExportDatei {
 public:
  // Memo_.zeilen is not read: the lines come through Zeilen.
  ExportDatei(ExportFormat art, const ExportQuelle& Memo_, const std::string& DateiName_, std::size_t umfang = 0);
  ExportDatei(const ExportDatei&) = delete;
  ExportDatei& operator=(const ExportDatei&) = delete;
  ~ExportDatei();

  void Zeilen(std::string_view text);
  // Ends the document; `titel` is the file-name part HTML and RTF documents carry. The file starts
  // going to disk: several files ended before their Abschliessen wait for the disk together.
  void Beenden(const std::string& titel);
  // Puts the file in place once it is on disk; false and the reason (the system's, or
  // SPEICHER_FEHLT) of the first failure.
  bool Abschliessen(std::string* Grund = nullptr);
  bool Ok() const { return grund_.empty() && !(datei_ && datei_->Fehlgeschlagen()); }

 private:
  void Fehlschlag();

  std::unique_ptr<AtomareDatei> datei_;
  std::unique_ptr<ExportStrom> strom_;
  std::string grund_;
};

}  // namespace auswerten
