/*
 * Pushes the text through stdio and flushes at once, so a write error shows in this call.
 */
#include "files/standard_output.h"

#include <cerrno>
#include <cstdio>

namespace auswerten {

Ergebnis StandardAusgabe(std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 &&
      !std::ferror(stdout))
    return {};
  return Ergebnis::Systemfehler(errno);
}

}  // namespace auswerten
