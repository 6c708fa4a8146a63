// Writing the views of a run into the output folder, as the "alles nach ..." commands do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/export_set.h"
#include "engine/line_list.h"

namespace auswerten {

struct Ansichten;
struct Arbeitslisten;

// The editor's lines as the GUI would hand them to a writer: a list holding exactly one empty line
// reads as an empty editor, because an editor cannot tell the two apart.
const ZeilenListe& WieEditor(const ZeilenListe& liste);

// The files of a run form one set (export_set.h): nothing in the output folder changes before
// Abschliessen, and a failure leaves it as it was.
class CliAusgabe {
 public:
  // `kennung` names the kind of printout ("[Modul]"): its letter starts the file names. `eingabe` is
  // the input file, named in messages.
  CliAusgabe(std::string ordner, std::string kennung, std::string eingabe);

  // Every page with an editor, in page order, in one format ("txt", "html", "rtf").
  bool SeitenSchreiben(const std::string& format, const ZeilenListe& QuellMemo, const Ansichten& ansichten);
  // The six working lists of the block splitting, with the text writer.
  bool ArbeitslistenSchreiben(const Arbeitslisten& listen);
  // Moves the files written into place.
  bool Abschliessen();

  // The files in the output folder, after Abschliessen.
  const std::vector<std::string>& Geschrieben() const { return geschrieben_; }
  const std::string& Fehler() const { return fehler_; }

 private:
  bool Schreiben(const std::string& format, const std::string& name, const ZeilenListe& zeilen);
  void Melden(std::string meldung, bool unveraendert);

  std::string ordner_;
  std::string kennung_;
  std::string eingabe_;
  ExportSatz satz_;
  std::vector<std::string> dateien_;
  std::vector<std::string> geschrieben_;
  std::string fehler_;
};

}  // namespace auswerten
