#include "files/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/write_target.h"

namespace auswerten {

AtomareDatei::AtomareDatei(const std::string& pfad) {
  Zielangabe ziel;
  if (!ZielPruefen(pfad, ziel, &grund_)) return;
  ziel_ = ziel.pfad;
  int fd = -1;
  if (ziel.art == ZielArt::Geraet) {
    // A FIFO nobody reads is refused at once (the window must not wait for a reader that never
    // comes); once open, the writing waits for the reader as usual.
    fd = ::open(ziel_.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || ::fcntl(fd, F_SETFL, O_WRONLY) != 0) {
      SystemGrund(&grund_, errno);
      if (fd >= 0) ::close(fd);
      return;
    }
  } else {
    // An old file's content stays private until the temporary has its permissions; a new file gets
    // those of a new document straight away.
    fd = NeueDateiAnlegen(ziel_ + ".tmp", ziel.art == ZielArt::Datei ? 0600 : 0666, temp_, &grund_);
    if (fd < 0) return;
    if (ziel.art == ZielArt::Datei && !RechteUebertragen(fd, ziel.st, &grund_)) {
      ::close(fd);
      Verwerfen();
      return;
    }
  }
  datei_ = std::make_unique<DirekteDatei>(fd);
}

AtomareDatei::~AtomareDatei() { Verwerfen(); }

void AtomareDatei::Verwerfen() {
  datei_.reset();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void AtomareDatei::Schreiben(std::string_view text) {
  if (datei_) datei_->Schreiben(text);
}

void AtomareDatei::Anstossen() {
  if (datei_) datei_->Anstossen();
}

bool AtomareDatei::Melden(std::string* fehler) {
  if (grund_.empty() && datei_) grund_ = datei_->Grund();
  if (grund_.empty()) grund_ = std::strerror(EIO);
  if (fehler) *fehler = grund_;
  Verwerfen();
  return false;
}

bool AtomareDatei::Beenden(std::string* fehler) {
  if (beendet_) return true;
  if (!datei_ || !datei_->Beenden(&grund_)) return Melden(fehler);
  beendet_ = true;
  return true;
}

bool AtomareDatei::Einsetzen(std::string* fehler) {
  if (!Beenden(fehler)) return false;
  if (temp_.empty()) return true;  // written in place
  if (::rename(temp_.c_str(), ziel_.c_str()) != 0) {
    SystemGrund(&grund_, errno);
    return Melden(fehler);
  }
  temp_.clear();
  OrdnerSichern(OrdnerVon(ziel_));
  return true;
}

}  // namespace auswerten
