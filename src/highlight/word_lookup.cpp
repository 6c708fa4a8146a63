#include "highlight/word_lookup.h"

#include "text/string_utils.h"

namespace auswerten::highlight {

WortTabelle::WortTabelle(std::span<const std::string_view> schluesselwoerter,
                         std::span<const std::string_view> konstanten, std::span<const std::string_view> objekte) {
  for (auto w : schluesselwoerter) Eintragen(w, TokenArt::Schluesselwort);
  for (auto w : konstanten) Eintragen(w, TokenArt::Konstante);
  for (auto w : objekte) Eintragen(w, TokenArt::Objekt);
}

std::uint32_t WortTabelle::Streuwert(std::string_view grossWort) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : grossWort) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

void WortTabelle::Eintragen(std::string_view wort, TokenArt art) {
  // The empty entry matches nothing: a word of the text is never empty.
  if (wort.empty() || wort.size() > MAX_LAENGE) return;
  char puffer[MAX_LAENGE];
  for (std::size_t i = 0; i < wort.size(); ++i) puffer[i] = AsciiGross(wort[i]);
  const std::string_view gross(puffer, wort.size());
  std::size_t platz = Streuwert(gross) & (PLAETZE - 1);
  while (plaetze_[platz].belegt) {
    if (plaetze_[platz].wort == gross) return;  // an earlier list holds it
    platz = (platz + 1) & (PLAETZE - 1);
  }
  // The lists are upper case already (their umlauts are not ASCII letters), so the entry is kept as it is.
  plaetze_[platz] = {wort, art, true};
}

TokenArt WortTabelle::Suche(std::string_view wort) const {
  if (wort.empty() || wort.size() > MAX_LAENGE) return TokenArt::Bezeichner;
  char puffer[MAX_LAENGE];
  for (std::size_t i = 0; i < wort.size(); ++i) puffer[i] = AsciiGross(wort[i]);
  const std::string_view gross(puffer, wort.size());
  std::size_t platz = Streuwert(gross) & (PLAETZE - 1);
  while (plaetze_[platz].belegt) {
    if (plaetze_[platz].wort == gross) return plaetze_[platz].art;
    platz = (platz + 1) & (PLAETZE - 1);
  }
  return TokenArt::Bezeichner;
}

}  // namespace auswerten::highlight
