#include "engine/text_sink.h"

#include <cstring>

#include "engine/line_breaks.h"

namespace auswerten {

namespace {

// The size of the pieces passed on: the lines of a text are short, the target's calls are not free.
constexpr std::size_t STUECK = std::size_t{64} << 10;

}  // namespace

inline void CrLfSenke::Weiter(std::string_view text, bool mitCrLf) {
  const std::size_t n = text.size() + (mitCrLf ? 2 : 0);
  if (belegt_ + n > STUECK) {
    Leeren();
    if (n > STUECK) {
      ziel_.Schreiben(text);
      if (mitCrLf) ziel_.Schreiben("\r\n");
      return;
    }
  }
  if (!puffer_) puffer_ = std::make_unique_for_overwrite<char[]>(STUECK);
  char* const ziel = puffer_.get() + belegt_;
  std::memcpy(ziel, text.data(), text.size());
  if (mitCrLf) {
    ziel[text.size()] = '\r';
    ziel[text.size() + 1] = '\n';
  }
  belegt_ += n;
}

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
      Weiter(text.substr(lauf, umbruch + 1 - lauf));
      Weiter("\n");
      p = lauf = umbruch + 1;
      if (p == n) crOffen_ = true;
      continue;
    }
    Weiter(text.substr(lauf, umbruch - lauf), true);
    p = lauf = umbruch + 1;
  }
  if (lauf < n) Weiter(text.substr(lauf));
  Leeren();
  zeileOffen_ = text[n - 1] != '\n' && text[n - 1] != '\r';
}

void CrLfSenke::Leeren() {
  if (belegt_ == 0) return;
  ziel_.Schreiben(std::string_view(puffer_.get(), belegt_));
  belegt_ = 0;
}

void CrLfSenke::Beenden() {
  if (zeileOffen_) ziel_.Schreiben("\r\n");
  zeileOffen_ = false;
}

}  // namespace auswerten
