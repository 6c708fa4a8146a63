#include "engine/file_stream.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace auswerten {

namespace {

// Large enough that the system calls cost nothing beside the copying.
constexpr std::size_t PUFFER = std::size_t{1} << 20;

}  // namespace

AtomareDatei::AtomareDatei(const std::string& pfad) {
  offen_ = datei_.Anlegen(pfad, &grund_);
  if (offen_) puffer_ = std::make_unique_for_overwrite<char[]>(PUFFER);
}

bool AtomareDatei::Leeren() {
  if (belegt_ > 0 && !datei_.Schreiben(std::string_view(puffer_.get(), belegt_), &grund_)) offen_ = false;
  belegt_ = 0;
  return offen_;
}

void AtomareDatei::Schreiben(std::string_view text) {
  if (!offen_) return;
  if (belegt_ + text.size() <= PUFFER) {
    std::memcpy(puffer_.get() + belegt_, text.data(), text.size());
    belegt_ += text.size();
    return;
  }
  if (!Leeren()) return;
  if (text.size() >= PUFFER) {
    if (!datei_.Schreiben(text, &grund_)) offen_ = false;
    return;
  }
  std::memcpy(puffer_.get(), text.data(), text.size());
  belegt_ = text.size();
}

void AtomareDatei::Anstossen() {
  if (offen_ && Leeren()) ::sync_file_range(datei_.Fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool AtomareDatei::Abschliessen(std::string* fehler) {
  if (offen_ && Leeren() && datei_.Ersetzen(&grund_)) {
    offen_ = false;
    OrdnerSichern(OrdnerVon(datei_.Ziel()));
    return true;
  }
  offen_ = false;
  if (fehler) *fehler = grund_.empty() ? std::strerror(EIO) : grund_;
  return false;
}

}  // namespace auswerten
