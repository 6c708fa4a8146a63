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
#include "text/text_sink.h"

namespace auswerten {

class AtomareDatei final : public TextSenke {
 public:
  explicit AtomareDatei(const std::string& pfad);
  AtomareDatei(const AtomareDatei&) = delete;
  AtomareDatei& operator=(const AtomareDatei&) = delete;
  // Verwerfen, unless the file was put in place.
  ~AtomareDatei() override;

  // After a failure the rest is ignored; Beenden and Einsetzen report it.
  void Schreiben(std::string_view text) override;
  // Lets the system start putting the file on disk without waiting (plain_file.h).
  void Anstossen();
  // Ends the content: written, flushed to disk, closed.
  bool Beenden(std::string* fehler = nullptr);
  // Ends the content if that is not done yet and renames the file over its target. False and the
  // reason of the first failure (the caller names the file); the temporary is gone then.
  bool Einsetzen(std::string* fehler = nullptr);
  // Drops the temporary file.
  void Verwerfen();
  // Whether a step failed already (Beenden and Einsetzen then report it).
  bool Fehlgeschlagen() const { return !grund_.empty() || (datei_ && datei_->Fehlgeschlagen()); }

 private:
  bool Melden(std::string* fehler);

  std::string ziel_;  // the file replaced, after following links
  std::string temp_;  // empty when writing in place
  std::unique_ptr<DirekteDatei> datei_;
  std::string grund_;
  bool beendet_ = false;
};

}  // namespace auswerten
