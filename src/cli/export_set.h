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
  // Adds the file written into the hidden folder as `zwischen` to the set, as `name` in the
  // output folder.
  void Hinzufuegen(const std::string& zwischen, const std::string& name) { dateien_.push_back({zwischen, name}); }

  // Moves every file of the set over its namesake in the output folder (through a symbolic link
  // to where it points, keeping an existing file's permissions). The folder is locked meanwhile,
  // so a second run moves its set before or after, never in between. On failure `datei` names
  // the file, `fehler` the reason, and `unveraendert` says whether the output folder is as before.
  bool Uebernehmen(std::string& datei, std::string& fehler, bool& unveraendert);

 private:
  void Aufraeumen();

  std::string ordner_;
  std::string zwischen_;
  struct Datei {
    std::string zwischen;
    std::string name;
  };
  std::vector<Datei> dateien_;
};

}  // namespace auswerten
