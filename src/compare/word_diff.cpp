#include "compare/word_diff.h"

#include <algorithm>
#include <unordered_map>

#include "compare/line_diff.h"

namespace auswerten {

namespace {

// A line's words cost little to compare; a line of thousands of them is not worth marking.
constexpr std::int64_t WORT_KOSTENGRENZE = 200'000;
// Lines that keep less than a quarter of the shorter one are two lines, not one changed: a name
// renamed in a short line still keeps its operator and value.
constexpr std::uint32_t ZUSAMMEN_MINDESTENS = 4;

bool Wortzeichen(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

bool Leer(unsigned char c) { return c == ' ' || c == '\t'; }

struct Wort {
  std::uint32_t von;
  std::uint32_t bis;
  bool leer;
};

std::vector<Wort> Worte(std::string_view zeile) {
  std::vector<Wort> w;
  std::size_t i = 0;
  while (i < zeile.size()) {
    const std::size_t von = i;
    const auto c = static_cast<unsigned char>(zeile[i]);
    if (Wortzeichen(c)) {
      while (i < zeile.size() && Wortzeichen(static_cast<unsigned char>(zeile[i]))) ++i;
    } else if (Leer(c)) {
      while (i < zeile.size() && Leer(static_cast<unsigned char>(zeile[i]))) ++i;
    } else {
      ++i;
    }
    w.push_back({static_cast<std::uint32_t>(von), static_cast<std::uint32_t>(i), Leer(c)});
  }
  return w;
}

// The pieces of one side: its changed words, each joined to the next changed one when only
// blanks stand between them.
std::vector<WortBereich> Stuecke(const std::vector<Wort>& worte, const std::vector<bool>& geaendert) {
  std::vector<WortBereich> r;
  bool anschliessen = false;  // the last word that is no blank was a changed one
  for (std::size_t k = 0; k < worte.size(); ++k) {
    const Wort& w = worte[k];
    if (w.leer) continue;
    if (!geaendert[k]) {
      anschliessen = false;
    } else if (anschliessen) {
      r.back().bis = w.bis;
    } else {
      r.push_back({w.von, w.bis});
      anschliessen = true;
    }
  }
  return r;
}

std::uint32_t Zeichen(const std::vector<Wort>& worte) {
  std::uint32_t n = 0;
  for (const Wort& w : worte)
    if (!w.leer) n += w.bis - w.von;
  return n;
}

}  // namespace

WortUnterschied GeaenderteWorte(std::string_view alt, std::string_view neu) {
  const std::vector<Wort> a = Worte(alt);
  const std::vector<Wort> b = Worte(neu);
  std::unordered_map<std::string_view, std::uint32_t> nummern;
  auto Nummern = [&](std::string_view zeile, const std::vector<Wort>& worte) {
    std::vector<std::uint32_t> r;
    r.reserve(worte.size());
    for (const Wort& w : worte)
      r.push_back(nummern.try_emplace(zeile.substr(w.von, w.bis - w.von), static_cast<std::uint32_t>(nummern.size()))
                      .first->second);
    return r;
  };
  const std::vector<std::uint32_t> na = Nummern(alt, a);
  const std::vector<std::uint32_t> nb = Nummern(neu, b);
  std::vector<DiffSchritt> schritte;
  if (!ZeilenDiff(na, nb, schritte, WORT_KOSTENGRENZE)) return {};

  std::vector<bool> geaendertA(a.size(), true);
  std::vector<bool> geaendertB(b.size(), true);
  std::uint32_t gleich = 0;
  for (const DiffSchritt& s : schritte) {
    if (s.alt < 0 || s.neu < 0) continue;
    const auto i = static_cast<std::size_t>(s.alt);
    geaendertA[i] = false;
    geaendertB[static_cast<std::size_t>(s.neu)] = false;
    if (!a[i].leer) gleich += a[i].bis - a[i].von;
  }
  if (gleich == 0 || ZUSAMMEN_MINDESTENS * gleich < std::min(Zeichen(a), Zeichen(b))) return {};
  return {Stuecke(a, geaendertA), Stuecke(b, geaendertB)};
}

}  // namespace auswerten
