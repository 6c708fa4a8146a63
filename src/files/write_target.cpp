#include "files/write_target.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/messages.h"

namespace auswerten {

std::string OrdnerVon(const std::string& pfad) {
  const auto schraeg = pfad.rfind('/');
  if (schraeg == std::string::npos) return ".";
  return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

std::string SchreibZiel(const std::string& pfad) {
  std::string p = pfad;
  // As many links as the system follows itself; a loop ends at the last one tried.
  for (int i = 0; i < 40; ++i) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::string ziel(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), ziel.data(), ziel.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= ziel.size()) return p;
    ziel.resize(static_cast<std::size_t>(n));
    p = ziel.front() == '/' ? ziel : OrdnerVon(p) + "/" + ziel;
  }
  return p;
}

Ergebnis ZielPruefen(const std::string& pfad, Zielangabe& ziel) {
  ziel.pfad = SchreibZiel(pfad);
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
