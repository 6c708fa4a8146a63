/*
 * Searches, trims, cuts and rebuilds byte strings, with no state kept between calls. Searches give
 * 1-based byte positions and 0 for none, so npos never reaches a caller. The two trims return
 * views into the caller's bytes, valid only as long as those; the functions that return
 * std::string give a copy.
 */
#include "engine/string_utils.h"

#include <algorithm>

namespace auswerten {

namespace {

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
// count as blanks.
bool IstLeerraum(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IstAsciiBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string Grossschreiben(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = AsciiGross(c);
  return r;
}

std::int32_t Pos(std::string_view nadel, std::string_view heu) {
  const auto p = heu.find(nadel);
  return p == std::string_view::npos ? 0 : static_cast<std::int32_t>(p + 1);
}

std::int32_t PosZeichen(char c, std::string_view heu) {
  const auto p = heu.find(c);
  return p == std::string_view::npos ? 0 : static_cast<std::int32_t>(p + 1);
}

std::string_view LinksTrimmen(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IstLeerraum(s[i])) ++i;
  return s.substr(i);
}

std::string_view RechtsTrimmen(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IstLeerraum(s[n - 1])) --n;
  return s.substr(0, n);
}

bool BeginntMit(std::string_view s, std::string_view anfang) { return s.starts_with(anfang); }

// Lower-cases a copy byte for byte, so its positions stay those of WERT, then looks for composed
// umlauts and only after them for decomposed ones.
std::int32_t UmlauteGefunden(std::string_view WERT) {
  std::string klein(WERT);
  for (std::size_t i = 0; i < klein.size(); ++i) {
    char& c = klein[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    } else if (c == '\xC3' && i + 1 < klein.size()) {
      char& d = klein[i + 1];
      if (d == '\x84')
        d = '\xA4';  // Ä -> ä
      else if (d == '\x96')
        d = '\xB6';  // Ö -> ö
      else if (d == '\x9C')
        d = '\xBC';  // Ü -> ü
    }
  }
  // The order of this list decides, not the place in the text: "öä" gives 3, the ä.
  for (std::string_view umlaut : {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x9F"}) {
    if (const auto p = Pos(umlaut, klein); p > 0) return p;
  }
  // Text copied out of PDF files often holds umlauts decomposed: a vowel and U+0308.
  for (std::size_t i = 0; i + 2 < klein.size(); ++i) {
    const char c = klein[i];
    if ((c == 'a' || c == 'o' || c == 'u') && klein[i + 1] == '\xCC' && klein[i + 2] == '\x88')
      return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

std::string NurAscii(std::string_view QS, bool TAB_WANDELN) {
  // Blank text comes back unchanged, without the closing semicolon.
  if (LinksTrimmen(RechtsTrimmen(QS)).empty()) return std::string(QS);
  std::string r;
  r.reserve(QS.size() + 1);
  for (std::size_t i = 0; i < QS.size(); ++i) {
    const char c = QS[i];
    if (IstAsciiBuchstabe(c) || c == '-' || c == '.' || c == ':' || c == '_') {
      r += c;
    } else if (c == '\t') {
      r += TAB_WANDELN ? ':' : '\t';
    } else if (c == ' ') {
      // Looks at the input, not at r: in "a # b" the # is dropped and both blanks stay.
      if (i == 0 || QS[i - 1] != ' ') r += c;
    }
  }
  r += ';';
  return r;
}

// Cuts at the first separator: "a:b:c" gives "b:c" here and "a" in RestWeg; without one both
// return the whole text.
std::string VorspannWeg(std::string_view QS, char TRENNER) {
  const auto p = QS.find(TRENNER);
  return std::string(p == std::string_view::npos ? QS : QS.substr(p + 1));
}

std::string RestWeg(std::string_view QS, char TRENNER) {
  const auto p = QS.find(TRENNER);
  return std::string(p == std::string_view::npos ? QS : QS.substr(0, p));
}

void UeberleseZeilnNr(std::string& QS, std::string& ZS) {
  std::size_t n = 0;
  while (n < QS.size() && QS[n] >= '0' && QS[n] <= '9') ++n;
  std::size_t weg = n;
  while (weg < QS.size() && IstLeerraum(QS[weg])) ++weg;
  // Must come before the erase: "0012 X" leaves "0012" in ZS and "X" in QS; with no leading digits
  // ZS becomes empty.
  ZS.assign(QS, 0, n);
  // In place: the run's working line keeps its buffer for the next line.
  QS.erase(0, weg);
}

std::string ErsetzeChar(std::string_view S, char QC, char ZC) {
  std::string r(S);
  std::replace(r.begin(), r.end(), QC, ZC);
  return r;
}

std::string BlankWeg(std::string_view S) { return std::string(LinksTrimmen(RechtsTrimmen(S))); }

std::string Vorspann(std::int32_t ZZ, std::string_view MITZEICHEN, std::int32_t ZUSCHLAG, bool EinrueckenChk,
                     std::string_view FeldtrennerED) {
  if (ZZ < 0) return {};
  // Capped before the reserve below, which multiplies it.
  ZZ = std::min(ZZ, VORSPANN_MAX_BREITE);
  // A step of 0 has no multiples: every position is a fill position.
  const bool trenner = EinrueckenChk && ZUSCHLAG != 0;
  std::string r;
  r.reserve(static_cast<std::size_t>(ZZ) * std::max<std::size_t>(MITZEICHEN.size(), FeldtrennerED.size()));
  for (std::int32_t z = 1; z <= ZZ; ++z) {
    // ZZ 5 with ZUSCHLAG 2 puts the separator at positions 2 and 4.
    if (trenner && z % ZUSCHLAG == 0)
      r += FeldtrennerED;
    else
      r += MITZEICHEN;
  }
  return r;
}

}  // namespace auswerten
