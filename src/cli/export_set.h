// The files of one run of the batch tool as one set: each is written into a hidden folder inside
// the output folder first, and the set is moved into place only when every file is complete. A
// failed run leaves the previous set whole; two runs into one folder never mix their files.
#pragma once

#include <string>
#include <vector>

namespace auswerten {

class ExportSatz {
 public:
  // `ordner` ends with "/".
  explicit ExportSatz(std::string ordner) : ordner_(std::move(ordner)) {}
  ExportSatz(const ExportSatz&) = delete;
  ExportSatz& operator=(const ExportSatz&) = delete;
  // Removes every file that was not moved into place.
  ~ExportSatz();

  // The hidden folder the writers write into (ends with "/"); made at the first call. Empty and
  // the system's reason when it cannot be made.
  std::string Zwischenordner(std::string& fehler);
  // Adds the file `name`, written into the hidden folder, to the set.
  void Hinzufuegen(const std::string& name) { namen_.push_back(name); }

  // Moves every file of the set over its namesake in the output folder (through a symbolic link
  // to where it points, keeping an existing file's permissions). The folder is locked meanwhile,
  // so a second run moves its set before or after, never in between. On failure `datei` names
  // the file, `fehler` the reason, and `unveraendert` says whether the output folder is as before.
  bool Uebernehmen(std::string& datei, std::string& fehler, bool& unveraendert);

 private:
  void Aufraeumen();

  std::string ordner_;
  std::string zwischen_;
  std::vector<std::string> namen_;
};

}  // namespace auswerten
