#include "highlight/compare_highlighter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auswerten::highlight {
namespace {

// The arts of a line's tokens with their texts, "Art:text" each.
std::vector<std::string> Tokens(const SynAnySyn& h, std::string_view zeile) {
  std::vector<Token> tokens;
  h.Tokenisiere(zeile, tokens);
  std::vector<std::string> r;
  std::uint32_t bis = 0;
  for (const Token& t : tokens) {
    EXPECT_EQ(t.start, bis) << zeile;  // every byte in order
    bis = t.start + t.laenge;
    if (t.art != TokenArt::Leerraum)
      r.push_back(std::to_string(static_cast<int>(t.art)) + ":" + std::string(zeile.substr(t.start, t.laenge)));
  }
  EXPECT_EQ(bis, zeile.size()) << zeile;
  return r;
}

std::string A(TokenArt art, std::string_view text) {
  return std::to_string(static_cast<int>(art)) + ":" + std::string(text);
}

// Removed and added lines get the report's colours on their marker and line numbers, their text the
// keyword colours of the listing; a block's header line shows its state.
TEST(SynVergleich, FarbenDesBerichts) {
  const SynAnySyn& h = SynVergleich();
  EXPECT_EQ(Tokens(h, "-     13           WENN x"),
            (std::vector<std::string>{A(TokenArt::Kommentar, "-     13         "), A(TokenArt::Schluesselwort, "WENN"),
                                      A(TokenArt::Bezeichner, "x")}));
  EXPECT_EQ(
      Tokens(h, "+            13    ENDEWENN"),
      (std::vector<std::string>{A(TokenArt::Variable, "+            13  "), A(TokenArt::Schluesselwort, "ENDEWENN")}));
  EXPECT_EQ(Tokens(h, "-"), (std::vector<std::string>{A(TokenArt::Kommentar, "-")}));
  EXPECT_EQ(Tokens(h, "entfernt Modul \"KM2\"").front(), A(TokenArt::Kommentar, "entfernt"));
  EXPECT_EQ(Tokens(h, "neu Modul \"KM7\"").front(), A(TokenArt::Variable, "neu"));
  EXPECT_EQ(Tokens(h, "umbenannt, ge\xC3\xA4ndert Objekt \"A\"").front(), A(TokenArt::Konstante, "umbenannt"));
  // Other lines, "neuer" among them, as the listing colours them.
  EXPECT_EQ(Tokens(h, "neuer Wert"), Tokens(SynAnySyn1(), "neuer Wert"));
  EXPECT_EQ(Tokens(h, "      10     10  WENN"), Tokens(SynAnySyn1(), "      10     10  WENN"));
  // The summary is plain text: its "gleich" is no keyword.
  const std::string summe =
      "1 Block anders: 0 neu, 0 entfernt, 0 umbenannt, 0 verschoben, 1 ge\xC3\xA4ndert; 42 gleich";
  EXPECT_EQ(Tokens(h, summe), (std::vector<std::string>{A(TokenArt::Bezeichner, summe)}));
  EXPECT_NE(h.AttributFuer(TokenArt::Kommentar).farbe, h.AttributFuer(TokenArt::Variable).farbe);
  EXPECT_EQ(h.AttributFuer(TokenArt::Schluesselwort), SynAnySyn1().AttributFuer(TokenArt::Schluesselwort));
}

// A marked word is a token of its own in the line's colour, found by the line's marker and number
// wherever the line stands; a line of the other side or another number keeps the listing's colours.
TEST(SynVergleich, GeaenderteWorte) {
  VergleichsHighlighter h;
  const std::string weg = "-     13           Licht1 := AUS";
  const std::string dazu = "+            13    Licht1 := HALB";
  h.WortMarkieren(weg, static_cast<std::uint32_t>(weg.find("AUS")), static_cast<std::uint32_t>(weg.size()));
  // A mark in the middle of a word splits it.
  h.WortMarkieren(dazu, static_cast<std::uint32_t>(dazu.find("cht1")), static_cast<std::uint32_t>(dazu.find(" :=")));
  EXPECT_EQ(Tokens(h, weg),
            (std::vector<std::string>{A(TokenArt::Kommentar, "-     13         "), A(TokenArt::Bezeichner, "Licht1"),
                                      A(TokenArt::Symbol, ":="), A(TokenArt::EntferntesWort, "AUS")}));
  EXPECT_EQ(Tokens(h, dazu), (std::vector<std::string>{A(TokenArt::Variable, "+            13  "),
                                                       A(TokenArt::Bezeichner, "Li"), A(TokenArt::NeuesWort, "cht1"),
                                                       A(TokenArt::Symbol, ":="), A(TokenArt::Bezeichner, "HALB")}));
  for (const std::string_view andere :
       {"-     14           Licht1 := AUS", "+            12    Licht1 := HALB", "      13     13  Licht1 := AUS"})
    EXPECT_EQ(Tokens(h, andere), Tokens(SynVergleich(), andere)) << andere;
  // An edited line keeps its mark within what is left of it.
  EXPECT_EQ(Tokens(h, "-     13           Licht1 := A").back(), A(TokenArt::EntferntesWort, "A"));
  EXPECT_TRUE(h.AttributFuer(TokenArt::NeuesWort).unterstrichen);
  EXPECT_EQ(h.AttributFuer(TokenArt::NeuesWort).farbe, h.AttributFuer(TokenArt::Variable).farbe);
  h.MarkenLeeren();
  EXPECT_EQ(Tokens(h, weg), Tokens(SynVergleich(), weg));
}

// One fold per block: a header line opens it, the lines after it stay inside up to the next one.
TEST(SynVergleich, EineFaltungJeBlock) {
  struct Fall {
    std::string_view zeile;
    int davor, ebene, naechste;
    bool kopf;
  };
  const Fall faelle[] = {
      {"1 Block anders: 0 neu, 0 entfernt, 0 umbenannt, 0 verschoben, 1 ge\xC3\xA4ndert; 2 gleich", 0, 0, 0, false},
      {"Kopf alt: LISTE MODULE", 0, 0, 0, false},
      {"ge\xC3\xA4ndert Makro \"M\" (alt Zeile 4, neu Zeile 5)", 0, 0, 1, true},
      {"@@ alt Zeile 4 neu Zeile 5 @@", 1, 1, 1, false},
      {"-      6           neu := 1", 1, 1, 1, false},
      {"", 1, 1, 1, false},
      {"neu Modul \"KM7\" (neu Zeile 9)", 1, 0, 1, true},
  };
  for (const Fall& f : faelle) {
    const FaltStufe s = BerichtsFaltStufe(f.zeile, f.davor);
    EXPECT_EQ(s.ebene, f.ebene) << f.zeile;
    EXPECT_EQ(s.naechste, f.naechste) << f.zeile;
    EXPECT_EQ(s.kopf, f.kopf) << f.zeile;
  }
}

}  // namespace
}  // namespace auswerten::highlight
