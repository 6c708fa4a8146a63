// The journal of a file set being moved into place, kept in the set's hidden folder: for every
// target the file that replaces it and the hard link that keeps its old content. It is complete on
// disk before the first file outside the hidden folder changes, so whoever finds it (the run
// itself after a failure, or a later run after a kill) can put every old file back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/result.h"

namespace auswerten {

struct SatzEintrag {
  std::string ziel;  // the file replaced, after following links
  std::string neu;   // what is renamed over it
  std::string alt;   // the old file's hard link; empty when there was no old file
};

// The journal's and the note's files in the hidden folder `zwischen`, for messages.
std::string JournalDatei(const std::string& zwischen);
std::string VermerkDatei(const std::string& zwischen);

// Writes the journal into the hidden folder `zwischen` (ends with "/") and flushes it to disk.
Ergebnis JournalSchreiben(const std::string& zwischen, const std::vector<SatzEintrag>& eintraege);
// What the hidden folder's journal says. Fehlt: there is none, or one cut off while it was written:
// then nothing outside the hidden folder was touched. Unlesbar: it is there but cannot be read:
// whether files outside were moved is not known, so the folder must stay.
enum class JournalStand : std::uint8_t { Ganz, Fehlt, Unlesbar };
JournalStand JournalLesen(const std::string& zwischen, std::vector<SatzEintrag>& eintraege);

// Notes, on disk, that every file was moved; from then on the new set stays.
Ergebnis UebernahmeVermerken(const std::string& zwischen);
bool UebernahmeVermerkt(const std::string& zwischen);

// Whether every file of the set was renamed into place, as a run killed after its last rename and
// before UebernahmeVermerken leaves it: no new file is left to rename, every target is there, and
// every old file is kept by its link. A run killed earlier leaves a new file that is still to be
// renamed, or an old file not yet kept.
bool AlleUmbenannt(const std::vector<SatzEintrag>& eintraege);

// Puts every old file back and removes what the set put in place of a file that did not exist, in
// reverse order; the files that replace them outside the hidden folder go. False when an old file
// could not be put back (its link stays for another try).
bool Zuruecknehmen(const std::vector<SatzEintrag>& eintraege);
// Flushes the renames in the folders of the targets to disk.
void ZielordnerSichern(const std::vector<SatzEintrag>& eintraege);
// After a complete move: the links of the old files go.
void SicherungenLoeschen(const std::vector<SatzEintrag>& eintraege);

}  // namespace auswerten
