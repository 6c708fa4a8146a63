// What a Start leaves for the window, apart from the widgets that show it: the kind of printout the
// run found, which HW_Panel shows and the export file names begin with, and the run's views until
// the editors, the jumps and the check marks have taken them.
#pragma once

#include <optional>
#include <string>

#include "engine/header_analysis.h"
#include "engine/views.h"

namespace auswerten::app {

class LaufErgebnis {
 public:
  // Empty views for the next run; the window puts the views kept over runs in.
  Ansichten& Neu();
  // The run went through: its kind of printout is the one shown and named from now on. A run that
  // failed or was cancelled leaves the kind of the one before.
  void KennungUebernehmen() { druckart_ = ansichten_.druckart; }
  // The views are in their widgets (or dropped): their memory goes, the kind stays.
  void Freigeben() { Neu(); }

  // The caption of HW_Panel: "." until a run went through, then "[Objekt]", "[Modul]" or
  // "[keine Kennung]".
  std::string Kennung() const;

 private:
  Ansichten ansichten_;
  std::optional<Druckart> druckart_;
};

}  // namespace auswerten::app
