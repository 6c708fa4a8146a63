#include "engine/text_sink.h"

#include <cstring>

namespace auswerten {

void CrLfSenke::Schreiben(std::string_view text) {
  const char* p = text.data();
  const char* const ende = p + text.size();
  if (p == ende) return;
  if (crOffen_ && *p == '\n') ++p;  // the LF of a CR LF split between two pieces
  crOffen_ = false;
  // Lines end in LF almost always: find the LFs quickly and look for a CR only once per piece.
  const bool mitCr = std::memchr(p, '\r', static_cast<std::size_t>(ende - p)) != nullptr;
  const char* lauf = p;
  while (p < ende) {
    const char* umbruch;
    if (mitCr) {
      umbruch = p;
      while (umbruch < ende && *umbruch != '\n' && *umbruch != '\r') ++umbruch;
    } else {
      umbruch = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
      if (!umbruch) umbruch = ende;
    }
    if (umbruch == ende) break;
    if (*umbruch == '\r') {
      // CR LF stays as it is; a lone CR gets its LF.
      if (umbruch + 1 < ende && umbruch[1] == '\n') {
        p = umbruch + 2;
        continue;
      }
      ziel_.Schreiben(std::string_view(lauf, static_cast<std::size_t>(umbruch + 1 - lauf)));
      ziel_.Schreiben("\n");
      p = lauf = umbruch + 1;
      if (p == ende) crOffen_ = true;
      continue;
    }
    ziel_.Schreiben(std::string_view(lauf, static_cast<std::size_t>(umbruch - lauf)));
    ziel_.Schreiben("\r\n");
    p = lauf = umbruch + 1;
  }
  if (lauf < ende) ziel_.Schreiben(std::string_view(lauf, static_cast<std::size_t>(ende - lauf)));
  zeileOffen_ = ende[-1] != '\n' && ende[-1] != '\r';
}

void CrLfSenke::Beenden() {
  if (zeileOffen_) ziel_.Schreiben("\r\n");
  zeileOffen_ = false;
}

}  // namespace auswerten
