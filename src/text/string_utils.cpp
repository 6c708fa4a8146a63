#include "text/string_utils.h"

#include <algorithm>
#include <cstdlib>

namespace auswerten {

namespace {

bool IstAsciiBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

namespace {

// The eight bytes at d in upper case.
void AchtGrossschreiben(char* d) {
  constexpr std::uint64_t JEDES_BYTE = 0x0101010101010101;
  std::uint64_t w;
  std::memcpy(&w, d, 8);
  // Bit 7 of each byte says: its low seven bits are at least 'a', above 'z', and the byte is ASCII
  // (UTF-8 bytes have bit 7 set and stay as they are). The sums never carry into the next byte.
  const std::uint64_t sieben = w & (0x7F * JEDES_BYTE);
  const std::uint64_t abKleinA = sieben + (0x80 - 'a') * JEDES_BYTE;
  const std::uint64_t ueberKleinZ = sieben + (0x80 - 'z' - 1) * JEDES_BYTE;
  const std::uint64_t klein = abKleinA & ~ueberKleinZ & ~w & (0x80 * JEDES_BYTE);
  w -= klein >> 2;  // 0x80 >> 2 is the 0x20 between 'a' and 'A'
  std::memcpy(d, &w, 8);
}

}  // namespace

std::string Grossschreiben(std::string_view s) {
  std::string r(s);
  GrossschreibenDirekt(r);
  return r;
}

void GrossschreibenDirekt(std::string& s) {
  char* const d = s.data();
  const std::size_t n = s.size();
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i) d[i] = AsciiGross(d[i]);
    return;
  }
  for (std::size_t i = 0; i + 8 < n; i += 8) AchtGrossschreiben(d + i);
  // The last eight bytes, overlapping the ones before: upper case twice is upper case.
  AchtGrossschreiben(d + n - 8);
}

std::int32_t UmlauteGefunden(std::string_view WERT) {
  // One pass without a lower-case copy: A-Z and the capital umlauts count as their small letters.
  // The umlauts are ranked ä, ö, ü, ß, then a decomposed one; the first place of the best found wins.
  constexpr std::size_t KEINER = std::string_view::npos;
  enum { AE, OE, UE, SZ, ZERLEGT, ARTEN };
  std::size_t erster[ARTEN] = {KEINER, KEINER, KEINER, KEINER, KEINER};
  const auto merken = [&](int art, std::size_t i) {
    if (erster[art] == KEINER) erster[art] = i;
  };
  const std::size_t n = WERT.size();
  for (std::size_t i = 0; i < n && erster[AE] == KEINER; ++i) {
    const char c = WERT[i];
    if (c == '\xC3' && i + 1 < n) {
      switch (WERT[i + 1]) {
        case '\xA4':
        case '\x84':
          merken(AE, i);
          break;
        case '\xB6':
        case '\x96':
          merken(OE, i);
          break;
        case '\xBC':
        case '\x9C':
          merken(UE, i);
          break;
        case '\x9F':
          merken(SZ, i);
          break;
        default:
          break;
      }
    } else if (i + 2 < n && WERT[i + 1] == '\xCC' && WERT[i + 2] == '\x88') {
      // Text copied out of PDF files often holds umlauts decomposed: a vowel and U+0308.
      const char klein = static_cast<char>(c | 0x20);
      if (IstAsciiBuchstabe(c) && (klein == 'a' || klein == 'o' || klein == 'u')) merken(ZERLEGT, i);
    }
  }
  for (const std::size_t i : erster)
    if (i != KEINER) return static_cast<std::int32_t>(i + 1);
  return 0;
}

void NurAsciiAnhaengen(std::string& r, std::string_view QS, bool TAB_WANDELN) {
  if (LinksTrimmen(RechtsTrimmen(QS)).empty()) {
    r += QS;
    return;
  }
  // Written through a pointer into room made at once: one call for each line of a listing.
  const std::size_t alt = r.size();
  r.resize(alt + QS.size() + 1);
  char* z = r.data() + alt;
  for (std::size_t i = 0; i < QS.size(); ++i) {
    const char c = QS[i];
    if (IstAsciiBuchstabe(c) || c == '-' || c == '.' || c == ':' || c == '_') {
      *z++ = c;
    } else if (c == '\t') {
      *z++ = TAB_WANDELN ? ':' : '\t';
    } else if (c == ' ') {
      if (i == 0 || QS[i - 1] != ' ') *z++ = c;
    }
  }
  *z++ = ';';
  r.resize(static_cast<std::size_t>(z - r.data()));
}

std::string_view VorspannWeg(std::string_view QS, char TRENNER) {
  const auto p = QS.find(TRENNER);
  return p == std::string_view::npos ? QS : QS.substr(p + 1);
}

std::string_view RestWeg(std::string_view QS, char TRENNER) {
  const auto p = QS.find(TRENNER);
  return p == std::string_view::npos ? QS : QS.substr(0, p);
}
void UeberleseZeilnNr(std::string& QS, std::string& ZS) {
  std::size_t n = 0;
  while (n < QS.size() && QS[n] >= '0' && QS[n] <= '9') ++n;
  std::size_t weg = n;
  while (weg < QS.size() && IstLeerraum(QS[weg])) ++weg;
  ZS.assign(QS, 0, n);
  // In place: the run's working line keeps its buffer for the next line.
  QS.erase(0, weg);
}

void ErsetzeCharDirekt(std::string& S, char QC, char ZC) { std::replace(S.begin(), S.end(), QC, ZC); }

std::string BlankWeg(std::string_view S) { return std::string(LinksTrimmen(RechtsTrimmen(S))); }

std::string Vorspann(std::int32_t ZZ, std::string_view MITZEICHEN, std::int32_t ZUSCHLAG, bool EinrueckenChk,
                     std::string_view FeldtrennerED) {
  if (ZZ < 0) return {};
  ZZ = std::min(ZZ, VORSPANN_MAX_BREITE);
  // A step of 0 has no multiples: every position is a fill position.
  const bool trenner = EinrueckenChk && ZUSCHLAG != 0;
  std::string r;
  r.reserve(static_cast<std::size_t>(ZZ) * std::max<std::size_t>(MITZEICHEN.size(), FeldtrennerED.size()));
  for (std::int32_t z = 1; z <= ZZ; ++z) {
    if (trenner && z % ZUSCHLAG == 0)
      r += FeldtrennerED;
    else
      r += MITZEICHEN;
  }
  return r;
}

}  // namespace auswerten
