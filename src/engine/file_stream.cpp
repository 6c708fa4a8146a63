#include "engine/file_stream.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace auswerten {

namespace {

// Large enough that the system calls cost nothing beside the copying.
constexpr std::size_t PUFFER = std::size_t{1} << 20;
// From how many unwritten bytes on the system is asked to start writing them to disk.
constexpr std::size_t ANSTOSSEN_AB = std::size_t{4} << 20;

}  // namespace

AtomareDatei::AtomareDatei(const std::string& pfad) {
  offen_ = datei_.Anlegen(pfad, &grund_);
  if (offen_) puffer_.Platz(PUFFER, 0);
}

bool AtomareDatei::Leeren() {
  if (belegt_ > 0 && !datei_.Schreiben(std::string_view(puffer_.Daten(), belegt_), &grund_)) offen_ = false;
  geschrieben_ += belegt_;
  belegt_ = 0;
  if (offen_) Anstossen(ANSTOSSEN_AB);
  return offen_;
}

void AtomareDatei::Fertig() {
  if (offen_ && Leeren()) Anstossen(1);
}

void AtomareDatei::Anstossen(std::size_t ab) {
  // Only starts the writing; a failure shows at the flush in Abschliessen.
  if (geschrieben_ - angestossen_ < ab) return;
  ::sync_file_range(datei_.Fd(), static_cast<off64_t>(angestossen_), static_cast<off64_t>(geschrieben_ - angestossen_),
                    SYNC_FILE_RANGE_WRITE);
  angestossen_ = geschrieben_;
}

void AtomareDatei::Schreiben(std::string_view text) {
  if (!offen_) return;
  if (belegt_ + text.size() <= PUFFER) {
    std::memcpy(puffer_.Daten() + belegt_, text.data(), text.size());
    belegt_ += text.size();
    return;
  }
  if (!Leeren()) return;
  if (text.size() >= PUFFER) {
    if (!datei_.Schreiben(text, &grund_)) offen_ = false;
    geschrieben_ += text.size();
    if (offen_) Anstossen(ANSTOSSEN_AB);
    return;
  }
  std::memcpy(puffer_.Daten(), text.data(), text.size());
  belegt_ = text.size();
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
