/*
 * Keeps the plan of a set move on disk as NUL-terminated strings between a head and an end mark,
 * and accepts it back only with both marks and whole triples. Its entries serve both outcomes:
 * after a complete move the old files' links are deleted, while an undo renames those links over
 * the targets. The functions share no state in memory, so a later process can decide from the
 * journal, the note and which paths exist.
 */
#include "files/set_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string_view>

#include "files/plain_file.h"
#include "files/write_target.h"

namespace auswerten {

namespace {

// Names that no view file has (they all start with a letter).
constexpr const char* JOURNAL = ".journal";
constexpr const char* UEBERNOMMEN = ".uebernommen";
constexpr std::string_view KOPF = "auswerten-satz-1";
constexpr std::string_view ENDE = "ende";

// A symbolic link that leads nowhere still counts as present; a failing lstat counts as absent.
bool Vorhanden(const std::string& pfad) {
  struct stat st {};
  return ::lstat(pfad.c_str(), &st) == 0;
}

// Every string ends with a NUL byte: no path can hold one.
void Feld(std::string& text, std::string_view feld) {
  text += feld;
  text += '\0';
}

}  // namespace

std::string JournalDatei(const std::string& zwischen) { return zwischen + JOURNAL; }
std::string VermerkDatei(const std::string& zwischen) { return zwischen + UEBERNOMMEN; }

Ergebnis JournalSchreiben(const std::string& zwischen, const std::vector<SatzEintrag>& eintraege) {
  std::string text;
  Feld(text, KOPF);
  for (const auto& e : eintraege) {
    Feld(text, e.ziel);
    Feld(text, e.neu);
    Feld(text, e.alt);
  }
  Feld(text, ENDE);
  DirekteDatei journal(zwischen + JOURNAL);
  journal.Schreiben(text);
  if (Ergebnis beendet = journal.Beenden(); !beendet) return beendet;
  // The folder is flushed too, so the new name lasts through a crash.
  OrdnerSichern(zwischen);
  return {};
}

JournalStand JournalLesen(const std::string& zwischen, std::vector<SatzEintrag>& eintraege) {
  // A symbolic link under this name fails to open and counts as Unlesbar, not Fehlt.
  const int fd = ::open((zwischen + JOURNAL).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno == ENOENT ? JournalStand::Fehlt : JournalStand::Unlesbar;
  std::string text;
  char puffer[1 << 16];
  bool gelesen = true;
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) gelesen = false;
    if (n <= 0) break;
    text.append(puffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!gelesen) return JournalStand::Unlesbar;
  std::vector<std::string> felder;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t nul = text.find('\0', p);
    if (nul == std::string::npos) return JournalStand::Fehlt;  // cut off
    felder.push_back(text.substr(p, nul - p));
    p = nul + 1;
  }
  // The size test comes first because front and back need a field. One entry gives 1 + 3 + 1 = 5
  // fields and (5 - 2) % 3 is 0; 4 fields leave 2 and are refused.
  if (felder.size() < 2 || felder.front() != KOPF || felder.back() != ENDE || (felder.size() - 2) % 3 != 0)
    return JournalStand::Fehlt;
  eintraege.clear();
  for (std::size_t i = 1; i + 1 < felder.size(); i += 3) eintraege.push_back({felder[i], felder[i + 1], felder[i + 2]});
  return JournalStand::Ganz;
}

Ergebnis UebernahmeVermerken(const std::string& zwischen) {
  DirekteDatei vermerk(zwischen + UEBERNOMMEN);
  if (Ergebnis beendet = vermerk.Beenden(); !beendet) return beendet;
  OrdnerSichern(zwischen);
  return {};
}

bool UebernahmeVermerkt(const std::string& zwischen) { return Vorhanden(zwischen + UEBERNOMMEN); }

bool AlleUmbenannt(const std::vector<SatzEintrag>& eintraege) {
  for (const auto& e : eintraege)
    if (Vorhanden(e.neu) || !Vorhanden(e.ziel) || (!e.alt.empty() && !Vorhanden(e.alt))) return false;
  return true;
}

// May run again over a partly undone set: where the old file's link is already gone, the target is
// left alone. A failed rename does not end the loop, so the other entries are still put back.
bool Zuruecknehmen(const std::vector<SatzEintrag>& eintraege) {
  bool ganz = true;
  for (auto e = eintraege.rbegin(); e != eintraege.rend(); ++e) {
    if (!e->alt.empty()) {
      // A link to the file still in place makes the rename do nothing: the link goes then.
      if (Vorhanden(e->alt)) {
        if (::rename(e->alt.c_str(), e->ziel.c_str()) == 0) {
          ::unlink(e->alt.c_str());
        } else {
          ganz = false;
        }
      }
    } else if (!Vorhanden(e->neu)) {
      // There was no file: the new one was renamed into its place, or never made.
      ::unlink(e->ziel.c_str());
    }
    ::unlink(e->neu.c_str());
  }
  ZielordnerSichern(eintraege);
  return ganz;
}

void ZielordnerSichern(const std::vector<SatzEintrag>& eintraege) {
  std::set<std::string> ordner;
  for (const auto& e : eintraege) ordner.insert(OrdnerVon(e.ziel));
  for (const auto& o : ordner) OrdnerSichern(o);
}

// Without these links Zuruecknehmen cannot bring the old content back.
void SicherungenLoeschen(const std::vector<SatzEintrag>& eintraege) {
  for (const auto& e : eintraege)
    if (!e.alt.empty()) ::unlink(e.alt.c_str());
}

}  // namespace auswerten
