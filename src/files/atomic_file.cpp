#include "files/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/write_target.h"

namespace auswerten {

AtomareDatei::AtomareDatei(const std::string& pfad) {
  Zielangabe ziel;
  if (const Ergebnis geprueft = ZielPruefen(pfad, ziel); !geprueft) {
    grund_ = geprueft.Grund();
    return;
  }
  ziel_ = ziel.pfad;
  int fd = -1;
  if (ziel.art == ZielArt::Geraet) {
    // A FIFO nobody reads is refused at once (the window must not wait for a reader that never
    // comes); once open, the writing waits for the reader as usual.
    fd = ::open(ziel_.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fcntl(fd, F_SETFL, O_WRONLY) != 0) {
      grund_ = std::strerror(errno);
      if (fd >= 0) ::close(fd);
      return;
    }
  } else {
    // An old file's content stays private until the temporary has its permissions; a new file gets
    // those of a new document straight away.
    Ergebnis angelegt = NeueDateiAnlegen(ziel_ + ".tmp", ziel.art == ZielArt::Datei ? 0600 : 0666, fd, temp_);
    if (angelegt && ziel.art == ZielArt::Datei) angelegt = RechteUebertragen(fd, ziel.st);
    if (!angelegt) {
      grund_ = angelegt.Grund();
      if (fd >= 0) ::close(fd);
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

Ergebnis AtomareDatei::Melden() {
  if (grund_.empty() && datei_) grund_ = datei_->Grund();
  if (grund_.empty()) grund_ = std::strerror(EIO);
  Verwerfen();
  return Ergebnis::Fehler(grund_);
}

Ergebnis AtomareDatei::Beenden() {
  // A failure stays one, however often it is asked.
  if (!grund_.empty()) return Ergebnis::Fehler(grund_);
  if (beendet_) return {};
  if (!datei_) return Melden();
  if (const Ergebnis beendet = datei_->Beenden(); !beendet) {
    grund_ = beendet.Grund();
    return Melden();
  }
  beendet_ = true;
  return {};
}

Ergebnis AtomareDatei::Einsetzen() {
  if (Ergebnis beendet = Beenden(); !beendet) return beendet;
  if (temp_.empty()) return {};  // written in place
  if (::rename(temp_.c_str(), ziel_.c_str()) != 0) {
    grund_ = std::strerror(errno);
    return Melden();
  }
  temp_.clear();
  OrdnerSichern(OrdnerVon(ziel_));
  return {};
}

}  // namespace auswerten
