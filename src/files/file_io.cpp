#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace auswerten {

namespace {

void Grund(std::string* fehler, const std::string& was, int err) {
  if (fehler) *fehler = was + ": " + std::strerror(err);
}

// Opens a file for reading, a folder refused; -1 and the reason when that fails.
int ZumLesenOeffnen(const std::string& pfad, struct stat& st, std::string* fehler) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Grund(fehler, pfad, errno);
    return -1;
  }
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Grund(fehler, pfad, EISDIR);
    return -1;
  }
  return fd;
}

// Reads a whole file: anfang(size) once, then for every read the room platz() gives, reported to
// gelesen(bytes). A reason when the file cannot be opened or read; out of memory is thrown on.
template <class Anfang, class Platz, class Gelesen>
bool AllesLesen(const std::string& pfad, std::string* fehler, Anfang&& anfang, Platz&& platz, Gelesen&& gelesen) {
  struct stat st {};
  const int fd = ZumLesenOeffnen(pfad, st, fehler);
  if (fd < 0) return false;
  try {
    anfang(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : std::size_t{0});
    for (;;) {
      const auto [ziel, raum] = platz();
      const ssize_t n = ::read(fd, ziel, raum);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        Grund(fehler, pfad, err);
        return false;
      }
      gelesen(static_cast<std::size_t>(n));
    }
  } catch (...) {
    ::close(fd);  // out of memory: the caller says so
    throw;
  }
  ::close(fd);
  return true;
}

}  // namespace

bool DateiLesen(const std::string& pfad, std::string& inhalt, std::string* fehler) {
  char puffer[1 << 16];
  return AllesLesen(
      pfad, fehler,
      [&](std::size_t groesse) {
        inhalt.clear();
        inhalt.reserve(groesse);
      },
      [&] { return std::pair<char*, std::size_t>(puffer, sizeof puffer); },
      [&](std::size_t n) { inhalt.append(puffer, n); });
}

bool DateiLesen(const std::string& pfad, GrossPuffer& inhalt, std::size_t& groesse, std::string* fehler) {
  // Straight into the buffer; one byte more than the size shows the end without another read.
  std::size_t platz = 0;
  return AllesLesen(
      pfad, fehler,
      [&](std::size_t dateiGroesse) {
        groesse = 0;
        platz = dateiGroesse > 0 ? dateiGroesse + 1 : std::size_t{1} << 16;
      },
      [&] {
        if (groesse == inhalt.Kapazitaet()) platz = groesse + (std::size_t{1} << 16);
        inhalt.Platz(platz, groesse);
        return std::pair<char*, std::size_t>(inhalt.Daten() + groesse, inhalt.Kapazitaet() - groesse);
      },
      [&](std::size_t n) { groesse += n; });
}

}  // namespace auswerten
