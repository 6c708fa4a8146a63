#include "files/write_target.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "files/messages.h"

namespace auswerten {

std::string OrdnerVon(const std::string& pfad) {
  const auto schraeg = pfad.rfind('/');
  if (schraeg == std::string::npos) return ".";
  return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

namespace {

// A user as a message names them: the login name, or the number when there is none.
std::string Benutzername(uid_t uid) {
  std::vector<char> puffer(16384);
  struct passwd eintrag {};
  struct passwd* gefunden = nullptr;
  if (::getpwuid_r(uid, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden) return gefunden->pw_name;
  return std::to_string(uid);
}

// Whether the entry `st` at `pfad`, a link, FIFO or device, may be used: in a folder others may
// write into (sticky, or writable for group or others) only when it belongs to the user running
// the tool or to the folder's owner, as the kernel's protected_symlinks and protected_fifos rules
// have it. Anyone else may have planted it there to lead the writing elsewhere or to make it wait.
// `gegeben` is the path the caller gave, which the reason does not name.
Ergebnis FremdesPruefen(const std::string& pfad, const struct stat& st, const std::string& gegeben) {
  if (st.st_uid == ::geteuid()) return {};
  struct stat ordner {};
  if (::stat(OrdnerVon(pfad).c_str(), &ordner) != 0) return Ergebnis::Systemfehler(errno);
  const bool geteilt = (ordner.st_mode & (S_ISVTX | S_IWGRP | S_IWOTH)) != 0;
  if (!geteilt || st.st_uid == ordner.st_uid) return {};
  const bool verknuepfung = S_ISLNK(st.st_mode);
  const std::string was = verknuepfung           ? "eine symbolische Verkn\xC3\xBCpfung"
                          : S_ISFIFO(st.st_mode) ? "eine FIFO"
                                                 : "ein Ger\xC3\xA4t";
  return Ergebnis::Fehler((pfad == gegeben ? std::string("die Datei") : "\"" + pfad + "\"") + " ist " + was +
                          " des Benutzers " + Benutzername(st.st_uid) +
                          " in einem Ordner, in den auch andere schreiben d\xC3\xBCrfen; " +
                          (verknuepfung ? "ihr wird nicht gefolgt"
                                        : "sie wird nicht ge\xC3\xB6"
                                          "ffnet"));
}

// Where writing to `pfad` leads, link by link (SchreibZiel). With `pruefen` a link that must not be
// followed (FremdesPruefen) ends it with the reason.
Ergebnis Folgen(const std::string& pfad, std::string& ziel, bool pruefen) {
  std::string p = pfad;
  // As many links as the system follows itself; a loop ends at the last one tried.
  for (int i = 0; i < 40; ++i) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (Ergebnis erlaubt = pruefen ? FremdesPruefen(p, st, pfad) : Ergebnis{}; !erlaubt) return erlaubt;
    std::string wohin(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), wohin.data(), wohin.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= wohin.size()) break;
    wohin.resize(static_cast<std::size_t>(n));
    p = wohin.front() == '/' ? wohin : OrdnerVon(p) + "/" + wohin;
  }
  ziel = std::move(p);
  return {};
}

}  // namespace

std::string SchreibZiel(const std::string& pfad) {
  std::string ziel;
  (void)Folgen(pfad, ziel, false);  // without the check it cannot fail
  return ziel;
}

Ergebnis ZielPruefen(const std::string& pfad, Zielangabe& ziel) {
  if (Ergebnis gefolgt = Folgen(pfad, ziel.pfad, true); !gefolgt) return gefolgt;
  if (::stat(ziel.pfad.c_str(), &ziel.st) != 0) {
    if (errno != ENOENT) return Ergebnis::Systemfehler(errno);
    ziel.art = ZielArt::Neu;
    return {};
  }
  const mode_t typ = ziel.st.st_mode & S_IFMT;
  if (typ == S_IFDIR) return Ergebnis::Systemfehler(EISDIR);
  if (typ == S_IFSOCK || typ == S_IFBLK)
    return Ergebnis::Fehler("\"" + ziel.pfad + "\" ist " + (typ == S_IFSOCK ? "ein Socket" : "ein Blockger\xC3\xA4t"));
  ziel.art = typ == S_IFREG ? ZielArt::Datei : ZielArt::Geraet;
  if (ziel.art == ZielArt::Geraet)
    if (Ergebnis erlaubt = FremdesPruefen(ziel.pfad, ziel.st, pfad); !erlaubt) return erlaubt;
  const bool ohneSchreibrecht = (ziel.st.st_mode & 0222) == 0;
  if (ohneSchreibrecht || ::faccessat(AT_FDCWD, ziel.pfad.c_str(), W_OK, AT_EACCESS) != 0) {
    // EROFS and the like are left to the writing, which names the system's reason.
    if (ohneSchreibrecht || errno == EACCES || errno == EPERM) return Ergebnis::Fehler(std::string(SCHREIBGESCHUETZT));
  }
  return {};
}

Ergebnis NeueDateiAnlegen(const std::string& pfad, mode_t rechte, int& fd, std::string& angelegt) {
  static constexpr char ZEICHEN[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  fd = -1;
  for (int versuch = 0; versuch < 100; ++versuch) {
    unsigned char zufall[6];
    if (::getrandom(zufall, sizeof zufall, 0) != static_cast<ssize_t>(sizeof zufall))
      return Ergebnis::Systemfehler(errno);
    std::string name = pfad;
    for (const unsigned char z : zufall) name += ZEICHEN[z % (sizeof ZEICHEN - 1)];
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
    if (fd >= 0) {
      angelegt = std::move(name);
      return {};
    }
    if (errno != EEXIST) break;
  }
  return Ergebnis::Systemfehler(errno);
}

Ergebnis RechteUebertragen(int fd, const struct stat& wie) {
  // The owner first: changing it clears the set-id bits that fchmod then puts back.
  if (::fchown(fd, wie.st_uid, wie.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), wie.st_gid) != 0) {
    // Neither may be kept: the file stays the user's own, as a new one would be.
  }
  if (::fchmod(fd, wie.st_mode & 07777) == 0) return {};
  return Ergebnis::Systemfehler(errno);
}

void OrdnerSichern(const std::string& ordner) {
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace auswerten
