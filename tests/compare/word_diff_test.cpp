/*
 * Checks which parts of an old and a new line GeaenderteWorte reports as changed. The ranges it
 * returns are cut back into text, so the table can state its expectations as readable pieces; a
 * separate test covers input too costly to compare.
 */
#include "compare/word_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auswerten {
namespace {

// The pieces of a line as their texts.
std::vector<std::string> Texte(std::string_view zeile, const std::vector<WortBereich>& b) {
  std::vector<std::string> r;
  // `bis` is exclusive: a range from 6 to 13 gives seven bytes. The offsets count bytes, so an
  // umlaut takes two.
  for (const WortBereich& w : b) r.emplace_back(zeile.substr(w.von, w.bis - w.von));
  return r;
}

TEST(GeaenderteWorte, Faelle) {
  struct Fall {
    const char* name;
    std::string_view alt;
    std::string_view neu;
    std::vector<std::string> weg;
    std::vector<std::string> dazu;
  };
  // The umlaut literals are split after \xBC because the c of "che" would otherwise be read as
  // another hex digit.
  const std::vector<Fall> faelle = {
      {"ein Wort", "WENN Licht_1 = EIN DANN", "WENN Licht_2 = EIN DANN", {"Licht_1"}, {"Licht_2"}},
      {"Worte nebeneinander als ein Stueck", "SETZE a b c", "SETZE x y c", {"a b"}, {"x y"}},
      {"getrennte Stuecke", "A := 1 + B", "A := 2 + C", {"1", "B"}, {"2", "C"}},
      {"nur hinzu", "WENN a DANN", "WENN a UND b DANN", {}, {"UND b"}},
      {"Umlaut ganz",
       "Licht_K\xC3\xBC"
       "che := EIN",
       "Licht_Kueche := EIN",
       {"Licht_K\xC3\xBC"
        "che"},
       {"Licht_Kueche"}},
      {"Satzzeichen", "x := (a)", "x := [a]", {"(", ")"}, {"[", "]"}},
      {"nur Einrueckung", "  Licht1 := EIN", "    Licht1 := EIN", {}, {}},
      {"ganz andere Zeile", "WENN Taster1 = EIN DANN", "Licht3 := AUS", {}, {}},
      {"leer gegen Text", "", "Licht3 := AUS", {}, {}},
  };
  for (const Fall& f : faelle) {
    const WortUnterschied u = GeaenderteWorte(f.alt, f.neu);
    EXPECT_EQ(Texte(f.alt, u.alt), f.weg) << f.name;
    EXPECT_EQ(Texte(f.neu, u.neu), f.dazu) << f.name;
  }
}

// A line of many thousand words that all differ costs too much: nothing is marked, quickly.
TEST(GeaenderteWorte, KostengrenzeBeiLangerZeile) {
  std::string alt = "SETZE";
  std::string neu = "SETZE";
  // Only SETZE is common to both lines, so a full diff would need 20000 removals and 20000
  // additions.
  for (int i = 0; i < 20000; ++i) {
    alt += " a" + std::to_string(i);
    neu += " b" + std::to_string(i);
  }
  const WortUnterschied u = GeaenderteWorte(alt, neu);
  EXPECT_TRUE(u.alt.empty());
  EXPECT_TRUE(u.neu.empty());
}

}  // namespace
}  // namespace auswerten
