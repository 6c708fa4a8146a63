#include "files/export_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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
// What mkdtemp replaces by the random part of a hidden folder's name.
constexpr std::string_view ZUFALL = "XXXXXX";

void Schritt(satz_probe::Schritt schritt, std::size_t nummer = 0) {
  if (satz_probe::BeiSchritt) satz_probe::BeiSchritt(schritt, nummer);
}

// Why a move ends when a stop signal came.
Ergebnis Abgebrochen() { return Ergebnis::Fehler("abgebrochen"); }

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

// The output folder as the system takes it ("" is the current folder).
std::string OrdnerOderPunkt(const std::string& ordner) { return ordner.empty() ? "." : ordner; }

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

// Copies a finished file into the new file `neu`, made with the permissions `rechte`.
Ergebnis KopieAnlegen(const std::string& quelle, const std::string& neu, mode_t rechte) {
  const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
  if (fd < 0) return Ergebnis::Systemfehler(errno);
  const Ergebnis kopiert = Kopieren(quelle, fd);
  ::close(fd);
  return kopiert;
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

// One file of the set on its way out of the hidden folder.
struct Ziel {
  std::string datei;     // as the user names it
  std::string zwischen;  // in the hidden folder
  Zielangabe angabe;
  SatzEintrag eintrag;       // not used for a device
  bool wegbenennen = false;  // no hard link: the old file is renamed away just before
};

// The new file beside its target with the old file's owner and permissions, the old file kept by
// a second hard link.
Ergebnis NebenDasZiel(Ziel& z) {
  const SatzEintrag& e = z.eintrag;
  const bool vorhanden = !e.alt.empty();
  if (e.neu != z.zwischen && ::rename(z.zwischen.c_str(), e.neu.c_str()) != 0) {
    if (errno != EXDEV) return Ergebnis::Systemfehler(errno);
    if (Ergebnis kopiert = KopieAnlegen(z.zwischen, e.neu, vorhanden ? 0600 : 0666); !kopiert) return kopiert;
  }
  if (!vorhanden) return {};
  const int fd = ::open(e.neu.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Ergebnis::Systemfehler(errno);
  const Ergebnis uebertragen = RechteUebertragen(fd, z.angabe.st);
  ::close(fd);
  if (!uebertragen) return uebertragen;
  // Without a link (another user's file where links are protected) the old file is renamed away
  // instead, just before the new one takes its place.
  z.wegbenennen = ::link(e.ziel.c_str(), e.alt.c_str()) != 0;
  return {};
}

// A device or FIFO takes its content in place; it cannot be taken back.
Ergebnis GeraetBeschreiben(const Ziel& z) {
  // Where the links led, checked: a link put there since is not followed.
  const int fd = ::open(z.angabe.pfad.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Ergebnis::Systemfehler(StopSignal() != 0 ? EINTR : errno);
  const Ergebnis kopiert = Kopieren(z.zwischen, fd);
  ::close(fd);
  return kopiert;
}

// The new file over its target; `nummer` counts the renames.
Ergebnis EinsetzenUeber(const Ziel& z, std::size_t nummer) {
  if (const int probe = satz_probe::UmbenennenFehler ? satz_probe::UmbenennenFehler(nummer) : 0; probe != 0)
    return Ergebnis::Systemfehler(probe);
  const SatzEintrag& e = z.eintrag;
  if (z.wegbenennen && ::rename(e.ziel.c_str(), e.alt.c_str()) != 0) return Ergebnis::Systemfehler(errno);
  if (::rename(e.neu.c_str(), e.ziel.c_str()) != 0) return Ergebnis::Systemfehler(errno);
  return {};
}

}  // namespace

void VerwaisteSaetzeAufraeumen(const std::string& ordner) {
  const std::string o = ordner.empty() ? "./" : ordner;
  DIR* d = ::opendir(o.c_str());
  if (!d) return;
  std::vector<std::string> kandidaten;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name.starts_with(VORSILBE) && name.size() == VORSILBE.size() + ZUFALL.size()) kandidaten.emplace_back(name);
  }
  ::closedir(d);
  for (const auto& name : kandidaten) {
    const std::string zwischen = o + name + "/";
    const int fd = VerwaistGesperrt(zwischen);
    if (fd < 0) continue;
    std::vector<SatzEintrag> eintraege;
    const JournalStand stand = JournalLesen(zwischen, eintraege);
    // A journal that cannot be read may hold the only way back to the old files: all stays.
    bool ganz = stand != JournalStand::Unlesbar;
    if (stand == JournalStand::Ganz) {
      // A run killed after its last rename and before its note: the new set is whole, it stays.
      if (UebernahmeVermerkt(zwischen) || AlleUmbenannt(eintraege)) {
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

namespace {

// In a folder that only takes new entries (chattr +a) a hidden folder, once made, could never be
// removed again, nor any old file replaced: refused before anything is made there.
Ergebnis NimmtNichtNurNeues(const std::string& ordner) {
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};  // the hidden folder's making names the reason
  int merkmale = 0;
  const bool nurNeues = ::ioctl(fd, FS_IOC_GETFLAGS, &merkmale) == 0 && (merkmale & FS_APPEND_FL) != 0;
  ::close(fd);
  if (!nurNeues) return {};
  return Ergebnis::Fehler(
      "der Ordner nimmt nur neue Eintr\xC3\xA4ge an (append-only), nichts darin lie\xC3\x9F"
      "e sich ersetzen oder wieder entfernen");
}

}  // namespace

Ergebnis ExportSatz::ZwischenordnerAnlegen() {
  if (!zwischen_.empty()) return {};
  if (Ergebnis erlaubt = NimmtNichtNurNeues(OrdnerOderPunkt(ordner_)); !erlaubt) return erlaubt;
  // Under the output folder's lock, so no other run takes the new folder for a dead one before it
  // is locked.
  const OrdnerSperre sperre(OrdnerOderPunkt(ordner_));
  if (sperre.Abgebrochen()) return Abgebrochen();
  VerwaisteSaetzeAufraeumen(ordner_);
  std::string vorlage = ordner_ + std::string(VORSILBE) + std::string(ZUFALL);
  if (!::mkdtemp(vorlage.data())) return Ergebnis::Systemfehler(errno);
  sperre_ = ::open(vorlage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (sperre_ < 0 || ::flock(sperre_, LOCK_EX | LOCK_NB) != 0) {
    const Ergebnis gescheitert = Ergebnis::Systemfehler(errno);
    // Still empty: rmdir needs no descriptor, which may be what ran out.
    ::rmdir(vorlage.c_str());
    if (sperre_ >= 0) ::close(sperre_);
    sperre_ = -1;
    return gescheitert;
  }
  kennung_ = vorlage.substr(vorlage.size() - ZUFALL.size());
  zwischen_ = vorlage + "/";
  return {};
}

// The phases of Uebernehmen. A phase that fails leaves the file it failed on in Gescheitert().
class ExportSatz::Umzug {
 public:
  explicit Umzug(const ExportSatz& satz) : satz_(satz) {}

  // Every target looked at before anything changes.
  Ergebnis Pruefen() {
    for (std::size_t i = 0; i < satz_.dateien_.size(); ++i) {
      Ziel z;
      z.datei = satz_.ordner_ + satz_.dateien_[i].name;
      z.zwischen = Absolut(satz_.zwischen_ + satz_.dateien_[i].zwischen);
      if (Ergebnis geprueft = ZielPruefen(z.datei, z.angabe); !geprueft) return Scheitern(z, geprueft);
      if (z.angabe.art != ZielArt::Geraet) z.eintrag = EintragFuer(z, i);
      ziele_.push_back(std::move(z));
    }
    for (const auto& z : ziele_)
      if (z.angabe.art != ZielArt::Geraet) journal_.push_back(z.eintrag);
    return {};
  }

  Ergebnis JournalAnlegen() {
    Ergebnis angelegt = JournalSchreiben(satz_.zwischen_, journal_);
    if (!angelegt) gescheitert_ = JournalDatei(satz_.zwischen_);
    return angelegt;
  }

  // The new files beside their targets, the old ones kept.
  Ergebnis Vorbereiten() {
    for (auto& z : ziele_) {
      if (StopSignal() != 0) return Scheitern(z, Abgebrochen());
      if (z.angabe.art == ZielArt::Geraet) continue;
      if (Ergebnis bereit = NebenDasZiel(z); !bereit) return Scheitern(z, bereit);
    }
    return {};
  }

  Ergebnis GeraeteBeschreiben() {
    for (const auto& z : ziele_) {
      if (z.angabe.art != ZielArt::Geraet) continue;
      geraeteBeschrieben_ = true;  // what a device got cannot be taken back
      if (Ergebnis beschrieben = GeraetBeschreiben(z); !beschrieben) return Scheitern(z, beschrieben);
    }
    return {};
  }

  Ergebnis Umbenennen() {
    std::size_t nummer = 0;
    for (const auto& z : ziele_) {
      if (z.angabe.art == ZielArt::Geraet) continue;
      if (StopSignal() != 0) return Scheitern(z, Abgebrochen());
      if (Ergebnis eingesetzt = EinsetzenUeber(z, nummer); !eingesetzt) return Scheitern(z, eingesetzt);
      Schritt(satz_probe::Schritt::Umbenannt, nummer++);
    }
    return {};
  }

  // The renames on disk before the note that they are complete.
  Ergebnis Vermerken() {
    ZielordnerSichern(journal_);
    Ergebnis vermerkt = UebernahmeVermerken(satz_.zwischen_);
    if (!vermerkt) gescheitert_ = VermerkDatei(satz_.zwischen_);
    return vermerkt;
  }

  // After a failure once the journal is written: false when an old file could not be put back.
  bool Zuruecknehmen() const { return auswerten::Zuruecknehmen(journal_); }
  void SicherungenLoeschen() const { auswerten::SicherungenLoeschen(journal_); }
  // Whether a device or FIFO has been written to: its old content is gone then.
  bool GeraeteBeschrieben() const { return geraeteBeschrieben_; }
  // The file a failed phase names: a file of the set, or the journal or the note.
  const std::string& Gescheitert() const { return gescheitert_; }

 private:
  Ergebnis Scheitern(const Ziel& z, Ergebnis grund) {
    gescheitert_ = z.datei;
    return grund;
  }

  // Where the new file goes and where the old one is kept, for a target that is no device.
  SatzEintrag EintragFuer(const Ziel& z, std::size_t i) const {
    SatzEintrag e;
    const std::string zielOrdner = OrdnerVon(z.angabe.pfad);
    e.ziel = Absolut(z.angabe.pfad);
    const bool vorhanden = z.angabe.art == ZielArt::Datei;
    if (GleicherOrdner(zielOrdner, OrdnerOderPunkt(satz_.ordner_))) {
      e.neu = z.zwischen;
      if (vorhanden) e.alt = Absolut(satz_.zwischen_ + ".alt-" + std::to_string(i));
    } else {
      // Where a link points into another folder: the new file is made there, so the rename stays
      // within one file system.
      const std::string neben = Absolut(zielOrdner + "/." + NameVon(z.angabe.pfad) + ".auswerten-" + satz_.kennung_);
      e.neu = neben;
      if (vorhanden) e.alt = neben + ".alt";
    }
    return e;
  }

  const ExportSatz& satz_;
  std::vector<Ziel> ziele_;
  std::vector<SatzEintrag> journal_;  // the targets that are no devices
  std::string gescheitert_;
  bool geraeteBeschrieben_ = false;
};

Ergebnis ExportSatz::Uebernehmen(std::string& datei, bool& unveraendert) {
  unveraendert = true;
  datei.clear();
  if (zwischen_.empty()) return Ergebnis::Systemfehler(ENOENT);
  const OrdnerSperre sperre(OrdnerOderPunkt(ordner_));
  if (sperre.Abgebrochen()) return Abgebrochen();

  Umzug umzug(*this);
  if (Ergebnis geprueft = umzug.Pruefen(); !geprueft) {
    datei = umzug.Gescheitert();
    return geprueft;
  }
  Schritt(satz_probe::Schritt::Geprueft);
  if (Ergebnis angelegt = umzug.JournalAnlegen(); !angelegt) {
    datei = umzug.Gescheitert();
    return angelegt;
  }

  // From here on a failure puts every old file back.
  Ergebnis ergebnis = umzug.Vorbereiten();
  if (ergebnis) {
    Schritt(satz_probe::Schritt::Vorbereitet);
    ergebnis = umzug.GeraeteBeschreiben();
  }
  if (ergebnis) ergebnis = umzug.Umbenennen();
  if (ergebnis) ergebnis = umzug.Vermerken();
  if (!ergebnis) {
    datei = umzug.Gescheitert();
    const bool zurueck = umzug.Zuruecknehmen();
    behalten_ = !zurueck;
    unveraendert = zurueck && !umzug.GeraeteBeschrieben();
    return ergebnis;
  }
  Schritt(satz_probe::Schritt::Uebernommen);
  umzug.SicherungenLoeschen();
  Verwerfen();
  return {};
}

}  // namespace auswerten
