/*
 * Represents failure as a non-empty reason text, which the path helpers prefix for messages.
 */
#include "text/result.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace auswerten {

Ergebnis Ergebnis::Fehler(std::string grund) {
  Ergebnis e;
  // An empty reason would count as success, because Ok() tests only for emptiness.
  e.grund_ = grund.empty() ? std::string(UNBEKANNTER_FEHLER) : std::move(grund);
  return e;
}

Ergebnis Ergebnis::Systemfehler(int err) { return Fehler(std::strerror(err != 0 ? err : EIO)); }

// Unqualified, the name would find this one-argument member instead.
std::string Ergebnis::MitPfad(std::string_view pfad) const { return auswerten::MitPfad(pfad, grund_); }

std::string MitPfad(std::string_view pfad, std::string_view grund) {
  std::string text(pfad);
  text += ": ";
  text += grund;
  return text;
}

}  // namespace auswerten
