// A file the export writer (export/export_file.h) writes a document into. The writer does not know
// which kind it has: a plain file written straight into its place (plain_file.h), or an atomic file
// that replaces its target only when complete (atomic_file.h).
#pragma once

#include <string_view>

#include "text/result.h"
#include "text/text_sink.h"

namespace auswerten {

class Zieldatei : public TextSenke {
 public:
  // After a failure the rest is ignored; Beenden and Einsetzen report it.
  void Schreiben(std::string_view text) override = 0;
  // Lets the system start putting the file on disk without waiting: several files pushed this way
  // before their Beenden wait for the disk together.
  virtual void Anstossen() = 0;
  // Ends the content: written, flushed to disk, closed. The reason of the first failure.
  virtual Ergebnis Beenden() = 0;
  // Ends the content if that is not done yet and puts the file in its place.
  virtual Ergebnis Einsetzen() = 0;
  // Whether a step failed already (Beenden and Einsetzen then report it).
  virtual bool Fehlgeschlagen() const = 0;
};

}  // namespace auswerten
