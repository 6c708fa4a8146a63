// The body of a document that waits for its header (RTF's colour table lists the colours the body
// uses): a plain file in a folder the caller names, its own temporary place, so a large body needs
// no memory and no system temporary folder. The file loses its name right after it is made, so
// nothing of it stays behind, whatever happens to the process. POSIX.
#pragma once

#include <string>
#include <string_view>

#include "text/text_sink.h"

namespace auswerten {

class RumpfAblage {
 public:
  // Makes nothing yet: the file comes with the first bytes.
  explicit RumpfAblage(std::string ordner) : ordner_(std::move(ordner)) {}
  RumpfAblage(const RumpfAblage&) = delete;
  RumpfAblage& operator=(const RumpfAblage&) = delete;
  ~RumpfAblage();

  // Failures throw std::runtime_error with "Zwischendatei "<path>": <the system's reason>".
  void Schreiben(std::string_view text);
  // Everything written, in order, into `ziel`; `stueck` bytes at a time.
  void Weitergeben(TextSenke& ziel, std::size_t stueck);

 private:
  [[noreturn]] void Fehlschlag(int fehler) const;

  std::string ordner_;
  std::string pfad_;
  int fd_ = -1;
};

}  // namespace auswerten
