#include "engine/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace auswerten {

namespace {

// Large enough that the system calls cost nothing beside the copying.
constexpr std::size_t kPuffer = std::size_t{1} << 20;

bool AllesSchreiben(int fd, const char* daten, std::size_t laenge, int& err) {
  while (laenge > 0) {
    const ssize_t n = ::write(fd, daten, laenge);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    daten += n;
    laenge -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

AtomareDatei::AtomareDatei(std::string pfad) : pfad_(std::move(pfad)), temp_(pfad_ + ".tmpXXXXXX") {
  fd_ = ::mkstemp(temp_.data());
  if (fd_ < 0) {
    fehler_ = errno;
    temp_.clear();
    return;
  }
  puffer_ = std::make_unique_for_overwrite<char[]>(kPuffer);
}

AtomareDatei::~AtomareDatei() { Verwerfen(); }

void AtomareDatei::Verwerfen() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void AtomareDatei::Fehlgeschlagen(int err) {
  if (!fehler_) fehler_ = err;
  Verwerfen();
}

void AtomareDatei::Leeren() {
  int err = 0;
  if (belegt_ > 0 && !AllesSchreiben(fd_, puffer_.get(), belegt_, err)) Fehlgeschlagen(err);
  belegt_ = 0;
}

void AtomareDatei::Schreiben(std::string_view text) {
  if (fd_ < 0) return;
  if (belegt_ + text.size() <= kPuffer) {
    std::memcpy(puffer_.get() + belegt_, text.data(), text.size());
    belegt_ += text.size();
    return;
  }
  Leeren();
  if (fd_ < 0) return;
  if (text.size() >= kPuffer) {
    int err = 0;
    if (!AllesSchreiben(fd_, text.data(), text.size(), err)) Fehlgeschlagen(err);
    return;
  }
  std::memcpy(puffer_.get(), text.data(), text.size());
  belegt_ = text.size();
}

bool AtomareDatei::Abschliessen(std::string* fehler) {
  if (fd_ >= 0) Leeren();
  if (fd_ >= 0) {
    // mkstemp creates the file 0600; give it the usual permissions of a new document.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ::fchmod(fd_, 0666 & ~maske);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      Fehlgeschlagen(errno);
    } else if (::rename(temp_.c_str(), pfad_.c_str()) != 0) {
      Fehlgeschlagen(errno);
    } else {
      temp_.clear();
      return true;
    }
  }
  if (fehler) *fehler = pfad_ + ": " + std::strerror(fehler_ ? fehler_ : EIO);
  return false;
}

}  // namespace auswerten
