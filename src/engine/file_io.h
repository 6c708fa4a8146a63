// Whole-file reading and atomic writing with a readable reason on failure.
#pragma once

#include <string>
#include <string_view>

namespace auswerten {

// `fehler` gets the path and the system's reason.
bool DateiLesen(const std::string& pfad, std::string& inhalt, std::string* fehler = nullptr);

// Writes to a temporary file beside the target, flushes it to disk and renames it over the target,
// so a failure never leaves a half-written file. A symbolic link at `pfad` stays a link: the file
// it points to is replaced. An existing file keeps its permissions. `fehler` gets the system's
// reason (the caller names the file).
bool DateiAtomarSchreiben(const std::string& pfad, std::string_view inhalt, std::string* fehler = nullptr);

// The file that writing to `pfad` replaces: `pfad` itself, or where the symbolic links at `pfad`
// lead (the last one may point to a file that does not exist yet).
std::string SchreibZiel(const std::string& pfad);

// A temporary file beside `ziel` that will replace it: created with the permissions `ziel` has (or
// those of a new file), to be filled through Fd() and moved over `ziel` by Ersetzen(). Removed
// again when it is dropped without that.
class ErsatzDatei {
 public:
  ErsatzDatei() = default;
  ErsatzDatei(const ErsatzDatei&) = delete;
  ErsatzDatei& operator=(const ErsatzDatei&) = delete;
  ErsatzDatei(ErsatzDatei&& andere) noexcept;
  ErsatzDatei& operator=(ErsatzDatei&& andere) noexcept;
  ~ErsatzDatei();

  bool Anlegen(const std::string& ziel, std::string* fehler);
  int Fd() const { return fd_; }
  bool Schreiben(std::string_view inhalt, std::string* fehler);
  // Takes a finished and flushed file as the content instead: moved in when it lies on the same
  // file system, copied otherwise. The permissions stay those given at Anlegen.
  bool InhaltAus(const std::string& fertig, std::string* fehler);
  // Flushes the content to disk and closes the file; the rename can follow later.
  bool Abschliessen(std::string* fehler);
  // Renames the finished file over the target.
  bool Ersetzen(std::string* fehler);
  const std::string& Ziel() const { return ziel_; }
  const std::string& Pfad() const { return temp_; }

 private:
  void Verwerfen();

  std::string ziel_;
  std::string temp_;
  int fd_ = -1;
};

// The folder a path names a file in ("." for a bare name).
std::string OrdnerVon(const std::string& pfad);

// Flushes the entries of a folder (renames in it) to disk; failures are ignored, the data is safe.
void OrdnerSichern(const std::string& ordner);

}  // namespace auswerten
