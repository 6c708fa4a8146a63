/*
 * Parks bytes in a temporary file and plays them back into a sink. Schreiben makes the file on
 * first use, Weitergeben rewinds and reads it to the end, and both throw on system errors. The
 * open descriptor is the only way to the data, so closing it gives the space back.
 */
#include "files/body_spill.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace auswerten {

RumpfAblage::~RumpfAblage() {
  if (fd_ >= 0) ::close(fd_);
}

void RumpfAblage::Fehlschlag(int fehler) const {
  throw std::runtime_error("Zwischendatei \"" + pfad_ + "\": " + std::strerror(fehler));
}

void RumpfAblage::Schreiben(std::string_view text) {
  if (fd_ < 0) {
    pfad_ = ordner_;
    if (!pfad_.empty() && pfad_.back() != '/') pfad_ += '/';
    pfad_ += ".rumpf-XXXXXX";
    // Replaces the X's inside pfad_ itself, which Fehlschlag later quotes.
    fd_ = ::mkostemp(pfad_.data(), O_CLOEXEC);
    if (fd_ < 0) Fehlschlag(errno);
    ::unlink(pfad_.c_str());
  }
  while (!text.empty()) {
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A write that returns 0 sets no errno, so it is reported as a full disk.
    if (n <= 0) Fehlschlag(n < 0 ? errno : ENOSPC);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void RumpfAblage::Weitergeben(TextSenke& ziel, std::size_t stueck) {
  if (fd_ < 0) return;
  if (::lseek(fd_, 0, SEEK_SET) != 0) Fehlschlag(errno);
  // stueck must be above 0: a read into an empty buffer returns 0, which counts as the end.
  std::string puffer(stueck, '\0');
  for (;;) {
    const ssize_t n = ::read(fd_, puffer.data(), puffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fehlschlag(errno);
    if (n == 0) return;
    ziel.Schreiben(std::string_view(puffer.data(), static_cast<std::size_t>(n)));
  }
}

}  // namespace auswerten
