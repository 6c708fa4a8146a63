/*
 * Runs text helpers over small tables of inputs and compares the results byte by byte. Texts are
 * UTF-8, so an "ü" counts as two bytes in positions and lengths. Some helpers return a new value,
 * others change or extend the string they are given, and those are also started on a filled buffer
 * to show what becomes of the old content. Where literals would not reach far enough, a simpler
 * calculation supplies the expected value: a byte-wise loop, the standard library's find,
 * snprintf, or a sibling helper.
 */
#include "text/string_utils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "model/vocabulary.h"

namespace auswerten {
namespace {

// The result counts bytes from 1 and names the first byte of the hit, which leaves 0 free for
// "none". In "Tür" the ü starts at the second byte, hence 2. Letters are searched one after
// another, so an ä late in the text beats an earlier ü.
TEST(UmlauteGefunden, PositionDesErstenTreffersInSuchreihenfolge) {
  struct Fall {
    std::string wert;
    std::int32_t pos;
  };
  // Literals are split after an escape when the next letter is a hex digit: "\x9F" followed
  // directly by "e" would be read as one longer escape.
  const Fall faelle[] = {
      {"", 0},
      {"T\xC3\xBCr", 2},                  // Tür
      {"T\xC3\xBCr und B\xC3\xA4r", 11},  // the ä is searched first, not the earlier ü
      {"Stra\xC3\x9F"
       "e",
       5},  // Straße
      {"\xC3\x9C"
       "bung",
       1},                      // Übung: capitals count
      {"\xC3\x96\xC3\x84", 3},  // ÖÄ
      {"K\xC3\x96LN", 2},       // KÖLN
      {"Licht Flur", 0},
      {"\xC3\x84", 1},  // Ä alone
      {"\xC3", 0},      // a lone lead byte is no umlaut
      {"Ku\xCC\x88"
       "che",
       2},  // decomposed ü (u + U+0308) at the vowel
      {"KA\xCC\x88"
       "SE",
       2},               // decomposed Ä
      {"e\xCC\x88", 0},  // ë is no German umlaut
      {"\xC3\xBC"
       "a\xCC\x88",
       1},                      // a composed umlaut wins over a decomposed one
      {"\xC3\xC3\xA4", 2},      // a lead byte before a whole umlaut
      {"\xC3\x9F\xC3\x9C", 3},  // ßÜ: the ü ranks before the ß
  };
  for (const auto& f : faelle) EXPECT_EQ(UmlauteGefunden(f.wert), f.pos) << f.wert;
}

// Letters, tabs and a few signs such as "-", "." and "_" survive; digits and umlaut bytes drop
// out. Whether a blank is the first of its run is decided on the input, so in "a 1 b" both blanks
// stay. The closing ";" comes only if the input holds more than blanks, tabs and carriage returns.
TEST(NurAscii, BehaeltBuchstabenUndErstesBlankJederFolge) {
  struct Fall {
    std::string qs;
    bool tabWandeln;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"   ", false, "   "},  // blank only: unchanged, no ";"
      {"", false, ""},
      {"\t\r", false, "\t\r"},
      {"Licht K\xC3\xBC"
       "che",
       false, "Licht Kche;"},
      {"Wert 12", false, "Wert ;"},
      {"a  b", false, "a b;"},
      {"a 1 b", false, "a  b;"},  // the second blank follows the dropped digit
      {" x", false, " x;"},
      {"a\tb", false, "a\tb;"},
      {"a\tb", true, "a:b;"},
      {"x-y.z:_!?", false, "x-y.z:_;"},
      {"\t\tSTARTE\tLicht", false, "\t\tSTARTE\tLicht;"},
  };
  for (const auto& f : faelle) {
    std::string allein;
    NurAsciiAnhaengen(allein, f.qs, f.tabWandeln);
    EXPECT_EQ(allein, f.erwartet) << f.qs;
    // The helper appends, so what is already in the buffer must stay and must not influence the
    // result: a blank-only input still gets no ";" here.
    std::string angehaengt = "\t\t";
    NurAsciiAnhaengen(angehaengt, f.qs, f.tabWandeln);
    EXPECT_EQ(angehaengt, "\t\t" + f.erwartet) << f.qs;
  }
}

// One keeps what follows the first separator, the other what precedes it. Without a separator both
// return the whole text, which is why the nested call at the end yields "12" although no ":" is
// left after the first cut.
TEST(VorspannWegUndRestWeg, SchneidenAmErstenTrenner) {
  EXPECT_EQ(VorspannWeg("a,b,c", ','), "b,c");
  EXPECT_EQ(VorspannWeg("abc", ','), "abc");
  EXPECT_EQ(VorspannWeg("abc,", ','), "");
  EXPECT_EQ(VorspannWeg("", ','), "");
  EXPECT_EQ(RestWeg("Ort: 12:30", ':'), "Ort");
  EXPECT_EQ(RestWeg(":x", ':'), "");
  EXPECT_EQ(RestWeg("abc", ':'), "abc");
  EXPECT_EQ(RestWeg(VorspannWeg("Adresse:\t12", '\t'), ':'), "12");
}

TEST(UeberleseZeilnNr, NimmtDieFuehrendeNummerAb) {
  struct Fall {
    std::string qs, qsDanach, zs;
  };
  const Fall faelle[] = {
      {"0012   MODUL: K1", "MODUL: K1", "0012"},
      {"12", "", "12"},
      {"12abc", "abc", "12"},
      {"  12 x", "12 x", ""},
      {"MODUL: K1", "MODUL: K1", ""},
      {"", "", ""},
      {"7\t\tWENN", "WENN", "7"},
  };
  for (const auto& f : faelle) {
    std::string qs = f.qs;
    // The old value shows that the number is overwritten even when there is none: "MODUL: K1" must
    // leave it empty. Digits count only at the very start, so "  12 x" merely loses its leading
    // blanks.
    std::string zs = "alt";
    UeberleseZeilnNr(qs, zs);
    EXPECT_EQ(qs, f.qsDanach) << f.qs;
    EXPECT_EQ(zs, f.zs) << f.qs;
  }
}

TEST(ErsetzeCharUndBlankWeg, Beispiele) {
  for (const auto& [vorher, nachher] : {std::pair<std::string, std::string>{"a b  c", "a\tb\t\tc"}, {"", ""}}) {
    std::string s = vorher;
    ErsetzeCharDirekt(s, ' ', '\t');
    EXPECT_EQ(s, nachher);
  }
  EXPECT_EQ(BlankWeg(" \tWert \r"), "Wert");
  EXPECT_EQ(BlankWeg("   "), "");
  EXPECT_EQ(BlankWeg("\xC3\xBC "), "\xC3\xBC");  // bytes above 127 are never trimmed
}

// The width counts places, not bytes. With step 5, places 5 and 10 take the separator instead of
// the fill, and the step's sign does not matter. Width 4 with step 2 and "<>" gives fill, "<>",
// fill, "<>", six bytes in all.
TEST(Vorspann, FuellzeichenUndTrenner) {
  struct Fall {
    std::int32_t zz;
    std::string fuell;
    std::int32_t zuschlag;
    bool trenner;
    std::string feldtrenner;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {-1, " ", 5, false, "|", ""},
      {0, " ", 5, true, "|", ""},
      {3, "#", 5, false, "|", "###"},
      {10, " ", 5, true, "|", "    |    |"},
      {10, " ", -5, true, "|", "    |    |"},
      {10, " ", 5, false, "|", "          "},
      {4, " ", 2, true, "", "  "},                         // an empty separator shortens the prefix
      {4, " ", 2, true, "<>", " <> <>"},                   // a longer one lengthens it
      {3, " ", 0, true, "|", "   "},                       // step 0: no separators
      {2, "\xC3\xBC", 5, false, "|", "\xC3\xBC\xC3\xBC"},  // a typed ü stays whole
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Vorspann(f.zz, f.fuell, f.zuschlag, f.trenner, f.feldtrenner), f.erwartet) << f.zz;
}

TEST(Vorspann, BreiteIstGedeckelt) {
  // "#" is one byte and separators are off, so the size in bytes equals the number of places.
  EXPECT_EQ(Vorspann(VORSPANN_MAX_BREITE + 1, "#", 5, false, "|").size(),
            static_cast<std::size_t>(VORSPANN_MAX_BREITE));
  EXPECT_EQ(Vorspann(2147483647, "#", 5, false, "|").size(), static_cast<std::size_t>(VORSPANN_MAX_BREITE));
}

TEST(GrossschreibenDirekt, WieByteFuerByteBeiJederLaenge) {
  // Every byte value at every place of a word, and every length around the word size.
  std::string alle;
  for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
  // Shifting the start moves each letter to a different place within an eight-byte word. Lengths
  // run singly up to 20 and then in steps of 37.
  for (std::size_t von = 0; von < 8; ++von) {
    for (std::size_t laenge = 0; von + laenge <= alle.size(); laenge += (laenge < 20 ? 1 : 37)) {
      std::string erwartet = alle.substr(von, laenge);
      for (char& c : erwartet) c = AsciiGross(c);
      std::string text = alle.substr(von, laenge);
      GrossschreibenDirekt(text);
      EXPECT_EQ(text, erwartet) << von << " " << laenge;
    }
  }
  // The signs at the end are the direct neighbours of the letter ranges in ASCII, where a wrong
  // bound would show first.
  EXPECT_EQ(Grossschreiben("Licht K\xC3\xBC"
                           "che az{`@["),
            "LICHT K\xC3\xBC"
            "CHE AZ{`@[");
}

// A narrower prefix can be cut from the widest one if the length is right. For "ü", step 3 and
// "<>", width 4 is ü, ü, "<>", ü: eight bytes.
TEST(VorspannLaenge, IstDieLaengeUndJederVorspannDerAnfangEinesBreiteren) {
  struct Fall {
    std::string fuell;
    std::int32_t zuschlag;
    bool trenner;
    std::string feldtrenner;
  };
  // The smallest int32 is included because its absolute value does not fit into an int32.
  const Fall faelle[] = {
      {" ", 5, false, "|"},
      {" ", 5, true, "|"},
      {" ", -3, true, "|"},
      {" ", 0, true, "|"},
      {" ", 4, true, ""},
      {"\xC3\xBC", 3, true, "<>"},
      {"#", 999999999, true, "|"},
      {"#", std::numeric_limits<std::int32_t>::min(), true, "|"},
      {"#", 1, true, "\xE2\x94\x82"},
  };
  for (const auto& f : faelle) {
    const std::string breit = Vorspann(VORSPANN_MAX_BREITE, f.fuell, f.zuschlag, f.trenner, f.feldtrenner);
    for (const std::int32_t zz : {-1, 0, 1, 2, 3, 4, 5, 6, 11, 12, 15, 100, VORSPANN_MAX_BREITE,
                                  VORSPANN_MAX_BREITE + 1, std::numeric_limits<std::int32_t>::max()}) {
      const std::string vorspann = Vorspann(zz, f.fuell, f.zuschlag, f.trenner, f.feldtrenner);
      const std::size_t laenge = VorspannLaenge(zz, f.fuell, f.zuschlag, f.trenner, f.feldtrenner);
      EXPECT_EQ(laenge, vorspann.size()) << f.fuell << " " << f.zuschlag << " " << zz;
      EXPECT_EQ(breit.substr(0, laenge), vorspann) << f.fuell << " " << f.zuschlag << " " << zz;
    }
  }
}

TEST(Finde, ErsterTrefferWieFind) {
  struct Fall {
    std::string heu;
    Suchtext nadel;
  };
  // The second argument of MitAnker is a character occurring in the searched text. In "=:= a := b"
  // the "=" at offset 0 would put the start before the text, so the match is at 1. In "aaab" the
  // try at 0 fails on its third byte and the one at 1 succeeds.
  const Fall faelle[] = {
      {"", MitAnker(":=", '=')},
      {"=", MitAnker(":=", '=')},
      {":=", MitAnker(":=", '=')},
      {"=:= a := b", MitAnker(":=", '=')},  // an anchor where the text cannot start comes first
      {"a == b :=", MitAnker(":=", '=')},   // the match at the very end
      {"ab:", MitAnker("NOTIZEN:", ':')},
      {"X: Y: NOTIZEN: NOTIZEN:", MitAnker("NOTIZEN:", ':')},
      {"NOTIZEN:", MitAnker("NOTIZEN:", ':')},
      {"aaab", MitAnker("aab", 'a')},  // overlapping candidates
      {"K\xC3\xBC"
       "che Ausf\xC3\xBChrung bei Nacht",
       MitAnker(V_AUSFUEHRUNG_BEI, '\xC3')},
      {"Ausf\xC3\xBChrung be", MitAnker(V_AUSFUEHRUNG_BEI, '\xC3')},
      {"xVerbunden mit Anschluss Verbunden mit Anschluss ", MitAnker(V_VERBUNDEN, 'V')},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Finde(f.heu, f.nadel), std::string_view(f.heu).find(f.nadel.text)) << f.heu << " / " << f.nadel.text;
}

TEST(Zusammensetzen, TexteZeichenUndZahlenInEinenPuffer) {
  // The old content must vanish in the first call, while Anfuegen continues behind what that call
  // wrote.
  std::string puffer = "alt";
  EXPECT_EQ(Zusammensetzen(puffer, "Nr ", 12, '\t', std::string("x"), std::string_view("y")), "Nr 12\txy");
  EXPECT_EQ(Anfuegen(puffer, -7, "/", std::numeric_limits<std::int32_t>::min()), "Nr 12\txy-7/-2147483648");
  EXPECT_EQ(Zusammensetzen(puffer), "");

  // Right-aligned as printf's "%*d" does it; a wider number is not cut.
  for (const std::int32_t zahl : {0, 7, -5, 123, 4567, -1234, std::numeric_limits<std::int32_t>::max()}) {
    // The sign counts towards the width: -5 in width 3 becomes " -5", while 4567 keeps all four
    // digits.
    for (const int breite : {0, 1, 3, 4}) {
      char erwartet[32];
      std::snprintf(erwartet, sizeof erwartet, "%*d", breite, static_cast<int>(zahl));
      EXPECT_EQ(Zusammensetzen(puffer, Rechtsbuendig{zahl, breite}), erwartet) << zahl << " " << breite;
    }
  }
}

}  // namespace
}  // namespace auswerten
