// A file written straight into its place, piece by piece through a large buffer: for files in a
// folder of their own that nobody looks at until they are complete (the batch tool's hidden
// folder), and as the writing part of an atomic file. A large file goes to disk while it is being
// written, so ending it has little left to wait for. POSIX.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/target_file.h"
#include "text/large_buffer.h"
#include "text/result.h"

namespace auswerten {

class DirekteDatei final : public Zieldatei {
 public:
  // Creates the file anew (an existing one is truncated) with the permissions of a new document.
  explicit DirekteDatei(const std::string& pfad);
  // Writes into a descriptor opened elsewhere; the file closes it.
  explicit DirekteDatei(int fd);
  DirekteDatei(const DirekteDatei&) = delete;
  DirekteDatei& operator=(const DirekteDatei&) = delete;
  // Closes without flushing what is buffered.
  ~DirekteDatei() override;

  void Schreiben(std::string_view text) override;
  // Writes what is buffered, then asks the system to put all of the file on disk.
  void Anstossen() override;
  // Writes what is left, flushes the file to disk (a regular file) and closes it; the system's
  // reason when any step failed.
  Ergebnis Beenden() override;
  // The file stands in its place from the start: Beenden.
  Ergebnis Einsetzen() override { return Beenden(); }
  bool Fehlgeschlagen() const override { return !grund_.empty(); }
  const std::string& Grund() const { return grund_; }

 private:
  void Fehlschlag(int err);
  // Hands what is buffered to the system.
  bool Wegschreiben();
  bool Roh(std::string_view text);
  void AufPlatte(std::size_t ab);

  int fd_ = -1;
  bool regulaer_ = true;  // a device or FIFO is neither flushed nor asked to write ahead
  std::string grund_;     // reason of the first failure
  GrossPuffer puffer_;    // its own mapping: one fault fills it, not one per page
  std::size_t belegt_ = 0;
  std::size_t geschrieben_ = 0;  // bytes handed to the system
  std::size_t angestossen_ = 0;  // of those, the ones it was asked to put on disk
};

}  // namespace auswerten
