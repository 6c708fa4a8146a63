/*
 * Reads whole files through one shared loop and replaces files by way of a temporary neighbour.
 * Both DateiLesen overloads give AllesLesen callbacks that supply room and count bytes, so
 * opening, retrying and error reasons live in one place. Writing runs Anlegen, then Schreiben or
 * InhaltAus, then Ersetzen; the object owns the descriptor and the temporary name until the
 * rename. Failing steps after creation call Verwerfen, which closes and deletes the temporary
 * file, so a new attempt has to start with Anlegen again.
 */
#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace auswerten {

namespace {

void Grund(std::string* fehler, const std::string& was, int err) {
  if (fehler) *fehler = was + ": " + std::strerror(err);
}

void NurGrund(std::string* fehler, int err) {
  if (fehler) *fehler = std::strerror(err);
}

// Opens a file for reading, a folder refused; -1 and the reason when that fails.
int ZumLesenOeffnen(const std::string& pfad, struct stat& st, std::string* fehler) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Grund(fehler, pfad, errno);
    return -1;
  }
  // Opening a folder read-only succeeds, so it has to be refused here. If fstat itself fails, the
  // zeroed st stands and the file is read as if its size were 0.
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
    // The size is only a hint for reserving room: a file may report 0 or grow meanwhile, so the
    // loop below runs until read returns 0.
    anfang(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : std::size_t{0});
    for (;;) {
      const auto [ziel, raum] = platz();
      const ssize_t n = ::read(fd, ziel, raum);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        // Saved first, because close may overwrite errno.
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

// "/a/b" gives "/a", "/a" gives "/", and "a" gives ".".
std::string OrdnerVon(const std::string& pfad) {
  const auto schraeg = pfad.rfind('/');
  if (schraeg == std::string::npos) return ".";
  return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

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
        // Once the buffer is full it must grow: a read into zero bytes of room returns 0 and would
        // pass for the end of the file, cutting the content short.
        if (groesse == inhalt.Kapazitaet()) platz = groesse + (std::size_t{1} << 16);
        inhalt.Platz(platz, groesse);
        return std::pair<char*, std::size_t>(inhalt.Daten() + groesse, inhalt.Kapazitaet() - groesse);
      },
      [&](std::size_t n) { groesse += n; });
}

std::string SchreibZiel(const std::string& pfad) {
  std::string p = pfad;
  // As many links as the system follows itself; a loop ends at the last one tried.
  for (int i = 0; i < 40; ++i) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    // The spare byte reveals truncation: a 5-byte link gets 6 bytes of room, and a result of 6
    // means the text may be longer, so the path reached so far is returned. A link reporting size
    // 0 gets 256 bytes.
    std::string ziel(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), ziel.data(), ziel.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= ziel.size()) return p;
    ziel.resize(static_cast<std::size_t>(n));
    // A relative link counts from the folder it lies in: "/a/b" pointing to "c" leads to "/a/c".
    p = ziel.front() == '/' ? ziel : OrdnerVon(p) + "/" + ziel;
  }
  return p;
}

ErsatzDatei::ErsatzDatei(ErsatzDatei&& andere) noexcept
    : ziel_(std::move(andere.ziel_)), temp_(std::move(andere.temp_)), fd_(std::exchange(andere.fd_, -1)) {
  // A moved-from string may still hold text; left in place, the old object's destructor could
  // delete the file that now belongs to this one.
  andere.temp_.clear();
}

ErsatzDatei& ErsatzDatei::operator=(ErsatzDatei&& andere) noexcept {
  if (this != &andere) {
    Verwerfen();
    ziel_ = std::move(andere.ziel_);
    temp_ = std::exchange(andere.temp_, std::string());
    fd_ = std::exchange(andere.fd_, -1);
  }
  return *this;
}

ErsatzDatei::~ErsatzDatei() { Verwerfen(); }

// Can be called repeatedly: both members are reset to "nothing held", and after a successful
// Ersetzen the name is already empty, so the replaced target stays.
void ErsatzDatei::Verwerfen() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool ErsatzDatei::Anlegen(const std::string& ziel, std::string* fehler) {
  Verwerfen();
  ziel_ = SchreibZiel(ziel);
  struct stat st {};
  const bool vorhanden = ::stat(ziel_.c_str(), &st) == 0;
  if (vorhanden && S_ISDIR(st.st_mode)) {
    NurGrund(fehler, EISDIR);
    return false;
  }
  // Same folder as the target, since rename cannot cross file systems. mkostemp fills in the X's
  // in place, and temp_ takes the name only once the file exists.
  std::string temp = ziel_ + ".tmpXXXXXX";
  fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) {
    NurGrund(fehler, errno);
    return false;
  }
  temp_ = std::move(temp);
  // mkstemp creates the file 0600: give it the target's permissions, or those of a new document.
  mode_t rechte = 0;
  if (vorhanden) {
    rechte = st.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file 0644.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    rechte = 0666 & ~maske;
  }
  if (::fchmod(fd_, rechte) != 0) {
    NurGrund(fehler, errno);
    Verwerfen();
    return false;
  }
  return true;
}

bool ErsatzDatei::Schreiben(std::string_view inhalt, std::string* fehler) {
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    // write may take fewer bytes than offered, so each round continues after those already
    // written.
    const ssize_t n = ::write(fd_, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      NurGrund(fehler, errno);
      Verwerfen();
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  return true;
}

// On success the descriptor is closed on either path, so only Ersetzen can follow, not Schreiben.
// The copying path leaves `fertig` where it is.
bool ErsatzDatei::InhaltAus(const std::string& fertig, std::string* fehler) {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    NurGrund(fehler, errno);
    Verwerfen();
    return false;
  }
  // The rename puts another file under the temporary name, so fd_ then refers to the replaced one
  // and the permissions read above must be set again by path.
  if (::rename(fertig.c_str(), temp_.c_str()) == 0) {
    ::close(std::exchange(fd_, -1));
    if (::chmod(temp_.c_str(), st.st_mode & 07777) == 0) return true;
    NurGrund(fehler, errno);
    Verwerfen();
    return false;
  }
  // Only a different file system leads to copying; other rename errors end the attempt.
  if (errno != EXDEV) {
    NurGrund(fehler, errno);
    Verwerfen();
    return false;
  }
  const int quelle = ::open(fertig.c_str(), O_RDONLY | O_CLOEXEC);
  if (quelle < 0) {
    NurGrund(fehler, errno);
    Verwerfen();
    return false;
  }
  char puffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(quelle, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      NurGrund(fehler, errno);
      ::close(quelle);
      Verwerfen();
      return false;
    }
    // Schreiben has already stored the reason and dropped the temporary file.
    if (!Schreiben(std::string_view(puffer, static_cast<std::size_t>(n)), fehler)) {
      ::close(quelle);
      return false;
    }
  }
  ::close(quelle);
  return Abschliessen(fehler);
}

// fd_ is set to -1 before the result of close is known, so Verwerfen does not close the same
// descriptor twice.
bool ErsatzDatei::Abschliessen(std::string* fehler) {
  // A crash after the rename must not leave an empty file where the old one was.
  if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0) {
    NurGrund(fehler, errno);
    Verwerfen();
    return false;
  }
  return true;
}

bool ErsatzDatei::Ersetzen(std::string* fehler) {
  // A closed descriptor means Abschliessen or InhaltAus has already finished the file.
  if (fd_ >= 0 && !Abschliessen(fehler)) return false;
  if (::rename(temp_.c_str(), ziel_.c_str()) != 0) {
    NurGrund(fehler, errno);
    Verwerfen();
    return false;
  }
  temp_.clear();
  return true;
}

void OrdnerSichern(const std::string& ordner) {
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool DateiAtomarSchreiben(const std::string& pfad, std::string_view inhalt, std::string* fehler) {
  ErsatzDatei datei;
  if (!datei.Anlegen(pfad, fehler) || !datei.Schreiben(inhalt, fehler) || !datei.Ersetzen(fehler)) return false;
  // The folder of the resolved target, not of `pfad`: with a symbolic link the rename took place
  // there.
  OrdnerSichern(OrdnerVon(datei.Ziel()));
  return true;
}

}  // namespace auswerten
