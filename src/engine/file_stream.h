// A file written piece by piece and put in place only when complete: the pieces go through a
// large buffer into a temporary file beside the target (file_io.h: links and permissions kept,
// flushed to disk), which Abschliessen renames over it. A large file goes to disk while it is being
// written, so the flush at the end has little left to wait for. A failure never leaves a half-written
// file, and the target keeps its old content.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/file_io.h"
#include "engine/large_buffer.h"
#include "engine/text_sink.h"

namespace auswerten {

class AtomareDatei final : public TextSenke {
 public:
  explicit AtomareDatei(const std::string& pfad);
  AtomareDatei(const AtomareDatei&) = delete;
  AtomareDatei& operator=(const AtomareDatei&) = delete;

  // After a failure the rest is ignored; Abschliessen reports it.
  void Schreiben(std::string_view text) override;
  // Writes what is buffered and lets the system start putting all of the file on disk, without
  // waiting: several files finished this way before their Abschliessen wait together.
  void Fertig();
  // Writes what is left, flushes, closes and renames; false and the system's reason (the caller
  // names the file) when any step failed. Without it the temporary file is removed.
  bool Abschliessen(std::string* fehler = nullptr);
  // Whether a step failed already (Abschliessen then reports it).
  bool Fehlgeschlagen() const { return !grund_.empty(); }

 private:
  bool Leeren();
  void Anstossen(std::size_t ab);

  ErsatzDatei datei_;
  bool offen_ = false;
  std::string grund_;   // reason of the first failure
  GrossPuffer puffer_;  // its own mapping: one fault fills it, not one per page
  std::size_t belegt_ = 0;
  std::size_t geschrieben_ = 0;  // bytes handed to the system
  std::size_t angestossen_ = 0;  // of those, the ones it was asked to put on disk
};

}  // namespace auswerten
