/*
 * Finds a pattern in a copy of the target's text and either selects one match or replaces one or
 * all of them through the target. The scope and the start point become byte positions first;
 * Sucher then reports matches inside a range, forward or backward. Replacing collects the matches
 * before the first edit, so their positions refer to that copy and have to be corrected for the
 * final selection. Without a match the target is only read.
 */
#include "search/search_operation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "search/case_folding.h"

namespace auswerten::search {

namespace {

struct Treffer {
  std::size_t von = 0;
  std::size_t bis = 0;
};

class Sucher {
 public:
  Sucher(const SuchZiel& ziel, std::string_view text, std::string_view suche, const SuchOptionen& optionen)
      : ziel_(ziel),
        text_(text),
        suche_(suche),
        angleichen_(!optionen.GrossKleinBeachten),
        ganzeWoerter_(optionen.NurGanzeWoerter) {
    for (std::size_t pos = 0; pos < suche.size();) {
      const Utf8Einheit e = Utf8EinheitBei(suche, pos);
      muster_.push_back(angleichen_ ? GrossKleinAngleichen(e.zeichen) : e.zeichen);
      pos += e.laenge;
    }
  }

  // The first match lying wholly in [von, bis).
  std::optional<Treffer> Vorwaerts(std::size_t von, std::size_t bis) const {
    for (std::size_t pos = von; pos < bis; ++pos) {
      if (auto ende = PasstBei(pos, bis)) return Treffer{pos, *ende};
    }
    return std::nullopt;
  }

  // The match lying wholly in [von, bis) that starts last.
  std::optional<Treffer> Rueckwaerts(std::size_t von, std::size_t bis) const {
    // Counting down before the test lets von itself be tried and keeps the unsigned position from
    // wrapping at 0.
    for (std::size_t pos = bis; pos > von;) {
      --pos;
      if (auto ende = PasstBei(pos, bis)) return Treffer{pos, *ende};
    }
    return std::nullopt;
  }

 private:
  std::optional<std::size_t> PasstBei(std::size_t pos, std::size_t grenze) const {
    std::size_t ende = pos;
    if (angleichen_) {
      for (char32_t erwartet : muster_) {
        const Utf8Einheit e = Utf8EinheitBei(text_, ende);
        if (e.laenge == 0 || GrossKleinAngleichen(e.zeichen) != erwartet) return std::nullopt;
        ende += e.laenge;
      }
    } else {
      // compare throws for a position past the end of the text, so callers must keep pos within
      // it.
      if (text_.compare(pos, suche_.size(), suche_) != 0) return std::nullopt;
      ende = pos + suche_.size();
    }
    // The comparison may have run past the range or started on a byte inside a unit; only this
    // line rejects that.
    if (ende > grenze || !IstEinheitsanfang(text_, pos) || !IstEinheitsanfang(text_, ende)) return std::nullopt;
    // Only the bytes touching the match are looked at; either end of the text counts as a word
    // boundary.
    if (ganzeWoerter_ && ((pos > 0 && IstWortzeichenBei(pos - 1)) || IstWortzeichenBei(ende))) return std::nullopt;
    return ende;
  }

  bool IstWortzeichenBei(std::size_t pos) const {
    return pos < text_.size() && ziel_.IstWortzeichen(static_cast<unsigned char>(text_[pos]));
  }

  const SuchZiel& ziel_;
  std::string_view text_;
  std::string_view suche_;
  std::u32string muster_;
  bool angleichen_;
  bool ganzeWoerter_;
};

void TrefferAuswaehlen(SuchZiel& ziel, std::size_t von, std::size_t bis, bool rueckwaerts) {
  if (rueckwaerts) {
    ziel.Auswaehlen(bis, von);
  } else {
    ziel.Auswaehlen(von, bis);
  }
}

}  // namespace

TextPunkt CursorPunkt(const SuchZiel& ziel) {
  const std::size_t cursor = ziel.Cursor();
  const std::size_t zeile = ziel.ZeileVon(cursor);
  return {static_cast<std::int64_t>(cursor - ziel.ZeilenAnfang(zeile)) + 1, static_cast<std::int64_t>(zeile) + 1};
}

std::uint64_t SuchenUndErsetzen(SuchZiel& ziel, std::string_view suche, std::string_view ersatz,
                                const SuchOptionen& optionen, TextPunkt start) {
  if (suche.empty()) return 0;
  const std::string text = ziel.Text();
  // The start is limited to the text first because clamp needs a lower bound that is not above the
  // upper one.
  const std::size_t auswahlAnfang = std::min(ziel.AuswahlAnfang(), text.size());
  const std::size_t auswahlEnde = std::clamp(ziel.AuswahlEnde(), auswahlAnfang, text.size());
  const bool nurAuswahl = optionen.NurAuswahl && auswahlAnfang != auswahlEnde;
  const std::size_t bereichAnfang = nurAuswahl ? auswahlAnfang : 0;
  const std::size_t bereichEnde = nurAuswahl ? auswahlEnde : text.size();

  // A start with line or column below 1 stays at the end of the text, from where a forward search
  // finds nothing.
  std::size_t startPos = text.size();
  if (start.zeile >= 1 && start.spalte >= 1) {
    const std::size_t zeilenAnfang = ziel.ZeilenAnfang(static_cast<std::size_t>(start.zeile - 1));
    startPos = std::min(zeilenAnfang + static_cast<std::size_t>(start.spalte - 1), text.size());
  }
  const bool rueckwaerts = optionen.Rueckwaerts;
  const std::size_t ab = optionen.GanzerBereich ? (rueckwaerts ? bereichEnde : bereichAnfang)
                                                : std::clamp(startPos, bereichAnfang, bereichEnde);

  const Sucher sucher(ziel, text, suche, optionen);
  const auto naechster = [&](std::size_t grenze) {
    return rueckwaerts ? sucher.Rueckwaerts(bereichAnfang, grenze) : sucher.Vorwaerts(grenze, bereichEnde);
  };

  if (!optionen.Ersetzen && !optionen.AllesErsetzen) {
    const auto treffer = naechster(ab);
    if (!treffer) return 0;
    TrefferAuswaehlen(ziel, treffer->von, treffer->bis, rueckwaerts);
    return 1;
  }

  // Nothing is replaced in a read-only editor, and nothing is counted as replaced there.
  if (ziel.NurLesen()) return 0;

  // All matches are taken from the text as it was, so nothing just put in is searched again.
  std::vector<Treffer> alle;
  // Each search goes on at the edge of the last match, so matches never overlap: "aa" in "aaa"
  // gives bytes 0..2 forward and 1..3 backward.
  for (auto treffer = naechster(ab); treffer; treffer = naechster(rueckwaerts ? treffer->von : treffer->bis)) {
    alle.push_back(*treffer);
    if (!optionen.AllesErsetzen) break;
  }
  if (alle.empty()) return 0;

  {
    const RueckgaengigGruppe gruppe(ziel);
    std::vector<Treffer> vonHinten = alle;
    // Working from the back keeps the positions of the matches still to be replaced valid.
    std::sort(vonHinten.begin(), vonHinten.end(), [](const Treffer& a, const Treffer& b) { return a.von > b.von; });
    for (const Treffer& t : vonHinten) ziel.Ersetzen(t.von, t.bis, ersatz);
  }

  // Where the text put in last now starts: shifted by the replacements in front of it.
  const Treffer& letzter = alle.back();
  std::size_t neuerAnfang = letzter.von;
  for (const Treffer& t : alle) {
    // Replacing each a in a-a-a by bbb forward: the last match starts at 4 and two earlier ones
    // add 2 each, giving 8. Backwards the last match is the leftmost, so nothing is added.
    if (t.von < letzter.von) neuerAnfang = neuerAnfang + ersatz.size() - (t.bis - t.von);
  }
  TrefferAuswaehlen(ziel, neuerAnfang, neuerAnfang + ersatz.size(), rueckwaerts);
  return alle.size();
}

}  // namespace auswerten::search
