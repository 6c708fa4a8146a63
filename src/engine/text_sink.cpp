#include "engine/text_sink.h"

#include "engine/line_breaks.h"

namespace auswerten {

void CrLfSenke::Schreiben(std::string_view text) {
  const std::size_t n = text.size();
  if (n == 0) return;
  std::size_t p = 0;
  if (crOffen_ && text[0] == '\n') p = 1;  // the LF of a CR LF split between two pieces
  crOffen_ = false;
  const bool mitCr = HatCr(text.substr(p));
  std::size_t lauf = p;
  while (p < n) {
    const std::size_t umbruch = NaechsterUmbruch(text, p, mitCr);
    if (umbruch == n) break;
    if (text[umbruch] == '\r') {
      // CR LF stays as it is; a lone CR gets its LF.
      if (UmbruchLaenge(text, umbruch) == 2) {
        p = umbruch + 2;
        continue;
      }
      ziel_.Schreiben(text.substr(lauf, umbruch + 1 - lauf));
      ziel_.Schreiben("\n");
      p = lauf = umbruch + 1;
      if (p == n) crOffen_ = true;
      continue;
    }
    ziel_.Schreiben(text.substr(lauf, umbruch - lauf));
    ziel_.Schreiben("\r\n");
    p = lauf = umbruch + 1;
  }
  if (lauf < n) ziel_.Schreiben(text.substr(lauf));
  zeileOffen_ = text[n - 1] != '\n' && text[n - 1] != '\r';
}

void CrLfSenke::Beenden() {
  if (zeileOffen_) ziel_.Schreiben("\r\n");
  zeileOffen_ = false;
}

}  // namespace auswerten
