// One view written into one file in one format: an ExportStrom into a file target
// (files/target_file.h). The target decides where the bytes go: the window's exports replace their
// files only when complete (AtomareDatei), the batch tool writes into its hidden folder directly
// (DirekteDatei). A failure, out of memory included, is kept with its reason instead of thrown;
// what comes after it is ignored, and nothing of the file stays outside a hidden folder.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "export/export_format.h"
#include "export/export_stream.h"
#include "export/writers.h"
#include "files/target_file.h"
#include "text/result.h"

namespace auswerten {

// In a catch block: the reason of the failure that came as the exception being handled
// (SPEICHER_FEHLT for out of memory), kept beside a writer's flag instead of thrown on.
std::string AusnahmeGrund();

class ExportDatei {
 public:
  // Memo_.zeilen is not read: the lines come through Schreiben. `titel` is the file-name part the
  // HTML and RTF documents carry; an RTF body that waits for its colour table waits in a file in
  // the folder `ablage` (ExportStrom). `umfang` is the expected size of the text, if known.
  ExportDatei(ExportFormat art, const ExportQuelle& Memo_, std::unique_ptr<Zieldatei> ziel, const std::string& titel,
              const std::string& ablage, std::size_t umfang = 0);
  ExportDatei(const ExportDatei&) = delete;
  ExportDatei& operator=(const ExportDatei&) = delete;
  // Without Einsetzen the target keeps nothing of the file (Zieldatei).
  ~ExportDatei();

  // Whole lines, each followed by its LF (ExportStrom::Schreiben).
  void Schreiben(std::string_view zeilen);
  // Ends the document; the file starts going to disk, so several files ended before their
  // Einsetzen wait for the disk together.
  void Beenden();
  // Ends the document if that was not done, then the file: on disk and in its place. The reason
  // (the system's, or SPEICHER_FEHLT) of the first failure.
  Ergebnis Einsetzen();
  bool Ok() const { return grund_.empty() && !(ziel_ && ziel_->Fehlgeschlagen()); }

 private:
  void Fehlschlag();

  std::unique_ptr<Zieldatei> ziel_;
  std::unique_ptr<ExportStrom> strom_;
  std::string grund_;
};

}  // namespace auswerten
