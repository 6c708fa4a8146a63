#include "search/case_folding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/utf8.h"

namespace auswerten::search {

namespace {

// A run of code points that fold alike: with schritt 1 every code point of the run folds to
// ziel + (code point - erstes); with schritt 2 only every second one does (upper/lower pairs).
struct Faltlauf {
  char32_t erstes;
  char32_t letztes;
  char32_t ziel;
  char32_t schritt;
};

// Simple case folding (status C and S), sorted by first code point.
constexpr Faltlauf kFaltlaeufe[] = {
    {0x0041, 0x005A, 0x0061, 1}, {0x00B5, 0x00B5, 0x03BC, 1}, {0x00C0, 0x00D6, 0x00E0, 1}, {0x00D8, 0x00DE, 0x00F8, 1},
    {0x0100, 0x012E, 0x0101, 2}, {0x0132, 0x0136, 0x0133, 2}, {0x0139, 0x0147, 0x013A, 2}, {0x014A, 0x0176, 0x014B, 2},
    {0x0178, 0x0178, 0x00FF, 1}, {0x0179, 0x017D, 0x017A, 2}, {0x017F, 0x017F, 0x0073, 1}, {0x0345, 0x0345, 0x03B9, 1},
    {0x0370, 0x0372, 0x0371, 2}, {0x0376, 0x0376, 0x0377, 1}, {0x037F, 0x037F, 0x03F3, 1}, {0x0386, 0x0386, 0x03AC, 1},
    {0x0388, 0x038A, 0x03AD, 1}, {0x038C, 0x038C, 0x03CC, 1}, {0x038E, 0x038F, 0x03CD, 1}, {0x0391, 0x03A1, 0x03B1, 1},
    {0x03A3, 0x03AB, 0x03C3, 1}, {0x03C2, 0x03C2, 0x03C3, 1}, {0x03CF, 0x03CF, 0x03D7, 1}, {0x03D0, 0x03D0, 0x03B2, 1},
    {0x03D1, 0x03D1, 0x03B8, 1}, {0x03D5, 0x03D5, 0x03C6, 1}, {0x03D6, 0x03D6, 0x03C0, 1}, {0x03D8, 0x03EE, 0x03D9, 2},
    {0x03F0, 0x03F0, 0x03BA, 1}, {0x03F1, 0x03F1, 0x03C1, 1}, {0x03F4, 0x03F4, 0x03B8, 1}, {0x03F5, 0x03F5, 0x03B5, 1},
    {0x03F7, 0x03F7, 0x03F8, 1}, {0x03F9, 0x03F9, 0x03F2, 1}, {0x03FA, 0x03FA, 0x03FB, 1}, {0x03FD, 0x03FF, 0x037B, 1},
    {0x0400, 0x040F, 0x0450, 1}, {0x0410, 0x042F, 0x0430, 1}, {0x0460, 0x0480, 0x0461, 2}, {0x048A, 0x04BE, 0x048B, 2},
    {0x04C0, 0x04C0, 0x04CF, 1}, {0x04C1, 0x04CD, 0x04C2, 2}, {0x04D0, 0x052E, 0x04D1, 2}, {0x0531, 0x0556, 0x0561, 1},
    {0x10A0, 0x10C5, 0x2D00, 1}, {0x13F8, 0x13FD, 0x13F0, 1}, {0x1E00, 0x1E94, 0x1E01, 2}, {0x1E9B, 0x1E9B, 0x1E61, 1},
    {0x1E9E, 0x1E9E, 0x00DF, 1}, {0x1EA0, 0x1EFE, 0x1EA1, 2}, {0x1F08, 0x1F0F, 0x1F00, 1}, {0x1F18, 0x1F1D, 0x1F10, 1},
    {0x1F28, 0x1F2F, 0x1F20, 1}, {0x1F38, 0x1F3F, 0x1F30, 1}, {0x2126, 0x2126, 0x03C9, 1}, {0x212A, 0x212A, 0x006B, 1},
    {0x212B, 0x212B, 0x00E5, 1}, {0xFF21, 0xFF3A, 0xFF41, 1},
};

constexpr bool Sortiert() {
  for (std::size_t i = 1; i < std::size(kFaltlaeufe); ++i) {
    if (kFaltlaeufe[i].erstes <= kFaltlaeufe[i - 1].letztes) return false;
  }
  return true;
}

// Invalid bytes become code points above the Unicode range, one per byte value.
constexpr char32_t kUngueltigesByte = 0x110000;

}  // namespace

static_assert(Sortiert());

char32_t Falten(char32_t zeichen) {
  if (zeichen < 0x41) return zeichen;
  auto lauf = std::upper_bound(std::begin(kFaltlaeufe), std::end(kFaltlaeufe), zeichen,
                               [](char32_t z, const Faltlauf& l) { return z < l.erstes; });
  if (lauf == std::begin(kFaltlaeufe)) return zeichen;
  --lauf;
  if (zeichen > lauf->letztes || (zeichen - lauf->erstes) % lauf->schritt != 0) return zeichen;
  return lauf->ziel + (zeichen - lauf->erstes);
}

Utf8Einheit Utf8EinheitBei(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {};
  const std::size_t laenge = Utf8SequenzLaenge(text, pos);
  if (laenge == 0) return {kUngueltigesByte + static_cast<unsigned char>(text[pos]), 1};
  return {static_cast<char32_t>(Utf8Dekodieren(text, pos, laenge)), laenge};
}

bool IstEinheitsanfang(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return true;
  for (std::size_t zurueck = 1; zurueck <= 3 && zurueck <= pos; ++zurueck) {
    const std::size_t laenge = Utf8SequenzLaenge(text, pos - zurueck);
    if (laenge > zurueck) return false;
    if ((static_cast<unsigned char>(text[pos - zurueck]) & 0xC0) != 0x80) break;
  }
  return true;
}

std::string Gefaltet(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Einheit e = Utf8EinheitBei(text, pos);
    if (e.zeichen >= kUngueltigesByte) {
      ergebnis += text[pos];
    } else {
      Utf8Anhaengen(ergebnis, Falten(e.zeichen));
    }
    pos += e.laenge;
  }
  return ergebnis;
}

bool GleichOhneGrossKlein(std::string_view a, std::string_view b) { return Gefaltet(a) == Gefaltet(b); }

}  // namespace auswerten::search
