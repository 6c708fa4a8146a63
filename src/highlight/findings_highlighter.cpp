/*
 * Colours the lines of two findings pages by wrapping a macro highlighter and giving up one of its
 * token kinds for the error word. Both classes hold a copy of their base's attributes in which
 * that one slot is bold red. Their NaechstesToken returns this kind for the error word at one
 * fixed place in the line, and elsewhere passes the text to the base or takes it as one plain
 * token.
 */
#include "highlight/findings_highlighter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace auswerten::highlight {

namespace {

constexpr std::string_view FEHLER = "Fehler";
constexpr std::uint32_t ROT = 0xC00000;
// A token kind the macro language never produces carries the error's colour.
constexpr TokenArt FEHLER_ART = TokenArt::Kommentar;

// Whether the text from i on is the word that starts an error: "Fehler:".
bool FehlerBei(std::string_view zeile, std::size_t i) {
  // i must not lie beyond the end of the line, or substr throws. The colon is required but not
  // part of the coloured word, so "Fehlerhaft" stays plain.
  return zeile.substr(i).starts_with(FEHLER) && zeile.size() > i + FEHLER.size() && zeile[i + FEHLER.size()] == ':';
}

// A base's colours, with the error's word bold red.
class FehlerFarben {
 public:
  explicit FehlerFarben(const SynAnySyn& basis) : attribute_(AttributeVon(basis)) {
    Attribut& fehler = attribute_[static_cast<std::size_t>(FEHLER_ART)];
    // Clears what the base set for this kind: the italics of SynAnySyn2's comments would otherwise
    // stay on the error word.
    fehler = {};
    fehler.farbe = ROT;
    fehler.fett = true;
  }
  const Attribut& Fuer(TokenArt art) const { return attribute_[static_cast<std::size_t>(art) % ANZAHL_TOKENARTEN]; }

 private:
  std::array<Attribut, ANZAHL_TOKENARTEN> attribute_{};
};

class PruefungsHighlighter final : public SynAnySyn {
 public:
  PruefungsHighlighter() : farben_(SynAnySyn2()) {}
  std::string_view Name() const override { return "SynPruefung"; }
  std::string_view Bezeichnerzeichen() const override { return SynAnySyn2().Bezeichnerzeichen(); }
  const Attribut& AttributFuer(TokenArt art) const override { return farben_.Fuer(art); }
  TokenArt WortArt(std::string_view wort) const override { return SynAnySyn2().WortArt(wort); }
  TokenArt NaechstesToken(std::string_view zeile, std::size_t& i) const override {
    const std::size_t text = TextAnfang(zeile);
    // The base sees the columns alone, so an open quote or a run of blanks cannot reach into the
    // message and i stops exactly at text. In "12\t3\tM\tO\tFehler: x" text is 9; the error word
    // takes bytes 9 to 14, the plain rest starts at 15.
    if (i < text) return SynAnySyn2().NaechstesToken(zeile.substr(0, text), i);
    if (text > 0 && i == text && FehlerBei(zeile, i)) {
      i += FEHLER.size();
      return FEHLER_ART;
    }
    i = zeile.size();
    return TokenArt::Bezeichner;
  }

 private:
  static constexpr int PRUEFUNG_SPALTEN = 4;  // Q-Zeile, Z-Zeile, module, object

  // Where the message starts, after the columns; 0 for the summary, which has none.
  static std::size_t TextAnfang(std::string_view zeile) {
    std::size_t text = 0;
    for (int spalte = 0; spalte < PRUEFUNG_SPALTEN; ++spalte) {
      const std::size_t tab = zeile.find('\t', text);
      // With fewer than four tabs the line has no columns and becomes one plain token.
      if (tab == std::string_view::npos) return 0;
      text = tab + 1;
    }
    return text;
  }

  FehlerFarben farben_;
};

class UmstellungsHighlighter final : public SynAnySyn {
 public:
  UmstellungsHighlighter() : farben_(SynAnySyn1()) {}
  std::string_view Name() const override { return "SynUmstellung"; }
  std::string_view Bezeichnerzeichen() const override { return SynAnySyn1().Bezeichnerzeichen(); }
  const Attribut& AttributFuer(TokenArt art) const override { return farben_.Fuer(art); }
  TokenArt WortArt(std::string_view wort) const override { return SynAnySyn1().WortArt(wort); }
  TokenArt NaechstesToken(std::string_view zeile, std::size_t& i) const override {
    // "  Fehler: ..." under a section's first line.
    if (i == EINRUECKUNG && zeile.starts_with("  ") && FehlerBei(zeile, i)) {
      i += FEHLER.size();
      return FEHLER_ART;
    }
    // The base ends its blank token at byte 2 when exactly two blanks lead the line, which is
    // where the test above looks; a deeper indent passes it by.
    return SynAnySyn1().NaechstesToken(zeile, i);
  }

 private:
  static constexpr std::size_t EINRUECKUNG = 2;
  FehlerFarben farben_;
};

}  // namespace

const SynAnySyn& SynPruefung() {
  static const PruefungsHighlighter h;
  return h;
}

const SynAnySyn& SynUmstellung() {
  static const UmstellungsHighlighter h;
  return h;
}

}  // namespace auswerten::highlight
