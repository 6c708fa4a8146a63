/*
 * Builds small printouts as strings, compares them pairwise and checks the result at three depths:
 * the short report, the full report's lines, and the origins and word marks that go with those
 * lines. One base printout serves most tests; each variant is made from it by replacing a piece of
 * text or reordering its parts, so an expected difference can be traced to one edit. Expected line
 * numbers follow from the order in which the parts are joined, so a line added to a part shifts
 * them. One test reads a sample printout from disk as PDF and as text.
 */
#include "compare/comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compare/report.h"
#include "input/input_file.h"
#include "text/line_origin.h"

namespace auswerten {
namespace {

const std::string KM1 =
    "Modul: KM1 Keller\n"
    "Typ: Schaltmodul\n"
    "Objekt: Licht1 Decke\n"
    "Typ: Schalter\n"
    "Makro: Licht1_M1\n"
    "WENN Taster1 = EIN DANN\n"
    "  Licht1 := EIN\n"
    "SONST\n"
    "  Licht1 := AUS\n"
    "ENDEWENN\n";
// Kept apart from the module texts because a block belongs to the module it follows: put after
// KM1's or KM2's text, the same three lines become an object of that module.
const std::string LICHT2 =
    "Objekt: Licht2 Wand\n"
    "Typ: Dimmer\n"
    "Verbunden mit Anschluss A2\n";
const std::string KM2 =
    "Modul: KM2 Flur\n"
    "Typ: Dimmmodul\n"
    "Objekt: Licht3 Flur\n"
    "Typ: Dimmer\n"
    "Makro: Licht3_M1\n"
    "WENN Taster3 = EIN DANN\n"
    "  Licht3 := EIN\n"
    "ENDEWENN\n";
const std::string KOPF = "Projektdruck vom 12.03.2023 14:22\nLISTE MODULE\nProjekt: Haus\n\n";
const std::string DRUCK = KOPF + KM1 + LICHT2 + "\n" + KM2;

// Replaces the first occurrence only. In nested calls the innermost runs first, so each outer
// search text must still be there after the inner replacements.
std::string Ersetzt(std::string s, const std::string& was, const std::string& wodurch) {
  const auto p = s.find(was);
  EXPECT_NE(p, std::string::npos) << was;
  // EXPECT_NE does not end the function, and replace at npos would throw; a text that is not found
  // fails the test but comes back unchanged.
  if (p != std::string::npos) s.replace(p, was.size(), wodurch);
  return s;
}

ZeilenListe Liste(const std::string& text) {
  ZeilenListe l;
  l.SetzeText(text);
  return l;
}

struct Paar {
  const char* name;
  std::string alt;
  std::string neu;
  std::string kurz;  // --brief
};

// What differs between two printouts, in the words of --brief: nothing for order and noise.
TEST(Vergleich, PaareVonAusdrucken) {
  // An empty `kurz` means the pair must count as equal. A block that is both renamed and changed
  // gives two lines, the second under its new name. Where a UTF-8 escape is followed by a letter
  // from a to f, the literal is split, because the letter would otherwise be read as part of the
  // escape.
  const std::vector<Paar> paare = {
      {"gleich", DRUCK, DRUCK, ""},
      {"nur die Reihenfolge", DRUCK, KOPF + KM2 + "\n" + Ersetzt(KM1, "Objekt: Licht1", LICHT2 + "Objekt: Licht1"), ""},
      {"Seitenumbrüche, Einrückung, Zeilennummern, Leerzeilen, Druckdatum", DRUCK,
       Ersetzt(Ersetzt(Ersetzt(Ersetzt(Ersetzt(DRUCK, "Modul: KM2", "\f\n\n\fModul: KM2"), "  Licht1 := EIN",
                                       "\t\t  Licht1 := EIN   "),
                               "Objekt: Licht2", "   7 Objekt: Licht2"),
                       "12.03.2023", "14.03.2023"),
               "SONST\n", "\n   SONST\n\n"),
       ""},
      {"Seitenfuß vor dem Seitenvorschub, im PDF eine Zeile für sich",
       Ersetzt(DRUCK, "Modul: KM2", "Seite 1 von 2\fModul: KM2"),
       Ersetzt(DRUCK, "Modul: KM2", "Seite 1 von 2\n\fModul: KM2"), ""},
      {"umbenannt", DRUCK, Ersetzt(DRUCK, "Licht2 Wand", "Lampe2 Wand"), "umbenannt Objekt \"Licht2\" -> \"Lampe2\"\n"},
      {"umbenannt nach der Umlautregel, und geändert",
       Ersetzt(DRUCK, "Licht2 Wand",
               "L\xC3\xBC"
               "fter2 Wand"),
       Ersetzt(Ersetzt(DRUCK, "Licht2 Wand", "Luefter2 Wand"), "Anschluss A2", "Anschluss A3"),
       "umbenannt Objekt \"L\xC3\xBC"
       "fter2\" -> \"Luefter2\"\nge\xC3\xA4ndert Objekt \"Luefter2\"\n"},
      {"verschoben", DRUCK, KOPF + KM1 + "\n" + KM2 + LICHT2,
       "verschoben Objekt \"Licht2\": Modul \"KM1\" -> \"KM2\"\n"},
      {"eine Makrozeile geändert", DRUCK, Ersetzt(DRUCK, "Licht1 := AUS", "Licht1 := HALB"),
       "ge\xC3\xA4ndert Makro \"Licht1_M1\"\n"},
      {"Modul dazu und weg", DRUCK,
       KOPF + KM1 + LICHT2 + "Modul: KM7 Garten\nTyp: Schaltmodul\nObjekt: Tor1\nTyp: Schalter\n",
       "entfernt Modul \"KM2\"\nentfernt Objekt \"Licht3\"\nentfernt Makro \"Licht3_M1\"\nneu Modul \"KM7\"\nneu "
       "Objekt "
       "\"Tor1\"\n"},
      {"Name nur in der Schreibweise", DRUCK, Ersetzt(DRUCK, "KM2 Flur", "km2 Flur"), ""},
  };
  for (const Paar& p : paare) {
    const ZeilenListe alt = Liste(p.alt);
    const ZeilenListe neu = Liste(p.neu);
    const Vergleich v = Vergleichen(alt, neu);
    EXPECT_EQ(Kurzbericht(v), p.kurz) << p.name;
    // Renamed and moved blocks count as differences too: the flag must be set exactly when the
    // short report has text.
    EXPECT_EQ(v.Unterschiede(), !p.kurz.empty()) << p.name;
  }
}

TEST(Vergleich, EinrueckungUndLeerzeilenZaehlenAufWunsch) {
  const ZeilenListe alt = Liste(DRUCK);
  const ZeilenListe neu = Liste(Ersetzt(DRUCK, "  Licht1 := EIN", "Licht1 := EIN"));
  EXPECT_FALSE(Vergleichen(alt, neu).Unterschiede());
  VergleichsOptionen genau;
  genau.einrueckungZaehlt = true;
  // The same pair that was equal under the default options is now a change of the macro that holds
  // the line.
  EXPECT_EQ(Kurzbericht(Vergleichen(alt, neu, genau)), "ge\xC3\xA4ndert Makro \"Licht1_M1\"\n");
}

// The PDF printout and the text it was made from are one printout.
TEST(Vergleich, PdfUndTextEinesAusdrucks) {
  ZeilenListe pdf;
  ZeilenListe text;
  ASSERT_TRUE(EingabeDateiLesen(AUSWERTEN_QUELLORDNER "/examples/modulliste.pdf", pdf));
  ASSERT_TRUE(EingabeDateiLesen(AUSWERTEN_QUELLORDNER "/examples/modulliste.txt", text));
  const Vergleich v = Vergleichen(text, pdf);
  EXPECT_EQ(Kurzbericht(v), "");
  // Two lists without any blocks would also give an empty report; this makes sure that blocks were
  // really found and matched.
  EXPECT_GT(v.gleich, 10);
}

// The report: the summary, both headers, a section per block with both source lines and hunks
// whose lines carry the line numbers of both printouts.
TEST(Vergleich, Bericht) {
  const ZeilenListe alt = Liste(DRUCK);
  const ZeilenListe neu =
      Liste(Ersetzt(Ersetzt(DRUCK, "Licht1 := AUS", "Licht1 := HALB"), "Licht2 Wand", "Lampe2 Wand"));
  ZeilenListe bericht;
  std::vector<BerichtsHerkunft> herkunft;
  std::vector<BerichtsMarke> marken;
  BerichtSchreiben(Vergleichen(alt, neu), bericht, &herkunft, &marken);
  const std::vector<std::string> erwartet = {
      "2 Bl\xC3\xB6"
      "cke anders: 0 neu, 0 entfernt, 1 umbenannt, 0 verschoben, 1 ge\xC3\xA4ndert; 5 gleich",
      "Kopf alt: Projektdruck vom 12.03.2023 14:22",
      "Kopf alt: LISTE MODULE",
      "Kopf alt: Projekt: Haus",
      "Kopf neu: Projektdruck vom 12.03.2023 14:22",
      "Kopf neu: LISTE MODULE",
      "Kopf neu: Projekt: Haus",
      "",
      "ge\xC3\xA4ndert Makro \"Licht1_M1\" (alt Zeile 9, neu Zeile 9)",
      "@@ alt Zeile 10 neu Zeile 10 @@",
      "      10     10  WENN Taster1 = EIN DANN",
      "      11     11    Licht1 := EIN",
      "      12     12  SONST",
      "-     13           Licht1 := AUS",
      "+            13    Licht1 := HALB",
      "      14     14  ENDEWENN",
      "",
      "umbenannt Objekt \"Licht2\" -> \"Lampe2\" (alt Zeile 15, neu Zeile 15)",
  };
  EXPECT_EQ(bericht.Zeilen(), erwartet);
  ASSERT_EQ(herkunft.size(), erwartet.size());
  // Origins count from 0 and the printed numbers from 1: index 12 here is the line shown as 13. A
  // removed line has no origin in the new printout, and a section heading points to the first line
  // of its block.
  EXPECT_EQ(herkunft[13].alt, 12);
  EXPECT_EQ(herkunft[13].neu, KEINE_ZEILE);
  EXPECT_EQ(herkunft[14].neu, 12);
  EXPECT_EQ(herkunft[8].alt, 8);
  EXPECT_EQ(ArtDerBerichtsZeile(erwartet[8]), BerichtsZeilenArt::Abschnitt);
  EXPECT_EQ(ArtDerBerichtsZeile(erwartet[13]), BerichtsZeilenArt::Entfernt);
  EXPECT_EQ(ArtDerBerichtsZeile(erwartet[0]), BerichtsZeilenArt::Sonstige);
  // The changed word of the changed line, on both sides; the renamed block's lines have none.
  const std::string_view weg = erwartet[13];
  const std::string_view dazu = erwartet[14];
  // A mark is the report line's index, then the start and end of the word as byte offsets in the
  // whole report line, its number columns included. Both words end their line, so the end is the
  // line's size.
  EXPECT_EQ(marken, (std::vector<BerichtsMarke>{
                        {13, static_cast<std::uint32_t>(weg.find("AUS")), static_cast<std::uint32_t>(weg.size())},
                        {14, static_cast<std::uint32_t>(dazu.find("HALB")), static_cast<std::uint32_t>(dazu.size())}}));
}

// A new block lists all its lines as added; past the cost limit a changed block is replaced whole.
TEST(Vergleich, NeuerBlockUndKostengrenze) {
  std::string makroAlt = "Makro: Gross\n";
  std::string makroNeu = "Makro: Gross\n";
  // The remainders agree only for the first 5 of every 35 lines, so the two macros differ far
  // beyond a cost limit of 1000.
  for (int i = 0; i < 300; ++i) {
    makroAlt += "A" + std::to_string(i % 7) + "\n";
    makroNeu += "A" + std::to_string(i % 5) + "\n";
  }
  const ZeilenListe alt = Liste(KOPF + "Modul: KM1\n" + makroAlt);
  const ZeilenListe neu = Liste(KOPF + "Modul: KM1\n" + makroNeu + "Modul: KM9\nTyp: X\n");
  ZeilenListe bericht;
  std::vector<BerichtsMarke> marken;
  BerichtSchreiben(Vergleichen(alt, neu, {}, 1000), bericht, nullptr, &marken);
  // Lines replaced whole and a new block's lines pair with nothing: no word is marked.
  EXPECT_TRUE(marken.empty());
  const std::vector<std::string> z = bericht.Zeilen();
  const std::string kopf =
      "ge\xC3\xA4ndert Makro \"Gross\" (alt Zeile 6, neu Zeile 6) - ganz ersetzt: zu viele Unterschiede zum "
      "Vergleichen";
  ASSERT_NE(std::find(z.begin(), z.end(), kopf), z.end());
  // The 300 lines of the old macro and its `Makro:` line: a block replaced whole lists its name
  // line as well.
  EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.starts_with("- "); }), 301);
  EXPECT_EQ(z[z.size() - 3], "neu Modul \"KM9\" (neu Zeile 307)");
  EXPECT_EQ(z.back(), "+           308  Typ: X");
  BerichtSchreiben(Vergleichen(alt, neu), bericht);
  const std::vector<std::string> ohneGrenze = bericht.Zeilen();
  // Without the small limit the macro is compared line by line and its heading lacks the addition.
  // This also needs the second report to replace the first in `bericht`, or the old heading would
  // still be found.
  EXPECT_EQ(std::find(ohneGrenze.begin(), ohneGrenze.end(), kopf), ohneGrenze.end());
}

}  // namespace
}  // namespace auswerten
