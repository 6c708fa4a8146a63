#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace auswerten {

namespace {

void Grund(std::string* fehler, const std::string& was, int err) {
  if (fehler) *fehler = was + ": " + std::strerror(err);
}

}  // namespace

bool DateiLesen(const std::string& pfad, std::string& inhalt, std::string* fehler) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Grund(fehler, pfad, errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Grund(fehler, pfad, EISDIR);
    return false;
  }
  inhalt.clear();
  if (st.st_size > 0) inhalt.reserve(static_cast<std::size_t>(st.st_size));
  char puffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      Grund(fehler, pfad, err);
      return false;
    }
    inhalt.append(puffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

bool DateiAtomarSchreiben(const std::string& pfad, std::string_view inhalt, std::string* fehler) {
  std::string temp = pfad + ".tmpXXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Grund(fehler, pfad, errno);
    return false;
  }
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      Grund(fehler, pfad, err);
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  // mkstemp creates the file 0600; give it the usual permissions of a new document.
  const mode_t maske = ::umask(0);
  ::umask(maske);
  ::fchmod(fd, 0666 & ~maske);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    Grund(fehler, pfad, err);
    return false;
  }
  if (::rename(temp.c_str(), pfad.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    Grund(fehler, pfad, err);
    return false;
  }
  return true;
}

}  // namespace auswerten
