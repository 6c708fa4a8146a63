// The files of one run of the batch tool as one set: each is written into a hidden folder inside
// the output folder first, and the set is moved into place only when every file is complete. A
// failed, stopped or killed run leaves the previous set whole; two runs into one folder never mix
// their files.
//
// Moving the set: every target is checked first (a regular file, a link to one, or nothing yet; a
// character device or FIFO is written in place; anything else, or a write-protected file, stops the
// move before anything changed). A journal in the hidden folder names every target, the file that
// replaces it and a hard link that keeps its old content; then the files are renamed one by one.
// A failure puts every old file back. The hidden folder is locked while its run lives: a later run
// into the same folder removes the hidden folders of dead runs, putting a half-moved set back (a
// set whose every file had moved stays). A stop signal once the set is in place changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/result.h"

namespace auswerten {

class ExportSatz {
 public:
  // `ordner` ends with "/".
  explicit ExportSatz(std::string ordner) : ordner_(std::move(ordner)) {}
  ExportSatz(const ExportSatz&) = delete;
  ExportSatz& operator=(const ExportSatz&) = delete;
  // Verwerfen, unless the set was moved.
  ~ExportSatz();

  // Makes and locks the hidden folder the writers write into, after the hidden folders of dead
  // runs are gone; a later call finds it made. The system's reason when it cannot be made.
  Ergebnis ZwischenordnerAnlegen();
  // The hidden folder (ends with "/"); empty until it is made.
  const std::string& Zwischenordner() const { return zwischen_; }
  // Adds the file written into the hidden folder as `zwischen` to the set, as `name` in the
  // output folder.
  void Hinzufuegen(const std::string& zwischen, const std::string& name) { dateien_.push_back({zwischen, name}); }

  // Moves every file of the set over its namesake in the output folder (through a symbolic link to
  // where it points; an existing file's owner, group and permissions kept). The output folder is
  // locked meanwhile, so a second run moves its set before or after, never in between. On failure
  // the reason (SCHREIBGESCHUETZT for a write-protected file), `datei` names the file it concerns
  // (a file of the set, or the journal or note in the hidden folder; empty when the move was
  // stopped), and `unveraendert` says whether every old file is back.
  Ergebnis Uebernehmen(std::string& datei, bool& unveraendert);

  // Drops the hidden folder and everything in it.
  void Verwerfen();

 private:
  class Umzug;  // one move of the set, phase by phase

  std::string ordner_;
  std::string zwischen_;
  std::string kennung_;    // the random part of the hidden folder's name
  int sperre_ = -1;        // the hidden folder, locked while this run lives
  bool behalten_ = false;  // old files could not all be put back: the next run tries again
  struct Datei {
    std::string zwischen;
    std::string name;
  };
  std::vector<Datei> dateien_;
};

// Removes the hidden folders of dead runs in `ordner` (ends with "/"), putting back the old files of
// a set that was being moved. Folders of live runs and of other users stay.
void VerwaisteSaetzeAufraeumen(const std::string& ordner);

// For tests only: where they stop the process or make a step fail. Null in the programs.
namespace satz_probe {
enum class Schritt { Geprueft, Vorbereitet, Umbenannt, Uebernommen };
// Called after each step; `nummer` counts the renames.
extern void (*BeiSchritt)(Schritt schritt, std::size_t nummer);
// Called before the rename of file `nummer`: an errno value makes it fail with that reason.
extern int (*UmbenennenFehler)(std::size_t nummer);
}  // namespace satz_probe

}  // namespace auswerten
