#include "highlight/compare_highlighter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace auswerten::highlight {

namespace {

// A report line's marker and its two line numbers: "-", blank, six places, blank, six places,
// two blanks.
constexpr std::size_t VORSPANN = 17;
constexpr std::uint32_t DUNKELROT = 0xC00000;
constexpr std::uint32_t DUNKELGRUEN = 0x008000;

class VergleichsHighlighter final : public SynAnySyn {
 public:
  VergleichsHighlighter() : basis_(SynAnySyn1()), attribute_(AttributeVon(basis_)) {
    attribute_[static_cast<std::size_t>(TokenArt::Kommentar)] = Farbig(DUNKELROT);
    attribute_[static_cast<std::size_t>(TokenArt::Variable)] = Farbig(DUNKELGRUEN);
  }

  std::string_view Name() const override { return "SynVergleich"; }
  std::string_view Bezeichnerzeichen() const override { return basis_.Bezeichnerzeichen(); }
  const Attribut& AttributFuer(TokenArt art) const override {
    return attribute_[static_cast<std::size_t>(art) % ANZAHL_TOKENARTEN];
  }
  TokenArt WortArt(std::string_view wort) const override { return basis_.WortArt(wort); }

  TokenArt NaechstesToken(std::string_view zeile, std::size_t& i) const override {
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
    // The rest as the listing colours it, as if it were a line of its own.
    std::size_t j = i - vorne;
    const TokenArt art = basis_.NaechstesToken(zeile.substr(vorne), j);
    i = vorne + j;
    return art;
  }

  // How much of the line's start gets the report's own colour: the marker and the line numbers of
  // a removed or added line, the state word of a block's header line.
  static std::size_t Vorne(std::string_view zeile) {
    if (zeile.starts_with('-') || zeile.starts_with('+')) return std::min(zeile.size(), VORSPANN);
    for (const std::string_view wort : ZUSTAENDE)
      if (zeile.starts_with(wort) && zeile.size() > wort.size() &&
          (zeile[wort.size()] == ' ' || zeile[wort.size()] == ','))
        return wort.size();
    return 0;
  }

 private:
  // "7 Blöcke anders: 2 neu, ...": the report's first line, the only one that starts with a digit.
  static constexpr std::size_t KOPF_DER_ZUSAMMENFASSUNG = 32;
  static bool IstZusammenfassung(std::string_view zeile) {
    return !zeile.empty() && zeile.front() >= '0' && zeile.front() <= '9' &&
           zeile.substr(0, KOPF_DER_ZUSAMMENFASSUNG).find(" anders: ") != std::string_view::npos;
  }

  static Attribut Farbig(std::uint32_t farbe) {
    Attribut a;
    a.farbe = farbe;
    a.fett = true;
    return a;
  }

  static TokenArt ArtVorne(std::string_view zeile) {
    if (zeile.starts_with('-') || zeile.starts_with("entfernt")) return TokenArt::Kommentar;
    if (zeile.starts_with('+') || zeile.starts_with("neu")) return TokenArt::Variable;
    return TokenArt::Konstante;
  }

  static constexpr std::array<std::string_view, 5> ZUSTAENDE = {"neu", "entfernt", "umbenannt", "verschoben",
                                                                "ge\xC3\xA4ndert"};

  const SynAnySyn& basis_;
  std::array<Attribut, ANZAHL_TOKENARTEN> attribute_{};
};

}  // namespace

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

}  // namespace auswerten::highlight
