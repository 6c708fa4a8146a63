// Arbitrary bytes as two printouts, split at the first byte 0x00 (or in the middle), through the
// comparison: the block split of each, the matching, the line diff with a small cost limit (so the
// fallback of a block replaced whole runs too), the report and its short form. Every report line
// that points into a printout names one of its lines; every changed word lies inside a removed or
// added line, after its line numbers, and the report's colours still cover each marked line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "compare/comparison.h"
#include "compare/report.h"
#include "highlight/compare_highlighter.h"
#include "text/line_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  using namespace auswerten;
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  std::size_t teil = text.find('\0');
  if (teil == std::string_view::npos) teil = text.size() / 2;
  ZeilenListe alt;
  ZeilenListe neu;
  alt.SetzeText(text.substr(0, teil));
  neu.SetzeText(text.substr(std::min(text.size(), teil + 1)));
  VergleichsOptionen optionen;
  optionen.einrueckungZaehlt = groesse > 0 && (daten[0] & 1) != 0;
  const Vergleich v = Vergleichen(alt, neu, optionen, groesse > 1 && (daten[1] & 1) ? 200 : DIFF_KOSTENGRENZE);
  ZeilenListe bericht;
  std::vector<BerichtsHerkunft> herkunft;
  std::vector<BerichtsMarke> marken;
  BerichtSchreiben(v, bericht, &herkunft, &marken);
  highlight::VergleichsHighlighter farben;
  for (const BerichtsMarke& m : marken) {
    const std::string_view zeile = bericht.Get(m.zeile);
    const auto art = ArtDerBerichtsZeile(zeile);
    if (m.von >= m.bis || m.bis > zeile.size() || m.von < 17 ||
        (art != BerichtsZeilenArt::Entfernt && art != BerichtsZeilenArt::Hinzu))
      std::abort();
    farben.WortMarkieren(zeile, m.von, m.bis);
  }
  std::vector<highlight::Token> tokens;
  for (const BerichtsMarke& m : marken) {
    const std::string_view zeile = bericht.Get(m.zeile);
    farben.Tokenisiere(zeile, tokens);
    std::size_t bis = 0;
    for (const highlight::Token& t : tokens) {
      if (t.start != bis || t.laenge == 0) std::abort();
      bis = t.start + t.laenge;
    }
    if (bis != zeile.size()) std::abort();
  }
  if (herkunft.size() != static_cast<std::size_t>(bericht.Count())) std::abort();
  for (const BerichtsHerkunft& h : herkunft)
    if (h.alt >= alt.Count() || h.neu >= neu.Count()) std::abort();
  if (Kurzbericht(v).empty() == v.Unterschiede()) std::abort();
  return 0;
}
