// Writing the views of a run into the output folder, as the "alles nach ..." commands do.
//
// The views are written while the run produces them: whatever the run has finished of a view goes
// into its files and leaves memory, so a run over a large printout holds little more than the
// printout itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/finished_lines.h"
#include "engine/views.h"
#include "export/export_format.h"
#include "files/export_set.h"
#include "highlight/highlighter.h"
#include "text/line_list.h"
#include "text/result.h"

namespace auswerten {

struct Ansichten;
struct Arbeitslisten;

// The files of a run form one set (export_set.h): nothing in the output folder changes before
// Uebernehmen, and a failure leaves it as it was. The run hands it the final lines of its views
// now and then, once a few MiB of them are finished.
class CliAusgabe final : public FertigeZeilenSenke {
 public:
  // Every page with an editor is written in each of the formats. `eingabe` is the input file,
  // named in messages.
  CliAusgabe(std::string ordner, std::vector<ExportFormat> formate, std::string eingabe);
  ~CliAusgabe() override;

  // Opens the files of every page and writes the source view into them; false when that failed
  // (SeitenBeenden reports it: it knows the names of the files). The views get room for what
  // waits for the files, so they do not grow piece by piece.
  bool Beginnen(const ZeilenListe& QuellMemo, Ansichten& ansichten);
  // Writes final lines of the view into its files. False once a file has failed (the run stops then).
  bool Annehmen(Ansicht ansicht, std::string_view zeilen) override;
  // The rest of every view, then each file ended, format by format in page order. `kennung` names
  // the kind of printout ("[Modul]"): its letter starts the file names.
  bool SeitenBeenden(Ansichten& ansichten, const std::string& kennung);
  // The six working lists of the block splitting, with the text writer.
  bool ArbeitslistenSchreiben(const Arbeitslisten& listen);
  // A list of its own as a page's files, in every format, without a run (the comparison's report):
  // `<K>_<name>.<EXT>`, K from the printout QuellMemo, looking as the view `aussehen` looks,
  // coloured by `farben` where given.
  bool ListeSchreiben(std::string_view name, Ansicht aussehen, const ZeilenListe& liste, const ZeilenListe& QuellMemo,
                      const highlight::SynAnySyn* farben = nullptr);
  // Moves the files written into place, as one set.
  bool Uebernehmen();

  // The files in the output folder, after Uebernehmen.
  const std::vector<std::string>& Geschrieben() const { return geschrieben_; }
  const std::string& Fehler() const { return fehler_; }

 private:
  struct Datei;
  // Names a file in a message by its place in the output folder.
  std::string Ziel(ExportFormat art, const std::string& name) const;
  void Melden(std::string meldung, bool unveraendert);
  // The output folder as messages name it.
  std::string AusgabeOrdner() const;
  // The message when the hidden folder cannot be made: it names the output folder.
  std::string ZwischenordnerFehler(const Ergebnis& fehler) const;
  void Fehlschlag(ExportFormat art, std::string_view name, const Ergebnis& fehler);
  // The hidden folder, made if need be; false, with the message, when it cannot be.
  bool ZwischenordnerBereit();
  // One list as one file of the set, written directly into the hidden folder.
  bool ListenDatei(ExportFormat art, std::string_view name, const ExportQuelle& quelle, const ZeilenListe& liste);

  std::string ordner_;
  std::vector<ExportFormat> formate_;
  std::string eingabe_;
  std::string kennung_;
  ExportSatz satz_;
  std::vector<std::unique_ptr<Datei>> seiten_;  // format by format, in page order
  std::vector<std::string> dateien_;
  std::vector<std::string> geschrieben_;
  std::string fehler_;
  Ergebnis zwischenordner_;  // whether the hidden folder could be made
};

}  // namespace auswerten
