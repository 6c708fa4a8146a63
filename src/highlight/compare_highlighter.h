// The colours of the comparison's report: removed lines red, added lines green, the state of each
// block in its header line, the changed words of a changed line, and the macro keywords of the
// lines as the listing shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "highlight/folding.h"
#include "highlight/highlighter.h"

namespace auswerten::highlight {

// Marks a removed line (its "-" and both line numbers) as Kommentar and an added one ("+") as
// Variable, which the macro language never produces; the changed words it was given as
// EntferntesWort and NeuesWort; the rest of each line as SynAnySyn1 does.
class VergleichsHighlighter final : public SynAnySyn {
 public:
  VergleichsHighlighter();

  std::string_view Name() const override { return "SynVergleich"; }
  std::string_view Bezeichnerzeichen() const override { return basis_.Bezeichnerzeichen(); }
  const Attribut& AttributFuer(TokenArt art) const override {
    return attribute_[static_cast<std::size_t>(art) % ANZAHL_TOKENARTEN];
  }
  TokenArt WortArt(std::string_view wort) const override { return basis_.WortArt(wort); }
  TokenArt NaechstesToken(std::string_view zeile, std::size_t& i) const override;

  // Bytes von..bis-1 of a removed or added report line are a changed word; the marks of a line do
  // not overlap. The line is known by its marker and its line number, so the mark stays with it
  // whatever else the report holds.
  void WortMarkieren(std::string_view zeile, std::uint32_t von, std::uint32_t bis);
  void MarkenLeeren() { marken_.clear(); }

  // How much of the line's start gets the report's own colour: the marker and the line numbers of
  // a removed or added line, the state word of a block's header line.
  static std::size_t Vorne(std::string_view zeile);

 private:
  struct Marke {
    std::uint32_t von;
    std::uint32_t bis;
  };
  const std::vector<Marke>* MarkenDerZeile(std::string_view zeile) const;

  const SynAnySyn& basis_;
  std::array<Attribut, ANZAHL_TOKENARTEN> attribute_{};
  std::unordered_map<std::uint64_t, std::vector<Marke>> marken_;  // by marker and line number
};

// The report's colours without marked words: the look of the view "Vergleich".
const SynAnySyn& SynVergleich();

// Whether h colours the comparison's report.
bool IstVergleich(const SynAnySyn& h);

// The report folds one block per differing block: its header line opens it, the lines up to the
// next header are inside; the summary and the headers of the printouts stand outside.
FaltStufe BerichtsFaltStufe(std::string_view zeile, int davor);

}  // namespace auswerten::highlight
