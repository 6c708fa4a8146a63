#include "search/case_folding.h"

#include <gtest/gtest.h>

namespace auswerten::search {
namespace {

TEST(Faltung, EinfacheFaltungDerGaengigenSchriften) {
  const struct {
    char32_t gross, klein;
  } paare[] = {
      {U'A', U'a'},
      {U'Z', U'z'},
      {U'Ä', U'ä'},
      {U'Ö', U'ö'},
      {U'Ü', U'ü'},
      {U'Þ', U'þ'},
      {U'Ā', U'ā'},
      {U'Ł', U'ł'},
      {U'Ž', U'ž'},
      {U'Ÿ', U'ÿ'},
      {U'ſ', U's'},
      {U'ẞ', U'ß'},
      {U'Ω', U'ω'},
      {U'Σ', U'σ'},
      {U'ς', U'σ'},
      {U'Ά', U'ά'},
      {U'µ', U'μ'},
      {U'Ё', U'ё'},
      {U'Я', U'я'},
      {U'Ѣ', U'ѣ'},
      {U'Ӂ', U'ӂ'},
      {U'Ӏ', U'ӏ'},
      {U'Ԯ', U'ԯ'},
      {U'\u212A', U'k'},
      // Beyond Latin-1, Latin Extended-A, basic Greek and Cyrillic: Latin Extended-B, polytonic
      // Greek, Cyrillic Extended-B, Glagolitic, circled letters and a letter of four UTF-8 bytes.
      {U'Ǆ', U'ǆ'},
      {U'ǅ', U'ǆ'},
      {U'Ə', U'ə'},
      {U'Ⱥ', U'ⱥ'},
      {U'ᾈ', U'ᾀ'},
      {U'Ὰ', U'ὰ'},
      {U'Ꙁ', U'ꙁ'},
      {U'Ⰰ', U'ⰰ'},
      {U'Ⓐ', U'ⓐ'},
      {U'𐐀', U'𐐨'},
  };
  for (const auto& p : paare) {
    EXPECT_EQ(GrossKleinAngleichen(p.gross), p.klein) << static_cast<unsigned>(p.gross);
    EXPECT_EQ(GrossKleinAngleichen(p.klein), p.klein) << static_cast<unsigned>(p.klein);
  }
  // No simple folding: sharp s, dotted capital I, the multiplication sign, digits.
  for (char32_t gleich : {U'ß', U'İ', U'×', U'7', U'ı'}) EXPECT_EQ(GrossKleinAngleichen(gleich), gleich);
}

TEST(Faltung, TextvergleichOhneGrossKlein) {
  EXPECT_TRUE(GleichOhneGrossKlein("Straße ÄÖÜ", "STRAẞE äöü"));
  EXPECT_FALSE(GleichOhneGrossKlein("ab", "abc"));
  // Invalid bytes compare as themselves.
  EXPECT_TRUE(
      GleichOhneGrossKlein("\xFF"
                           "A",
                           "\xFF"
                           "a"));
  EXPECT_FALSE(GleichOhneGrossKlein("\xFF", "\xFE"));
}

}  // namespace
}  // namespace auswerten::search
