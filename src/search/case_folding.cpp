/*
 * Splits UTF-8 text into units, a valid sequence or a lone invalid byte, and folds case unit by
 * unit. An invalid byte becomes 0x110000 plus its value, which folding leaves alone and the
 * rebuilt text gets back as the raw byte, so malformed input survives and two texts are equal only
 * if their stray bytes agree too.
 */
#include "search/case_folding.h"

#include <QChar>

#include "text/utf8.h"

namespace auswerten::search {

namespace {

// Invalid bytes become code points above the Unicode range, one per byte value.
constexpr char32_t UNGUELTIGES_BYTE = 0x110000;

}  // namespace

char32_t GrossKleinAngleichen(char32_t zeichen) {
  // The invalid-byte units above the Unicode range stay as they are.
  if (zeichen > QChar::LastValidCodePoint) return zeichen;
  return QChar::toCaseFolded(zeichen);
}

Utf8Einheit Utf8EinheitBei(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {};
  const std::size_t laenge = Utf8SequenzLaenge(text, pos);
  if (laenge == 0) return {UNGUELTIGES_BYTE + static_cast<unsigned char>(text[pos]), 1};
  return {static_cast<char32_t>(Utf8Dekodieren(text, pos, laenge)), laenge};
}

bool IstEinheitsanfang(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return true;
  // A sequence has at most four bytes, so its lead is at most three back. For pos 2 in E2 82 AC,
  // E2 is found at distance 2; its length 3 exceeds that, so pos lies inside.
  for (std::size_t zurueck = 1; zurueck <= 3 && zurueck <= pos; ++zurueck) {
    const std::size_t laenge = Utf8SequenzLaenge(text, pos - zurueck);
    if (laenge > zurueck) return false;
    if ((static_cast<unsigned char>(text[pos - zurueck]) & 0xC0) != 0x80) break;
  }
  return true;
}

std::string GrossKleinAngeglichen(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Einheit e = Utf8EinheitBei(text, pos);
    if (e.zeichen >= UNGUELTIGES_BYTE) {
      ergebnis += text[pos];
    } else {
      Utf8Anhaengen(ergebnis, GrossKleinAngleichen(e.zeichen));
    }
    pos += e.laenge;
  }
  return ergebnis;
}

bool GleichOhneGrossKlein(std::string_view a, std::string_view b) {
  return GrossKleinAngeglichen(a) == GrossKleinAngeglichen(b);
}

}  // namespace auswerten::search
