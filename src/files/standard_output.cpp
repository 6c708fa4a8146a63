#include "files/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace auswerten {

bool StandardAusgabe(std::string_view text, std::string& grund) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 &&
      !std::ferror(stdout))
    return true;
  grund = std::strerror(errno != 0 ? errno : EIO);
  return false;
}

}  // namespace auswerten
