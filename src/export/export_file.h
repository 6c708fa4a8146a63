// One view written into one file in one format: an ExportStrom into a file that replaces its
// target only when complete (engine/atomic_file.h). A failure, out of memory included, is kept
// with its reason instead of thrown; what comes after it is ignored, and the target stays as it
// was.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "export/export_format.h"
#include "export/export_stream.h"
#include "export/writers.h"
#include "files/atomic_file.h"

namespace auswerten {

// In a catch block: the reason of the failure that came as the exception being handled
// (SPEICHER_FEHLT for out of memory), kept beside a writer's flag instead of thrown on.
std::string AusnahmeGrund();

class ExportDatei {
 public:
  // Memo_.zeilen is not read: the lines come through Schreiben. `titel` is the file-name part the
  // HTML and RTF documents carry; an RTF body that waits for its colour table waits in a file in
  // the folder `ablage` (ExportStrom).
  ExportDatei(ExportFormat art, const ExportQuelle& Memo_, const std::string& DateiName_, const std::string& titel,
              const std::string& ablage, std::size_t umfang = 0);
  ExportDatei(const ExportDatei&) = delete;
  ExportDatei& operator=(const ExportDatei&) = delete;
  // Without Einsetzen nothing of the file stays.
  ~ExportDatei();

  // Whole lines, each followed by its LF (ExportStrom::Schreiben).
  void Schreiben(std::string_view zeilen);
  // Ends the document and the file's content; the file starts going to disk, so several files
  // ended before their Einsetzen wait for the disk together.
  void Beenden();
  // Puts the file in place once it is on disk; false and the reason (the system's, or
  // SPEICHER_FEHLT) of the first failure. Ends the file first if that was not done.
  bool Einsetzen(std::string* Grund = nullptr);
  bool Ok() const { return grund_.empty() && !(datei_ && datei_->Fehlgeschlagen()); }

 private:
  void Fehlschlag();

  std::unique_ptr<AtomareDatei> datei_;
  std::unique_ptr<ExportStrom> strom_;
  std::string grund_;
};

}  // namespace auswerten
