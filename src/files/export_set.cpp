#include "files/export_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "files/plain_file.h"
#include "files/set_journal.h"
#include "files/stop_signals.h"
#include "files/write_target.h"

namespace auswerten {

namespace satz_probe {
void (*BeiSchritt)(Schritt, std::size_t) = nullptr;
int (*UmbenennenFehler)(std::size_t) = nullptr;
}  // namespace satz_probe

namespace {

constexpr std::string_view VORSILBE = ".auswerten-cli-";

void Schritt(satz_probe::Schritt schritt, std::size_t nummer = 0) {
  if (satz_probe::BeiSchritt) satz_probe::BeiSchritt(schritt, nummer);
}

// Holds an exclusive lock on a folder for its lifetime; released by the system if the run dies.
// A stop signal ends the wait for it.
class OrdnerSperre {
 public:
  explicit OrdnerSperre(const std::string& ordner) {
    fd_ = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      if (StopSignal() != 0) {
        abgebrochen_ = true;
        return;
      }
    }
  }
  ~OrdnerSperre() {
    if (fd_ >= 0) ::close(fd_);
  }
  OrdnerSperre(const OrdnerSperre&) = delete;
  OrdnerSperre& operator=(const OrdnerSperre&) = delete;
  bool Abgebrochen() const { return abgebrochen_; }

 private:
  int fd_ = -1;
  bool abgebrochen_ = false;
};

std::string Absolut(const std::string& pfad) {
  std::error_code ec;
  const auto p = std::filesystem::absolute(pfad, ec);
  return ec ? pfad : p.lexically_normal().string();
}

std::string NameVon(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }

bool GleicherOrdner(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Copies a finished file into `ziel`, which is open for writing.
Ergebnis Kopieren(const std::string& quelle, int ziel) {
  const int fd = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Ergebnis::Systemfehler(errno);
  DirekteDatei aus(::dup(ziel));
  char puffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const Ergebnis gescheitert = Ergebnis::Systemfehler(errno);
      ::close(fd);
      return gescheitert;
    }
    if (n == 0) break;
    aus.Schreiben(std::string_view(puffer, static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return aus.Beenden();
}

// A folder of a dead run of this user: its lock is free. Returns the locked descriptor, or -1.
int VerwaistGesperrt(const std::string& pfad) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  // Another user's journal must never decide which of our files are renamed.
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0 ||
      ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

void VerwaisteSaetzeAufraeumen(const std::string& ordner) {
  const std::string o = ordner.empty() ? "./" : ordner;
  DIR* d = ::opendir(o.c_str());
  if (!d) return;
  std::vector<std::string> kandidaten;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name.starts_with(VORSILBE) && name.size() == VORSILBE.size() + 6) kandidaten.emplace_back(name);
  }
  ::closedir(d);
  for (const auto& name : kandidaten) {
    const std::string zwischen = o + name + "/";
    const int fd = VerwaistGesperrt(zwischen);
    if (fd < 0) continue;
    std::vector<SatzEintrag> eintraege;
    bool ganz = true;
    if (JournalLesen(zwischen, eintraege)) {
      if (UebernahmeVermerkt(zwischen)) {
        SicherungenLoeschen(eintraege);
      } else {
        ganz = Zuruecknehmen(eintraege);
      }
    }
    if (ganz) {
      std::error_code ec;
      std::filesystem::remove_all(zwischen, ec);
    }
    ::close(fd);
  }
}

ExportSatz::~ExportSatz() { Verwerfen(); }

void ExportSatz::Verwerfen() {
  if (!zwischen_.empty() && !behalten_) {
    std::error_code ec;
    std::filesystem::remove_all(zwischen_, ec);
  }
  zwischen_.clear();
  if (sperre_ >= 0) ::close(sperre_);
  sperre_ = -1;
}

Ergebnis ExportSatz::ZwischenordnerAnlegen() {
  if (!zwischen_.empty()) return {};
  // Under the output folder's lock, so no other run takes the new folder for a dead one before it
  // is locked.
  const OrdnerSperre sperre(ordner_.empty() ? "." : ordner_);
  VerwaisteSaetzeAufraeumen(ordner_);
  std::string vorlage = ordner_ + std::string(VORSILBE) + "XXXXXX";
  if (!::mkdtemp(vorlage.data())) return Ergebnis::Systemfehler(errno);
  sperre_ = ::open(vorlage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (sperre_ < 0 || ::flock(sperre_, LOCK_EX | LOCK_NB) != 0) {
    const Ergebnis gescheitert = Ergebnis::Systemfehler(errno);
    std::error_code ec;
    std::filesystem::remove_all(vorlage, ec);
    if (sperre_ >= 0) ::close(sperre_);
    sperre_ = -1;
    return gescheitert;
  }
  zwischen_ = vorlage + "/";
  return {};
}

namespace {

// One file of the set on its way out of the hidden folder.
struct Ziel {
  std::string datei;     // as the user names it
  std::string zwischen;  // in the hidden folder
  Zielangabe angabe;
  SatzEintrag eintrag;       // not used for a device
  bool wegbenennen = false;  // no hard link: the old file is renamed away just before
};

}  // namespace

Ergebnis ExportSatz::Uebernehmen(std::string& datei, bool& unveraendert) {
  unveraendert = true;
  datei.clear();
  if (zwischen_.empty()) return Ergebnis::Systemfehler(ENOENT);
  const OrdnerSperre sperre(ordner_.empty() ? "." : ordner_);
  if (sperre.Abgebrochen()) return Ergebnis::Fehler("abgebrochen");
  const std::string kennung = zwischen_.substr(zwischen_.size() - 7, 6);

  // Every target looked at before anything changes.
  std::vector<Ziel> ziele;
  for (std::size_t i = 0; i < dateien_.size(); ++i) {
    Ziel z;
    z.datei = ordner_ + dateien_[i].name;
    z.zwischen = Absolut(zwischen_ + dateien_[i].zwischen);
    if (Ergebnis geprueft = ZielPruefen(z.datei, z.angabe); !geprueft) {
      datei = z.datei;
      return geprueft;
    }
    if (z.angabe.art != ZielArt::Geraet) {
      const std::string zielOrdner = OrdnerVon(z.angabe.pfad);
      z.eintrag.ziel = Absolut(z.angabe.pfad);
      const bool vorhanden = z.angabe.art == ZielArt::Datei;
      if (GleicherOrdner(zielOrdner, ordner_.empty() ? "." : ordner_)) {
        z.eintrag.neu = z.zwischen;
        if (vorhanden) z.eintrag.alt = Absolut(zwischen_ + ".alt-" + std::to_string(i));
      } else {
        // Where a link points into another folder: the new file is made there, so the rename
        // stays within one file system.
        const std::string neben = Absolut(zielOrdner + "/." + NameVon(z.angabe.pfad) + ".auswerten-" + kennung);
        z.eintrag.neu = neben;
        if (vorhanden) z.eintrag.alt = neben + ".alt";
      }
    }
    ziele.push_back(std::move(z));
  }
  Schritt(satz_probe::Schritt::Geprueft);

  std::vector<SatzEintrag> journal;
  for (const auto& z : ziele)
    if (z.angabe.art != ZielArt::Geraet) journal.push_back(z.eintrag);
  if (Ergebnis angelegt = JournalSchreiben(zwischen_, journal); !angelegt) return angelegt;

  // From here on a failure puts every old file back.
  const auto scheitern = [&](const Ziel& z, Ergebnis grund) {
    datei = z.datei;
    unveraendert = Zuruecknehmen(journal);
    behalten_ = !unveraendert;
    return grund;
  };

  // The new files beside their targets with the old files' owners and permissions, the old files
  // kept by a second hard link.
  for (auto& z : ziele) {
    if (StopSignal() != 0) return scheitern(z, Ergebnis::Fehler("abgebrochen"));
    if (z.angabe.art == ZielArt::Geraet) continue;
    const SatzEintrag& e = z.eintrag;
    const bool vorhanden = !e.alt.empty();
    if (e.neu != z.zwischen && ::rename(z.zwischen.c_str(), e.neu.c_str()) != 0) {
      if (errno != EXDEV) return scheitern(z, Ergebnis::Systemfehler(errno));
      const int fd = ::open(e.neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, vorhanden ? 0600 : 0666);
      if (fd < 0) return scheitern(z, Ergebnis::Systemfehler(errno));
      Ergebnis kopiert = Kopieren(z.zwischen, fd);
      ::close(fd);
      if (!kopiert) return scheitern(z, std::move(kopiert));
    }
    if (vorhanden) {
      const int fd = ::open(e.neu.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) return scheitern(z, Ergebnis::Systemfehler(errno));
      Ergebnis uebertragen = RechteUebertragen(fd, z.angabe.st);
      ::close(fd);
      if (!uebertragen) return scheitern(z, std::move(uebertragen));
      // Without a link (another user's file where links are protected) the old file is renamed
      // away instead, just before the new one takes its place.
      z.wegbenennen = ::link(e.ziel.c_str(), e.alt.c_str()) != 0;
    }
  }
  Schritt(satz_probe::Schritt::Vorbereitet);

  // Devices and FIFOs take their content in place; it cannot be taken back.
  for (const auto& z : ziele) {
    if (z.angabe.art != ZielArt::Geraet) continue;
    const int fd = ::open(z.angabe.pfad.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return scheitern(z, Ergebnis::Systemfehler(StopSignal() != 0 ? EINTR : errno));
    Ergebnis kopiert = Kopieren(z.zwischen, fd);
    ::close(fd);
    if (!kopiert) return scheitern(z, std::move(kopiert));
  }

  std::size_t nummer = 0;
  for (const auto& z : ziele) {
    if (z.angabe.art == ZielArt::Geraet) continue;
    if (StopSignal() != 0) return scheitern(z, Ergebnis::Fehler("abgebrochen"));
    const SatzEintrag& e = z.eintrag;
    const int probe = satz_probe::UmbenennenFehler ? satz_probe::UmbenennenFehler(nummer) : 0;
    if (probe != 0) return scheitern(z, Ergebnis::Systemfehler(probe));
    if (z.wegbenennen && ::rename(e.ziel.c_str(), e.alt.c_str()) != 0)
      return scheitern(z, Ergebnis::Systemfehler(errno));
    if (::rename(e.neu.c_str(), e.ziel.c_str()) != 0) return scheitern(z, Ergebnis::Systemfehler(errno));
    Schritt(satz_probe::Schritt::Umbenannt, nummer++);
  }

  // The renames on disk before the note that they are complete.
  std::set<std::string> ordner;
  for (const auto& e : journal) ordner.insert(OrdnerVon(e.ziel));
  for (const auto& o : ordner) OrdnerSichern(o);
  if (Ergebnis vermerkt = UebernahmeVermerken(zwischen_); !vermerkt) {
    unveraendert = Zuruecknehmen(journal);
    behalten_ = !unveraendert;
    return vermerkt;
  }
  Schritt(satz_probe::Schritt::Uebernommen);
  SicherungenLoeschen(journal);
  datei.clear();
  Verwerfen();
  return {};
}

}  // namespace auswerten
