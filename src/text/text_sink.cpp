#include "text/text_sink.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/line_breaks.h"

namespace auswerten {

namespace {

// The size of the pieces passed on: the lines of a text are short, the target's calls are not free.
constexpr std::size_t STUECK = std::size_t{64} << 10;

}  // namespace

inline void CrLfSenke::Weiter(std::string_view text, bool mitCrLf) {
  const std::size_t n = text.size() + (mitCrLf ? 2 : 0);
  if (belegt_ + n > STUECK) {
    Wegschreiben();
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
  // What the views give has no CR: most bytes written go this way; the loop does the rest.
  if (!mitCr) p = lauf = NurLfWeiter(text, p);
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
  Wegschreiben();
  zeileOffen_ = text[n - 1] != '\n' && text[n - 1] != '\r';
}

std::size_t CrLfSenke::NurLfWeiter(std::string_view text, std::size_t ab) {
#if defined(__SSE2__)
  // Sixteen bytes at a time, each LF found in them by one comparison, so a short line costs no
  // search and copy of its own. A piece is copied with one 16-byte move from its start, which
  // may read past its end (up to 15 bytes, so 16 more must stand behind the block) and write past
  // it (the room stays free, the next move overwrites it).
  constexpr std::size_t BLOCK = 16;
  constexpr std::size_t RAUM = 4 * BLOCK;  // what a block writes at most, its move past the end included
  if (!puffer_) puffer_ = std::make_unique_for_overwrite<char[]>(STUECK);
  const char* p = text.data() + ab;
  const char* const ende = text.data() + text.size();
  const __m128i lf = _mm_set1_epi8('\n');
  const auto kopieren = [](char* ziel, const char* von) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), _mm_loadu_si128(reinterpret_cast<const __m128i*>(von)));
  };
  while (static_cast<std::size_t>(ende - p) >= 2 * BLOCK) {
    if (STUECK - belegt_ < RAUM) Wegschreiben();
    char* aus = puffer_.get() + belegt_;
    auto maske = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lf)));
    const char* von = p;
    while (maske != 0) {
      const char* const umbruch = p + __builtin_ctz(maske);
      maske &= maske - 1;
      kopieren(aus, von);
      aus += umbruch - von;
      aus[0] = '\r';
      aus[1] = '\n';
      aus += 2;
      von = umbruch + 1;
    }
    kopieren(aus, von);
    aus += p + BLOCK - von;
    belegt_ = static_cast<std::size_t>(aus - puffer_.get());
    p += BLOCK;
  }
  ab = static_cast<std::size_t>(p - text.data());
#endif
  return ab;
}

void CrLfSenke::Wegschreiben() {
  if (belegt_ == 0) return;
  ziel_.Schreiben(std::string_view(puffer_.get(), belegt_));
  belegt_ = 0;
}

void CrLfSenke::Beenden() {
  if (zeileOffen_) ziel_.Schreiben("\r\n");
  zeileOffen_ = false;
}

}  // namespace auswerten
