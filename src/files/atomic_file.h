// A file written piece by piece and put in place only when complete: the pieces go into a
// temporary file beside the file it replaces (where a symbolic link points, so the link stays a
// link), which Einsetzen renames over it. The temporary gets the owner, group and permissions the
// old file had, as far as the user may keep them. A failure never leaves a half-written file, and
// the old file keeps its content. A character device or FIFO is written in place instead, as a
// shell's ">" does (a FIFO without a reader is an error, not a wait); a folder, socket, block
// device or write-protected file is refused (write_target.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "files/plain_file.h"
#include "files/target_file.h"
#include "text/result.h"

namespace auswerten {

class AtomareDatei final : public Zieldatei {
 public:
  explicit AtomareDatei(const std::string& pfad);
  AtomareDatei(const AtomareDatei&) = delete;
  AtomareDatei& operator=(const AtomareDatei&) = delete;
  // Verwerfen, unless the file was put in place.
  ~AtomareDatei() override;

  void Schreiben(std::string_view text) override;
  void Anstossen() override;
  // After a failure the temporary is gone.
  Ergebnis Beenden() override;
  // Renames the file over its target; after a failure the temporary is gone.
  Ergebnis Einsetzen() override;
  // Drops the temporary file.
  void Verwerfen();
  bool Fehlgeschlagen() const override { return !grund_.empty() || (datei_ && datei_->Fehlgeschlagen()); }

 private:
  Ergebnis Melden();

  std::string ziel_;  // the file replaced, after following links
  std::string temp_;  // empty when writing in place
  std::unique_ptr<DirekteDatei> datei_;
  std::string grund_;
  bool beendet_ = false;
};

}  // namespace auswerten
