#include "files/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace auswerten {

namespace {

// Large enough that the system calls cost nothing beside the copying.
constexpr std::size_t PUFFER = std::size_t{1} << 20;
// From how many unwritten bytes on the system is asked to start writing them to disk.
constexpr std::size_t ANSTOSSEN_AB = std::size_t{4} << 20;

}  // namespace

DirekteDatei::DirekteDatei(const std::string& pfad)
    : DirekteDatei(::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {}

DirekteDatei::DirekteDatei(int fd) : fd_(fd) {
  if (fd_ < 0) {
    Fehlschlag(errno);
    return;
  }
  struct stat st {};
  regulaer_ = ::fstat(fd_, &st) != 0 || S_ISREG(st.st_mode);
  try {
    puffer_.Platz(PUFFER, 0);
  } catch (const std::bad_alloc&) {
    Fehlschlag(ENOMEM);
  }
}

DirekteDatei::~DirekteDatei() {
  if (fd_ >= 0) ::close(fd_);
}

void DirekteDatei::Fehlschlag(int err) {
  if (grund_.empty()) grund_ = std::strerror(err != 0 ? err : EIO);
}

bool DirekteDatei::Roh(std::string_view text) {
  std::size_t geschrieben = 0;
  while (geschrieben < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fehlschlag(errno);
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  geschrieben_ += text.size();
  return true;
}

bool DirekteDatei::Wegschreiben() {
  if (belegt_ > 0 && !Roh(std::string_view(puffer_.Daten(), belegt_))) return false;
  belegt_ = 0;
  AufPlatte(ANSTOSSEN_AB);
  return true;
}

void DirekteDatei::AufPlatte(std::size_t ab) {
  // Only starts the writing; a failure shows at the flush in Beenden.
  if (!regulaer_ || geschrieben_ - angestossen_ < ab) return;
  ::sync_file_range(fd_, static_cast<off64_t>(angestossen_), static_cast<off64_t>(geschrieben_ - angestossen_),
                    SYNC_FILE_RANGE_WRITE);
  angestossen_ = geschrieben_;
}

void DirekteDatei::Schreiben(std::string_view text) {
  if (Fehlgeschlagen()) return;
  if (belegt_ + text.size() <= PUFFER) {
    std::memcpy(puffer_.Daten() + belegt_, text.data(), text.size());
    belegt_ += text.size();
    return;
  }
  if (!Wegschreiben()) return;
  if (text.size() >= PUFFER) {
    if (Roh(text)) AufPlatte(ANSTOSSEN_AB);
    return;
  }
  std::memcpy(puffer_.Daten(), text.data(), text.size());
  belegt_ = text.size();
}

void DirekteDatei::Anstossen() {
  if (!Fehlgeschlagen() && Wegschreiben()) AufPlatte(1);
}

Ergebnis DirekteDatei::Beenden() {
  if (fd_ >= 0 && !Fehlgeschlagen() && Wegschreiben()) {
    // A crash after the file is put in place must not leave it empty there.
    if (regulaer_ && ::fsync(fd_) != 0) Fehlschlag(errno);
  }
  if (fd_ >= 0 && ::close(fd_) != 0) Fehlschlag(errno);
  fd_ = -1;
  if (Fehlgeschlagen()) return Ergebnis::Fehler(grund_);
  return {};
}

}  // namespace auswerten
