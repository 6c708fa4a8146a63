/*
 * Runs SuchenUndErsetzen against TestZiel, a fake editor holding a text and a selection given by
 * anchor and cursor as byte offsets. A table of cases drives one parameterized test, which
 * compares the count, the text and the selection left behind. Separate tests cover what a table
 * row cannot express: undo grouping, an exception in mid-run, a read-only target, an empty search
 * text and the start point. That start point is passed in by the caller, mostly as CursorPunkt of
 * the target before the call.
 */
#include "search/search_operation.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <string>

#include "fake_search_target.h"

namespace auswerten::search {
namespace {

using test::TestZiel;

// Options as letters: c match case, w whole word, b backwards, e entire scope, s selected only,
// r replace, a replace all.
SuchOptionen Optionen(std::string_view buchstaben) {
  SuchOptionen o;
  for (char b : buchstaben) {
    switch (b) {
      case 'c':
        o.GrossKleinBeachten = true;
        break;
      case 'w':
        o.NurGanzeWoerter = true;
        break;
      case 'b':
        o.Rueckwaerts = true;
        break;
      case 'e':
        o.GanzerBereich = true;
        break;
      case 's':
        o.NurAuswahl = true;
        break;
      case 'r':
        o.Ersetzen = true;
        break;
      case 'a':
        o.AllesErsetzen = true;
        break;
      default:
        // A non-fatal failure, because the fatal gtest macros need a function returning void. The
        // typo fails the test that made it, and the remaining letters are still read.
        ADD_FAILURE() << "unknown option " << b;
    }
  }
  return o;
}

// One table row: the state before the call, the call's arguments and the state expected after it.
// A cursor smaller than the anchor means a selection made backwards, which is how a backward
// search leaves its match. Since gtest builds test names from `name`, it must be unique and
// consist of letters, digits or underscores.
struct Fall {
  const char* name;
  std::string text;
  std::size_t anker, cursor;
  std::string suche, ersatz, optionen;
  std::uint64_t anzahl;
  std::string textDanach;
  std::size_t ankerDanach, cursorDanach;
};

// A case is shown by its name, in the test's name and when it fails, not as its bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class SuchOperation : public ::testing::TestWithParam<Fall> {};

TEST_P(SuchOperation, TrifftZaehltUndWaehltAus) {
  const Fall& f = GetParam();
  TestZiel ziel(f.text, f.anker, f.cursor);
  const auto anzahl = SuchenUndErsetzen(ziel, f.suche, f.ersatz, Optionen(f.optionen), CursorPunkt(ziel));
  EXPECT_EQ(anzahl, f.anzahl);
  EXPECT_EQ(ziel.text, f.textDanach);
  EXPECT_EQ(ziel.anker, f.ankerDanach);
  EXPECT_EQ(ziel.cursor, f.cursorDanach);
  // Checked for every row, so a single replacement must sit in an undo group just as a replace-all
  // does, and a row without a match must leave no group open.
  EXPECT_EQ(ziel.ersetzungenAusserhalbGruppe, 0);
  EXPECT_EQ(ziel.offeneGruppen, 0);
}

// The matches of "ab" start at bytes 0, 5 and 10, and the text is 12 bytes long; the offsets in
// the search rows follow from this.
const std::string kDreimal = "ab x ab x ab";

// Offsets after a replacement refer to the new text: deleting both dashes of "a-b-c" ends at 2,
// since the second dash moved from 3 to 2. Searching backwards from cursor 5 takes the match at 0,
// not the selected one at 5 to 7. Direction also decides overlaps: "aa" in "aaa" is replaced at 0
// going forwards, giving "ba", and at 1 going backwards, giving "ab". A match is selected by its
// length in the text, so a two-byte letter found through a three-byte search text gives 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SuchOperation,
    ::testing::Values(
        // Searching.
        Fall{"GanzerBereichAbAnfang", kDreimal, 6, 6, "ab", "", "e", 1, kDreimal, 0, 2},
        Fall{"AbCursor", kDreimal, 0, 2, "ab", "", "", 1, kDreimal, 5, 7},
        Fall{"KeinWeitererTreffer", kDreimal, 10, 12, "ab", "", "", 0, kDreimal, 10, 12},
        Fall{"KeinTrefferLaesstAuswahl", kDreimal, 1, 4, "zz", "", "e", 0, kDreimal, 1, 4},
        Fall{"RueckwaertsAbCursor", kDreimal, 7, 5, "ab", "", "b", 1, kDreimal, 2, 0},
        Fall{"RueckwaertsGanzerBereichAbEnde", kDreimal, 0, 0, "ab", "", "be", 1, kDreimal, 12, 10},
        Fall{"RueckwaertsAmAnfangKeinTreffer", kDreimal, 2, 0, "ab", "", "b", 0, kDreimal, 2, 0},
        Fall{"NurAuswahl", kDreimal, 3, 9, "ab", "", "se", 1, kDreimal, 5, 7},
        Fall{"NurAuswahlRueckwaerts", kDreimal, 3, 9, "ab", "", "sbe", 1, kDreimal, 7, 5},
        Fall{"NurAuswahlTrefferUeberDieGrenze", kDreimal, 0, 6, "x ab", "", "se", 0, kDreimal, 0, 6},
        Fall{"NurAuswahlOhneAuswahlEntfaellt", kDreimal, 4, 4, "ab", "", "se", 1, kDreimal, 0, 2},
        Fall{"GanzeWoerter", "abc ab_ ab", 0, 0, "ab", "", "we", 1, "abc ab_ ab", 8, 10},
        Fall{"GanzeWoerterUmlautIstWortzeichen", "B\xC3\xA4r B", 0, 0, "B", "", "we", 1, "B\xC3\xA4r B", 5, 6},
        Fall{"GrossKleinBeachten", "Ab ab", 0, 0, "ab", "", "ce", 1, "Ab ab", 3, 5},
        Fall{"OhneGrossKlein", "Ab ab", 0, 0, "ab", "", "e", 1, "Ab ab", 0, 2},
        Fall{"UmlautGefaltet", "x\xC3\x84y", 0, 0, "\xC3\xA4", "", "e", 1, "x\xC3\x84y", 1, 3},
        Fall{"UmlautMitGrossKlein", "x\xC3\x84y", 0, 0, "\xC3\xA4", "", "ce", 0, "x\xC3\x84y", 0, 0},
        Fall{"GriechischSchlussSigma", "\xCE\xA3\xCE\x91\xCE\xA3", 0, 0, "\xCF\x83\xCE\xB1\xCF\x82", "", "e", 1,
             "\xCE\xA3\xCE\x91\xCE\xA3", 0, 6},
        Fall{"Kyrillisch", "\xD0\x9C\xD0\x98\xD0\xA0", 0, 0, "\xD0\xBC\xD0\xB8\xD1\x80", "", "e", 1,
             "\xD0\x9C\xD0\x98\xD0\xA0", 0, 6},
        // Capital A with stroke (two bytes) folds to a small letter of three bytes.
        Fall{"FaltungAendertDieLaenge", "x\xC8\xBAy", 0, 0, "\xE2\xB1\xA5", "", "e", 1, "x\xC8\xBAy", 1, 3},
        Fall{"KyrillischErweitert", "\xEA\x99\x80", 0, 0, "\xEA\x99\x81", "", "e", 1, "\xEA\x99\x80", 0, 3},
        Fall{"NichtMittenInEinemZeichen", "\xC3\xA4", 0, 0, "\xA4", "", "ce", 0, "\xC3\xA4", 0, 0},
        Fall{"UngueltigesByteNurAlsSolches", "\xC3x\xC3\xA4", 0, 0, "\xC3", "", "e", 1, "\xC3x\xC3\xA4", 0, 1},
        // Replacing.
        Fall{"EinmalAbCursor", "a b a", 1, 1, "a", "xy", "r", 1, "a b xy", 4, 6},
        Fall{"EinmalRueckwaerts", "a b a", 3, 3, "a", "xy", "rb", 1, "xy b a", 2, 0},
        Fall{"AllesMitAnzahl", "a a a", 2, 2, "a", "b", "ae", 3, "b b b", 4, 5},
        Fall{"AllesNichtsErneutDurchsucht", "aXa", 0, 0, "a", "aa", "ae", 2, "aaXaa", 3, 5},
        Fall{"AllesRueckwaerts", "a a a", 0, 0, "a", "bb", "abe", 3, "bb bb bb", 2, 0},
        Fall{"LeerLoescht", "a-b-c", 0, 0, "-", "", "ae", 2, "abc", 2, 2},
        Fall{"UeberlappendVorwaerts", "aaa", 0, 0, "aa", "b", "ae", 1, "ba", 0, 1},
        Fall{"UeberlappendRueckwaerts", "aaa", 0, 0, "aa", "b", "abe", 1, "ab", 2, 1},
        Fall{"AllesNurInAuswahl", "a a a a", 2, 5, "a", "b", "aes", 2, "a b b a", 4, 5},
        Fall{"AllesOhneGrossKleinUmlaut", "\xC3\xA4\xC3\x84", 0, 0, "\xC3\x84", "e", "ae", 2, "ee", 1, 2},
        Fall{"AllesOhneTrefferUnveraendert", "abc", 1, 1, "x", "y", "ae", 0, "abc", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Three replacements, yet a single group, so one undo takes them all back.
TEST(SuchOperation, AllesErsetzenIstEinRueckgaengigSchritt) {
  TestZiel ziel("a a a");
  SuchenUndErsetzen(ziel, "a", "b", Optionen("ae"), CursorPunkt(ziel));
  EXPECT_EQ(ziel.gruppen, 1);
}

// An editor that fails in the middle of "alles ersetzten" (out of memory) still gets its undo
// group closed, or every later edit would join it.
TEST(SuchOperation, FehlerImErsetzenSchliesstDieGruppe) {
  struct Scheiternd : TestZiel {
    using TestZiel::TestZiel;
    void Ersetzen(std::size_t von, std::size_t bis, std::string_view neu) override {
      // The first replacement goes through and the second throws, so the exception arrives while
      // the group is open and the text is already changed.
      if (++aufrufe == 2) throw std::bad_alloc();
      TestZiel::Ersetzen(von, bis, neu);
    }
    int aufrufe = 0;
  } ziel("a a a");
  // The exception must reach the caller; closing the group may not swallow it.
  EXPECT_THROW(SuchenUndErsetzen(ziel, "a", "b", Optionen("ae"), CursorPunkt(ziel)), std::bad_alloc);
  EXPECT_EQ(ziel.gruppen, 1);
  EXPECT_EQ(ziel.offeneGruppen, 0);
}

// The text does contain matches, so the zero comes from the read-only state alone. No group may be
// opened either, as it would stand for a change that never happened.
TEST(SuchOperation, NurLesenErsetztNichtsUndZaehltNichts) {
  for (const char* optionen : {"re", "ae"}) {
    TestZiel ziel("a a", 0, 0);
    ziel.nurLesen = true;
    EXPECT_EQ(SuchenUndErsetzen(ziel, "a", "b", Optionen(optionen), CursorPunkt(ziel)), 0u) << optionen;
    EXPECT_EQ(ziel.text, "a a");
    EXPECT_EQ(ziel.gruppen, 0);
  }
  // Searching works as ever.
  TestZiel ziel("a a", 0, 0);
  ziel.nurLesen = true;
  EXPECT_EQ(SuchenUndErsetzen(ziel, "a", "", Optionen("e"), CursorPunkt(ziel)), 1u);
}

TEST(SuchOperation, LeererSuchtextTutNichts) {
  TestZiel ziel("abc", 1, 2);
  EXPECT_EQ(SuchenUndErsetzen(ziel, "", "x", Optionen("ae"), CursorPunkt(ziel)), 0u);
  EXPECT_EQ(ziel.text, "abc");
  EXPECT_EQ(ziel.gruppen, 0);
}

TEST(SuchOperation, StartpunktZaehltSpaltenInBytes) {
  // Cursor after "ä" on the second line: column 3 (the umlaut counts two), line 2.
  TestZiel ziel(
      "x\n\xC3\xA4"
      "b",
      4, 4);
  EXPECT_EQ(CursorPunkt(ziel), (TextPunkt{3, 2}));
  // "weiter" from that point finds the "b" after the umlaut, not an earlier one.
  TestZiel zwei(
      "b\n\xC3\xA4"
      "b",
      4, 4);
  EXPECT_EQ(SuchenUndErsetzen(zwei, "b", "", Optionen(""), TextPunkt{3, 2}), 1u);
  EXPECT_EQ(zwei.anker, 4u);
  EXPECT_EQ(zwei.cursor, 5u);
}

}  // namespace
}  // namespace auswerten::search
