#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

namespace auswerten {

namespace {

// Opens a file for reading into `fd`, a folder refused.
Ergebnis ZumLesenOeffnen(const std::string& pfad, struct stat& st, int& fd) {
  fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Ergebnis::Systemfehler(errno);
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    fd = -1;
    return Ergebnis::Systemfehler(EISDIR);
  }
  return {};
}

// Reads a whole file: anfang(size) once, then for every read the room platz() gives, reported to
// gelesen(bytes). A reason when the file cannot be opened or read; out of memory is thrown on.
template <class Anfang, class Platz, class Gelesen>
Ergebnis AllesLesen(const std::string& pfad, Anfang&& anfang, Platz&& platz, Gelesen&& gelesen) {
  struct stat st {};
  int fd = -1;
  if (Ergebnis offen = ZumLesenOeffnen(pfad, st, fd); !offen) return offen;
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
        return Ergebnis::Systemfehler(err);
      }
      gelesen(static_cast<std::size_t>(n));
    }
  } catch (...) {
    ::close(fd);  // out of memory: the caller says so
    throw;
  }
  ::close(fd);
  return {};
}

}  // namespace

Ergebnis DateiLesen(const std::string& pfad, std::string& inhalt) {
  char puffer[1 << 16];
  return AllesLesen(
      pfad,
      [&](std::size_t groesse) {
        inhalt.clear();
        inhalt.reserve(groesse);
      },
      [&] { return std::pair<char*, std::size_t>(puffer, sizeof puffer); },
      [&](std::size_t n) { inhalt.append(puffer, n); });
}

Ergebnis DateiLesen(const std::string& pfad, GrossPuffer& inhalt, std::size_t& groesse) {
  // Straight into the buffer; one byte more than the size shows the end without another read.
  std::size_t platz = 0;
  return AllesLesen(
      pfad,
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
