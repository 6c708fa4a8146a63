#include "cli/export_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/file_io.h"

namespace auswerten {

namespace {

// Holds an exclusive lock on a folder for its lifetime; released by the system if the run dies.
class OrdnerSperre {
 public:
  explicit OrdnerSperre(const std::string& ordner) {
    fd_ = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~OrdnerSperre() {
    if (fd_ >= 0) ::close(fd_);
  }
  OrdnerSperre(const OrdnerSperre&) = delete;
  OrdnerSperre& operator=(const OrdnerSperre&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

ExportSatz::~ExportSatz() { Aufraeumen(); }

void ExportSatz::Aufraeumen() {
  if (zwischen_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(zwischen_, ec);
  zwischen_.clear();
}

std::string ExportSatz::Zwischenordner(std::string& fehler) {
  if (!zwischen_.empty()) return zwischen_;
  std::string vorlage = ordner_ + ".auswerten-cli-XXXXXX";
  if (!::mkdtemp(vorlage.data())) {
    fehler = std::strerror(errno);
    return {};
  }
  zwischen_ = vorlage + "/";
  return zwischen_;
}

bool ExportSatz::Uebernehmen(std::string& datei, std::string& fehler, bool& unveraendert) {
  unveraendert = true;
  const OrdnerSperre sperre(ordner_.empty() ? "." : ordner_);
  // Every file is first put beside its target, with the target's permissions: after that only
  // renames are left, which do not fail for want of room.
  std::vector<ErsatzDatei> bereit(dateien_.size());
  for (std::size_t i = 0; i < dateien_.size(); ++i) {
    datei = ordner_ + dateien_[i].name;
    if (!bereit[i].Anlegen(datei, &fehler) || !bereit[i].InhaltAus(zwischen_ + dateien_[i].zwischen, &fehler))
      return false;
  }
  std::set<std::string> ordner;
  for (std::size_t i = 0; i < dateien_.size(); ++i) {
    datei = ordner_ + dateien_[i].name;
    if (!bereit[i].Ersetzen(&fehler)) {
      unveraendert = i == 0;
      return false;
    }
    ordner.insert(OrdnerVon(bereit[i].Ziel()));
  }
  for (const auto& o : ordner) OrdnerSichern(o);
  datei.clear();
  Aufraeumen();
  return true;
}

}  // namespace auswerten
