#include "highlight/compare_highlighter.h"

#include <algorithm>
#include <optional>

namespace auswerten::highlight {

namespace {

// A report line's marker and its two line numbers: "-", blank, six places, blank, six places,
// two blanks.
constexpr std::size_t VORSPANN = 17;
constexpr std::uint32_t DUNKELROT = 0xC00000;
constexpr std::uint32_t DUNKELGRUEN = 0x008000;

// "7 Blöcke anders: 2 neu, ...": the report's first line, the only one that starts with a digit.
constexpr std::size_t KOPF_DER_ZUSAMMENFASSUNG = 32;
bool IstZusammenfassung(std::string_view zeile) {
  return !zeile.empty() && zeile.front() >= '0' && zeile.front() <= '9' &&
         zeile.substr(0, KOPF_DER_ZUSAMMENFASSUNG).find(" anders: ") != std::string_view::npos;
}

Attribut Farbig(std::uint32_t farbe, bool unterstrichen = false) {
  Attribut a;
  a.farbe = farbe;
  a.fett = true;
  a.unterstrichen = unterstrichen;
  return a;
}

TokenArt ArtVorne(std::string_view zeile) {
  if (zeile.starts_with('-') || zeile.starts_with("entfernt")) return TokenArt::Kommentar;
  if (zeile.starts_with('+') || zeile.starts_with("neu")) return TokenArt::Variable;
  return TokenArt::Konstante;
}

constexpr std::array<std::string_view, 5> ZUSTAENDE = {"neu", "entfernt", "umbenannt", "verschoben", "ge\xC3\xA4ndert"};

// A removed or added line's marker and the first line number after it: the old printout's of a
// removed line, the new one's of an added line. None for any other line.
constexpr std::uint64_t HINZU = std::uint64_t{1} << 63;
constexpr std::size_t ZIFFERN_HOECHSTENS = 12;
std::optional<std::uint64_t> Schluessel(std::string_view zeile) {
  if (zeile.size() < 2 || (zeile[0] != '-' && zeile[0] != '+')) return std::nullopt;
  std::size_t i = 1;
  while (i < zeile.size() && zeile[i] == ' ') ++i;
  const std::size_t anfang = i;
  std::uint64_t n = 0;
  for (; i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9' && i - anfang < ZIFFERN_HOECHSTENS; ++i)
    n = n * 10 + static_cast<std::uint64_t>(zeile[i] - '0');
  if (i == anfang) return std::nullopt;
  return (zeile[0] == '+' ? HINZU : 0) | n;
}

}  // namespace

VergleichsHighlighter::VergleichsHighlighter() : basis_(SynAnySyn1()), attribute_(AttributeVon(basis_)) {
  attribute_[static_cast<std::size_t>(TokenArt::Kommentar)] = Farbig(DUNKELROT);
  attribute_[static_cast<std::size_t>(TokenArt::Variable)] = Farbig(DUNKELGRUEN);
  attribute_[static_cast<std::size_t>(TokenArt::EntferntesWort)] = Farbig(DUNKELROT, true);
  attribute_[static_cast<std::size_t>(TokenArt::NeuesWort)] = Farbig(DUNKELGRUEN, true);
}

void VergleichsHighlighter::WortMarkieren(std::string_view zeile, std::uint32_t von, std::uint32_t bis) {
  const std::optional<std::uint64_t> schluessel = Schluessel(zeile);
  if (!schluessel || von >= bis) return;
  std::vector<Marke>& m = marken_[*schluessel];
  m.push_back({von, bis});
  if (m.size() > 1 && m[m.size() - 2].von > von)
    std::sort(m.begin(), m.end(), [](const Marke& a, const Marke& b) { return a.von < b.von; });
}

const std::vector<VergleichsHighlighter::Marke>* VergleichsHighlighter::MarkenDerZeile(std::string_view zeile) const {
  if (marken_.empty()) return nullptr;
  const std::optional<std::uint64_t> schluessel = Schluessel(zeile);
  if (!schluessel) return nullptr;
  const auto treffer = marken_.find(*schluessel);
  return treffer == marken_.end() ? nullptr : &treffer->second;
}

TokenArt VergleichsHighlighter::NaechstesToken(std::string_view zeile, std::size_t& i) const {
  // The summary is prose: its "gleich" is no keyword.
  if (IstZusammenfassung(zeile)) {
    i = zeile.size();
    return TokenArt::Bezeichner;
  }
  const std::size_t vorne = Vorne(zeile);
  if (i < vorne) {
    i = vorne;
    return ArtVorne(zeile);
  }
  // A marked word, or the text up to the next one: the first mark that ends after i.
  std::size_t grenze = zeile.size();
  if (const std::vector<Marke>* marken = vorne > 0 ? MarkenDerZeile(zeile) : nullptr) {
    const auto m = std::upper_bound(marken->begin(), marken->end(), i,
                                    [](std::size_t stelle, const Marke& k) { return stelle < k.bis; });
    if (m != marken->end()) {
      const std::size_t von = std::max<std::size_t>(m->von, vorne);
      if (von <= i) {
        i = std::min<std::size_t>(m->bis, zeile.size());
        return zeile[0] == '-' ? TokenArt::EntferntesWort : TokenArt::NeuesWort;
      }
      grenze = von;
    }
  }
  // The rest as the listing colours it, as if it were a line of its own.
  std::size_t j = i - vorne;
  const TokenArt art = basis_.NaechstesToken(zeile.substr(vorne), j);
  i = std::min(vorne + j, grenze);
  return art;
}

std::size_t VergleichsHighlighter::Vorne(std::string_view zeile) {
  if (zeile.starts_with('-') || zeile.starts_with('+')) return std::min(zeile.size(), VORSPANN);
  for (const std::string_view wort : ZUSTAENDE)
    if (zeile.starts_with(wort) && zeile.size() > wort.size() &&
        (zeile[wort.size()] == ' ' || zeile[wort.size()] == ','))
      return wort.size();
  return 0;
}

FaltStufe BerichtsFaltStufe(std::string_view zeile, int davor) {
  // The state word of a header line is the part Vorne colours as the block's state.
  if (!zeile.starts_with('-') && !zeile.starts_with('+') && VergleichsHighlighter::Vorne(zeile) > 0)
    return {FALT_MODUL, FALT_MODUL + 1, true};
  return {davor, davor, false};
}

const SynAnySyn& SynVergleich() {
  static const VergleichsHighlighter h;
  return h;
}

bool IstVergleich(const SynAnySyn& h) { return h.Name() == SynVergleich().Name(); }

}  // namespace auswerten::highlight
