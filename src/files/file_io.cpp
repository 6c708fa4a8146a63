#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "files/stop_signals.h"

namespace auswerten {

namespace {

// Opens a file for reading into `fd`: a regular file, a FIFO or a terminal.
Ergebnis ZumLesenOeffnen(const std::string& pfad, struct stat& st, int& fd) {
  fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Ergebnis::Systemfehler(errno);
  Ergebnis offen;
  if (::fstat(fd, &st) != 0) {
    offen = Ergebnis::Systemfehler(errno);
  } else if (S_ISDIR(st.st_mode)) {
    offen = Ergebnis::Systemfehler(EISDIR);
  } else if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode) && !(S_ISCHR(st.st_mode) && ::isatty(fd))) {
    offen = Ergebnis::Fehler("das ist ein Ger\xC3\xA4t, keine Datei");
  }
  if (!offen) {
    ::close(fd);
    fd = -1;
  }
  return offen;
}

// Reads `fd` to its end: for every read the room platz(offen) gives, reported to gelesen(bytes);
// bisher() is what was read. While the check is open (`offen`) the room ends at ANFANG_BYTES,
// where the check sees the first bytes. A reason when a read fails or the
// check refuses; out of memory is thrown on.
template <class Platz, class Gelesen, class Bisher>
Ergebnis AusLesen(int fd, const AnfangPruefung& pruefung, Platz&& platz, Gelesen&& gelesen, Bisher&& bisher) {
  bool offen = static_cast<bool>(pruefung);
  for (;;) {
    auto [ziel, raum] = platz(offen);
    if (offen) raum = std::min(raum, ANFANG_BYTES - bisher().size());
    const ssize_t n = ::read(fd, ziel, raum);
    if (n == 0) break;
    if (n < 0) {
      // A stop signal ends a read that waits for a pipe's writer.
      if (errno == EINTR && StopSignal() == 0) continue;
      return Ergebnis::Systemfehler(errno);
    }
    gelesen(static_cast<std::size_t>(n));
    if (offen && bisher().size() >= ANFANG_BYTES) {
      offen = false;
      if (Ergebnis weiter = pruefung(bisher()); !weiter) return weiter;
    }
  }
  if (offen) return pruefung(bisher());
  return {};
}

// Opens the file at `pfad` and gives it to lesen(fd, size), which reads it.
template <class Lesen>
Ergebnis AllesLesen(const std::string& pfad, Lesen&& lesen) {
  struct stat st {};
  int fd = -1;
  if (Ergebnis offen = ZumLesenOeffnen(pfad, st, fd); !offen) return offen;
  Ergebnis gelesen;
  try {
    gelesen = lesen(fd, st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : std::size_t{0});
  } catch (...) {
    ::close(fd);  // out of memory: the caller says so
    throw;
  }
  ::close(fd);
  return gelesen;
}

// AusLesen into a string, through a buffer of its own.
Ergebnis InTextLesen(int fd, std::size_t groesse, std::string& inhalt, const AnfangPruefung& pruefung) {
  char puffer[1 << 16];
  inhalt.clear();
  return AusLesen(
      fd, pruefung,
      [&](bool offen) {
        if (!offen && inhalt.capacity() < groesse) inhalt.reserve(groesse);
        return std::pair<char*, std::size_t>(puffer, sizeof puffer);
      },
      [&](std::size_t n) { inhalt.append(puffer, n); }, [&] { return std::string_view(inhalt); });
}

}  // namespace

Ergebnis DateiLesen(const std::string& pfad, std::string& inhalt, const AnfangPruefung& pruefung) {
  return AllesLesen(pfad, [&](int fd, std::size_t groesse) { return InTextLesen(fd, groesse, inhalt, pruefung); });
}

Ergebnis DeskriptorLesen(int fd, std::string& inhalt, const AnfangPruefung& pruefung) {
  return InTextLesen(fd, 0, inhalt, pruefung);
}

Ergebnis DateiLesen(const std::string& pfad, GrossPuffer& inhalt, std::size_t& groesse,
                    const AnfangPruefung& pruefung) {
  // Straight into the buffer; one byte more than the size shows the end without another read.
  // While the check is open only its bytes get room.
  return AllesLesen(pfad, [&](int fd, std::size_t dateiGroesse) {
    groesse = 0;
    return AusLesen(
        fd, pruefung,
        [&](bool offen) {
          std::size_t platz = offen ? ANFANG_BYTES + 1 : dateiGroesse + 1;
          if (groesse >= inhalt.Kapazitaet()) platz = std::max(platz, groesse + (std::size_t{1} << 16));
          inhalt.Platz(platz, groesse);
          return std::pair<char*, std::size_t>(inhalt.Daten() + groesse, inhalt.Kapazitaet() - groesse);
        },
        [&](std::size_t n) { groesse += n; }, [&] { return std::string_view(inhalt.Daten(), groesse); });
  });
}

}  // namespace auswerten
