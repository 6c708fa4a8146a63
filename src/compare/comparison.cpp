#include "compare/comparison.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/changeover.h"
#include "text/string_utils.h"

namespace auswerten {

namespace {

constexpr std::int32_t OHNE_PARTNER = -2;

// Blocks of one side by a key, handed out in printout order: of two blocks with the same name the
// first is paired with the first.
template <typename Schluessel>
class Vorrat {
 public:
  void Hinzufuegen(Schluessel s, std::int32_t block) { eintraege_[std::move(s)].bloecke.push_back(block); }
  std::int32_t Nehmen(const Schluessel& s) {
    const auto it = eintraege_.find(s);
    if (it == eintraege_.end() || it->second.naechster == it->second.bloecke.size()) return -1;
    return it->second.bloecke[it->second.naechster++];
  }

 private:
  struct Eintrag {
    std::vector<std::int32_t> bloecke;
    std::size_t naechster = 0;
  };
  std::unordered_map<Schluessel, Eintrag> eintraege_;
};

class Zuordnung {
 public:
  Zuordnung(const DruckBloecke& alt, const DruckBloecke& neu)
      : a_(alt), n_(neu), altPartner_(alt.bloecke.size(), -1), neuPartner_(neu.bloecke.size(), -1) {}

  void Ausfuehren() {
    for (const BlockArt art : {BlockArt::Modul, BlockArt::Objekt, BlockArt::Makro}) {
      Paaren(art, [](const DruckBlock& b, std::int32_t) { return b.schluessel; });
      // A name that differs only by the change-over's umlaut replacement is the same block renamed.
      Paaren(art, [](const DruckBlock& b, std::int32_t) { return Grossschreiben(NeuerName(b.name)); });
      // A name gone and a new one under the same parent with the same content: renamed.
      Paaren(
          art,
          [](const DruckBlock& b, std::int32_t eltern) {
            return std::to_string(eltern) + ':' + std::to_string(b.baumWert);
          },
          true);
    }
  }

  // The parent of an old block as a block of the new printout: -1 for none, OHNE_PARTNER when
  // it has none there.
  std::int32_t ElternImNeuen(const DruckBlock& b) const {
    if (b.eltern < 0) return -1;
    const std::int32_t p = altPartner_[static_cast<std::size_t>(b.eltern)];
    return p < 0 ? OHNE_PARTNER : p;
  }

  const std::vector<std::int32_t>& AltPartner() const { return altPartner_; }
  const std::vector<std::int32_t>& NeuPartner() const { return neuPartner_; }

 private:
  template <typename SchluesselVon>
  void Paaren(BlockArt art, SchluesselVon schluesselVon, bool unterGleichemEltern = false) {
    using Schluessel = decltype(schluesselVon(DruckBlock{}, 0));
    Vorrat<Schluessel> vorrat;
    for (std::size_t j = 0; j < n_.bloecke.size(); ++j) {
      const DruckBlock& b = n_.bloecke[j];
      if (b.art == art && neuPartner_[j] < 0)
        vorrat.Hinzufuegen(schluesselVon(b, b.eltern), static_cast<std::int32_t>(j));
    }
    for (std::size_t i = 0; i < a_.bloecke.size(); ++i) {
      const DruckBlock& b = a_.bloecke[i];
      if (b.art != art || altPartner_[i] >= 0) continue;
      const std::int32_t eltern = ElternImNeuen(b);
      // By name a block may have moved; by content it pairs only under the same parent.
      if (unterGleichemEltern && eltern == OHNE_PARTNER) continue;
      const std::int32_t j = vorrat.Nehmen(schluesselVon(b, eltern));
      if (j < 0) continue;
      altPartner_[i] = j;
      neuPartner_[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(i);
    }
  }

  const DruckBloecke& a_;
  const DruckBloecke& n_;
  std::vector<std::int32_t> altPartner_;
  std::vector<std::int32_t> neuPartner_;
};

bool ZeilenGleich(const DruckBloecke& a, const DruckZeile& x, const DruckBloecke& n, const DruckZeile& y) {
  return x.wert == y.wert && a.Text(x) == n.Text(y);
}

bool EigeneZeilenGleich(const DruckBloecke& a, const DruckBlock& x, const DruckBloecke& n, const DruckBlock& y) {
  if (x.endeZeile - x.ersteZeile != y.endeZeile - y.ersteZeile) return false;
  for (std::uint32_t k = 1; k < x.endeZeile - x.ersteZeile; ++k)
    if (!ZeilenGleich(a, a.zeilen[x.ersteZeile + k], n, n.zeilen[y.ersteZeile + k])) return false;
  return true;
}

// The diff of the lines after the block line; equal lines get equal numbers.
void EigeneZeilenVergleichen(const Vergleich& v, const DruckBlock& x, const DruckBlock& y, std::int64_t grenze,
                             VergleichsEintrag& e) {
  std::unordered_map<std::string_view, std::uint32_t> nummern;
  auto Nummern = [&](const DruckBloecke& d, const DruckBlock& b) {
    std::vector<std::uint32_t> r;
    r.reserve(b.endeZeile - b.ersteZeile);
    for (std::uint32_t k = b.ersteZeile + 1; k < b.endeZeile; ++k)
      r.push_back(nummern.try_emplace(d.Text(d.zeilen[k]), static_cast<std::uint32_t>(nummern.size())).first->second);
    return r;
  };
  const std::vector<std::uint32_t> alt = Nummern(v.alt, x);
  const std::vector<std::uint32_t> neu = Nummern(v.neu, y);
  e.ganzErsetzt = !ZeilenDiff(alt, neu, e.schritte, grenze);
}

}  // namespace

Vergleich Vergleichen(const ZeilenListe& alt, const ZeilenListe& neu, const VergleichsOptionen& optionen,
                      std::int64_t kostengrenze) {
  Vergleich v;
  v.alt = BloeckeTeilen(alt, optionen);
  v.neu = BloeckeTeilen(neu, optionen);
  Zuordnung z(v.alt, v.neu);
  z.Ausfuehren();
  const auto& altPartner = z.AltPartner();
  const auto& neuPartner = z.NeuPartner();

  // Removed blocks come after the new place of the last old block before them that has one.
  std::vector<std::vector<std::int32_t>> entferntNach(v.neu.bloecke.size() + 1);
  std::int32_t zuletzt = -1;
  for (std::size_t i = 0; i < v.alt.bloecke.size(); ++i) {
    if (altPartner[i] >= 0)
      zuletzt = altPartner[i];
    else
      entferntNach[static_cast<std::size_t>(zuletzt + 1)].push_back(static_cast<std::int32_t>(i));
  }
  auto Entfernte = [&](std::int32_t nach) {
    for (const std::int32_t i : entferntNach[static_cast<std::size_t>(nach + 1)]) {
      VergleichsEintrag e;
      e.alt = i;
      v.eintraege.push_back(std::move(e));
      ++v.anzahlEntfernt;
    }
  };

  Entfernte(-1);
  for (std::size_t j = 0; j < v.neu.bloecke.size(); ++j) {
    const std::int32_t i = neuPartner[j];
    VergleichsEintrag e;
    e.alt = i;
    e.neu = static_cast<std::int32_t>(j);
    if (i < 0) {
      ++v.anzahlNeu;
      v.eintraege.push_back(std::move(e));
    } else {
      const DruckBlock& x = v.alt.bloecke[static_cast<std::size_t>(i)];
      const DruckBlock& y = v.neu.bloecke[j];
      e.umbenannt = x.schluessel != y.schluessel;
      e.verschoben = z.ElternImNeuen(x) != y.eltern;
      e.kopfGeaendert = x.kopfWert != y.kopfWert;
      e.geaendert = e.kopfGeaendert || !EigeneZeilenGleich(v.alt, x, v.neu, y);
      if (e.geaendert) EigeneZeilenVergleichen(v, x, y, kostengrenze, e);
      v.anzahlUmbenannt += e.umbenannt;
      v.anzahlVerschoben += e.verschoben;
      v.anzahlGeaendert += e.geaendert;
      if (e.Anders())
        v.eintraege.push_back(std::move(e));
      else
        ++v.gleich;
    }
    Entfernte(static_cast<std::int32_t>(j));
  }
  return v;
}

}  // namespace auswerten
