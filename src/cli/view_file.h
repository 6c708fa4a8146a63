// One view's file in one format inside the batch tool's hidden folder: a plain file written
// directly (the hidden folder is the temporary), its document written piece by piece as the run
// gives the lines. A failure, out of memory included, is kept with its reason instead of thrown;
// the pieces after it are ignored.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "export/export_format.h"
#include "export/export_stream.h"
#include "export/writers.h"
#include "files/plain_file.h"

namespace auswerten {

class AnsichtsDatei {
 public:
  // `quelle.zeilen` is not read: the lines come through Schreiben. `titel` is the file-name part
  // HTML and RTF documents carry; an RTF body that waits for its colour table waits in a file in
  // the folder `ablage`.
  AnsichtsDatei(ExportFormat art, const ExportQuelle& quelle, const std::string& pfad, const std::string& titel,
                const std::string& ablage);
  AnsichtsDatei(const AnsichtsDatei&) = delete;
  AnsichtsDatei& operator=(const AnsichtsDatei&) = delete;
  ~AnsichtsDatei();

  // Whole lines, each followed by its LF.
  void Schreiben(std::string_view text);
  // Ends the document. The file starts
  // going to disk: several documents ended before their files' Beenden wait for the disk together.
  void DokumentBeenden();
  // Ends the file (the document too, if that is not done): flushed to disk and closed. False and
  // the reason (the system's, or SPEICHER_FEHLT) of the first failure.
  bool Beenden(std::string* grund = nullptr);
  bool Ok() const { return grund_.empty() && !datei_.Fehlgeschlagen(); }

 private:
  void Fehlschlag();

  DirekteDatei datei_;
  std::unique_ptr<ExportStrom> strom_;
  std::string grund_;
};

}  // namespace auswerten
