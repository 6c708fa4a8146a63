// What writing a file finds at its place, and the small steps every kind of file writing shares.
// POSIX: links are followed by hand, so a link stays a link and the file it points to is written.
#pragma once

#include <sys/stat.h>

#include <string>

#include "text/result.h"

namespace auswerten {

// The file that writing to `pfad` replaces: `pfad` itself, or where the symbolic links at `pfad`
// lead (the last one may point to a file that does not exist yet).
std::string SchreibZiel(const std::string& pfad);

enum class ZielArt {
  Neu,     // nothing there yet
  Datei,   // a regular file: replaced as a whole
  Geraet,  // a character device or a FIFO: written in place, as a shell's ">" does
};

struct Zielangabe {
  std::string pfad;  // after following links
  ZielArt art = ZielArt::Neu;
  struct stat st {};  // of the file there, when there is one
};

// Looks at the file that writing to `pfad` replaces. A failure when it must not be written: a
// folder (the system's reason), a socket or block device (the reason names where the links led),
// or a file the user may not write (SCHREIBGESCHUETZT). A file without any write bit counts as
// write-protected for root too, as the owner's own "chmod a-w" asks. In a folder others may write
// into (sticky, or writable for group or others), a link, FIFO or device of anyone but the user
// and the folder's owner is neither followed nor opened: the reason names it and its owner.
Ergebnis ZielPruefen(const std::string& pfad, Zielangabe& ziel);

// Creates `pfad` + a random suffix as a new, empty file opened for writing: its descriptor into
// `fd`, its name into `angelegt`. `rechte` are the permissions asked for; the process's umask
// applies.
Ergebnis NeueDateiAnlegen(const std::string& pfad, mode_t rechte, int& fd, std::string& angelegt);

// Gives the file of `fd` the owner, group and permissions of `wie`, as far as the user may; a
// failure to keep the owner or group is no error, one to set the permissions is.
Ergebnis RechteUebertragen(int fd, const struct stat& wie);

// The folder a path names a file in ("." for a bare name).
std::string OrdnerVon(const std::string& pfad);

// Flushes the entries of a folder (renames in it) to disk; failures are ignored, the data is safe.
void OrdnerSichern(const std::string& ordner);

}  // namespace auswerten
