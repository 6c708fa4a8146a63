/*
 * Splits small printouts, given as lists of lines, and compares the working lists they produce
 * line for line. Most tests go through Teilen, which runs the whole split, BitBtn1Click, on new
 * lists and a new run state. Others call its steps directly: UebernehmeEinenBlock copies one block
 * of the source into TempMemo, and UebernehmeNachBlock distributes TempMemo's lines to the module,
 * object and macro lists. Ziel1 collects both the copied and the distributed lines, so the order
 * of its lines shows the order of the steps.
 */
#include "engine/block_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auswerten {
namespace {

using Zeilen = std::vector<std::string>;

// The separators are spelled out here instead of being taken from the engine, so a changed dash or
// blank there fails the tests.
const std::string OBJ = "-------------- Objekt------------";
const std::string MAK = "------Makro-------";
const std::string ENDE = "-------- endeMakro---------";

struct Ergebnis {
  Arbeitslisten listen;
  LaufZustand zustand;
};

// Lists and state are new on each call, so one case cannot influence the next; tests about
// repeated splits call BitBtn1Click themselves.
Ergebnis Teilen(const Zeilen& quelle) {
  Ergebnis e;
  BitBtn1Click(ZeilenListe(quelle), e.listen, e.zustand);
  return e;
}

// The title makes this a module list. The header runs up to MODUL M1 and loses its blank line; the
// block of M1 appears in Ziel1 twice, first as copied and then distributed, while M2 and M3 are
// only copied.
TEST(BlockSplit, ModullisteVerteiltNurDenErstenModul) {
  const Zeilen quelle = {"LISTE MODULE", "Projekt Test", "",         "MODUL M1 Bez", "Typ A",
                         "OBJEKT O1",    "Wert 1",       "MAKRO K1", "WENN x",       "OBJEKT O2",
                         "MODUL M2",     "Zeile M2",     "MODUL M3", "Zeile M3",     "Ende"};
  const auto e = Teilen(quelle);
  const auto& l = e.listen;

  EXPECT_EQ(l.Ziel1.Zeilen(), (Zeilen{// header block, own lines only
                                      "LISTE MODULE", "Projekt Test",
                                      // first module block: own lines
                                      "MODUL M1 Bez", "Typ A", "OBJEKT O1", "Wert 1", "MAKRO K1", "WENN x", "OBJEKT O2",
                                      // ... then distributed
                                      "MODUL M1 Bez", "Typ A", "", OBJ, "MODUL M1 Bez", "Typ A", "", "OBJEKT O1",
                                      "Wert 1", "", MAK, "", ENDE, "", OBJ, "MAKRO K1", "WENN x", "", "OBJEKT O2",
                                      // later modules: own lines only
                                      "MODUL M2", "Zeile M2", "MODUL M3", "Zeile M3", "Ende"}));
  // The object line O1 joins the module's two lines into one: second line, two blanks, first line.
  // O2 follows a macro, so the macro's lines are placed before it instead of the module's, and the
  // joined line stays as it is.
  EXPECT_EQ(l.Modul_Memo.Zeilen(), (Zeilen{"Typ A  MODUL M1 Bez"}));
  EXPECT_EQ(l.Objekt_Memo.Zeilen(), (Zeilen{"", OBJ, "MODUL M1 Bez", "Typ A", "", "OBJEKT O1", "Wert 1", "", MAK, "",
                                            ENDE, "", OBJ, "MAKRO K1", "WENN x", "", "OBJEKT O2"}));
  EXPECT_EQ(l.Makro_Memo.Zeilen(), (Zeilen{"MAKRO K1", "WENN x"}));
  EXPECT_TRUE(l.KopfMemo.Zeilen().empty());
  EXPECT_TRUE(l.TempMemo.Zeilen().empty());
  EXPECT_EQ(l.druckart, Druckart::Modul);
  // Flags stay as the last distributed line left them.
  EXPECT_TRUE(e.zustand.IM_MODUL);
  EXPECT_EQ(e.zustand.IMBLOCKTEILBEREICH, KENNUNGEN::MODUL);
}

TEST(BlockSplit, ObjektlisteStopptBeimZweitenModul) {
  const Zeilen quelle = {"LISTE OBJEKTE", "OBJEKT O1", "MODUL M1", "Typ A", "MAKRO K",
                         "WENN a",        "OBJEKT O2", "MODUL M2", "Rest",  "Ende"};
  const auto e = Teilen(quelle);
  const auto& l = e.listen;

  // An object's separators go in two lines before the end of Ziel1, not at its end. The first
  // copied block ends with "MAKRO K", "WENN a", so the blank line and OBJ land between "Typ A" and
  // "MAKRO K". For O2 the blank lines, ENDE and OBJ land before "Rest" and "Ende" in the same way.
  EXPECT_EQ(l.Ziel1.Zeilen(), (Zeilen{"LISTE OBJEKTE",
                                      "OBJEKT O1",
                                      "MODUL M1",
                                      "Typ A",
                                      "",
                                      OBJ,
                                      "MAKRO K",
                                      "WENN a",
                                      "",
                                      "OBJEKT O1",
                                      "MODUL M1",
                                      "Typ A",
                                      "",
                                      MAK,
                                      "MAKRO K",
                                      "WENN a",
                                      "OBJEKT O2",
                                      "MODUL M2",
                                      "",
                                      ENDE,
                                      "",
                                      OBJ,
                                      "Rest",
                                      "Ende",
                                      "",
                                      "OBJEKT O2"}));
  // Two separate lines remain, because O1 came before the module and O2 came after a macro, so
  // neither joined them. M2 ends the distribution of its block: it and the lines after it reach
  // Ziel1 only as copies.
  EXPECT_EQ(l.Modul_Memo.Zeilen(), (Zeilen{"MODUL M1", "Typ A"}));
  // The first object finds Objekt_Memo empty: both lines go to index 0, the second before the first.
  EXPECT_EQ(l.Objekt_Memo.Zeilen(),
            (Zeilen{OBJ, "", "", "OBJEKT O1", "", MAK, "", ENDE, "", OBJ, "MAKRO K", "WENN a", "", "OBJEKT O2"}));
  EXPECT_EQ(l.Makro_Memo.Zeilen(), (Zeilen{"MAKRO K", "WENN a"}));
  EXPECT_EQ(l.druckart, Druckart::Objekt);
}

TEST(BlockSplit, Randfaelle) {
  struct Fall {
    const char* name;
    Zeilen quelle;
    // The complete expected contents of the four lists; an empty list means that nothing may have
    // arrived there.
    Zeilen ziel1, modul, objekt, makro;
  };
  // Form feeds are cut once while copying and once more while distributing, so the two halves of
  // ziel1 can differ. "b\fc\fd" is copied as "c\fd" and distributed as "d"; "a\f" is empty after
  // the first cut and is dropped. In "ab\fcd\fMODUL M9" the module line appears only at the second
  // cut, too late to start a block of its own but in time to be distributed as a module.
  const Fall faelle[] = {
      {"block start on the last line is never taken (no title: a module list)",
       {"MODUL M1", "a", "MODUL M2"},
       {"MODUL M1", "a", "MODUL M1", "a"},
       {"MODUL M1", "a"},
       {},
       {}},
      {"two block starts in a row: the first is a block of one line",
       {"MODUL M1", "MODUL M2", "x"},
       {"MODUL M1", "MODUL M1", "MODUL M2", "x"},
       {"MODUL M1"},
       {},
       {}},
      {"blank lines are never taken",
       {"MODUL M1", "", "   \t ", "\t", "\x01\x1f", "a", " "},
       {"MODUL M1", "a", "MODUL M1", "a"},
       {"MODUL M1", "a"},
       {},
       {}},
      {"form feed in the first position stays, also before a second one",
       {"\fMODUL M1", "\fx\fy"},
       {"\fMODUL M1", "\fx\fy", "\fMODUL M1", "\fx\fy"},
       {"\fMODUL M1", "\fx\fy"},
       {},
       {}},
      {"form feed later cuts up to the first one; a line it empties is not taken",
       {"Seite 2\fMODUL M1", "a\f", "b\fc\fd"},
       {"MODUL M1", "c\fd", "MODUL M1", "d"},
       {"MODUL M1", "d"},
       {},
       {}},
      {"the second cut can turn a line into a module line",
       {"x", "ab\fcd\fMODUL M9", "y"},
       {"x", "cd\fMODUL M9", "y", "MODUL M9", "y"},
       {"MODUL M9", "y"},
       {},
       {}},
      {"a line the second cut empties is skipped, the macro appends too",
       {"MAKRO K", "ab\fc\f", "d"},
       {"MAKRO K", "c\f", "d", "", MAK, "MAKRO K", "d"},
       {},
       {"", MAK, "MAKRO K", "d"},
       {"MAKRO K", "d"}},
      {"module line directly followed by an object line",
       {"LISTE MODULE", "MODUL M1", "OBJEKT O1", "w"},
       {"LISTE MODULE", "MODUL M1", "OBJEKT O1", "w", "MODUL M1", "", OBJ, "", "MODUL M1", "", "OBJEKT O1", "w"},
       {"  MODUL M1"},
       {"", OBJ, "", "MODUL M1", "", "OBJEKT O1", "w"},
       {}},
      {"first object line of an object list, Objekt_Memo empty",
       {"LISTE OBJEKTE", "OBJEKT O1", "x"},
       {"LISTE OBJEKTE", "", OBJ, "OBJEKT O1", "x", "", "OBJEKT O1", "x"},
       {},
       {OBJ, "", "", "OBJEKT O1", "x"},
       {}},
      {"first object line with Ziel1 holding one line; title found further down",
       {"OBJEKT O1", "OBJEKT O2", "x", "LISTE OBJEKTE"},
       {OBJ, "", "OBJEKT O1", "", "OBJEKT O1", "OBJEKT O2", "", OBJ, "x", "LISTE OBJEKTE", "", "OBJEKT O2", "x",
        "LISTE OBJEKTE"},
       {},
       {OBJ, "", "", OBJ, "", "OBJEKT O1", "", "OBJEKT O2", "x", "LISTE OBJEKTE"},
       {}},
      {"each object after a stopped module joins Modul_Memo's one line again: two more blanks each time",
       {"LISTE OBJEKTE", "OBJEKT A", "MODUL M", "OBJEKT B", "MODUL N", "OBJEKT C", "x"},
       {"LISTE OBJEKTE",
        "",
        OBJ,
        "OBJEKT A",
        "MODUL M",
        "",
        "OBJEKT A",
        "MODUL M",
        "OBJEKT B",
        "MODUL N",
        "",
        OBJ,
        "",
        "MODUL M",
        "",
        "OBJEKT B",
        "OBJEKT C",
        "x",
        "",
        OBJ,
        "",
        "  MODUL M",
        "",
        "OBJEKT C",
        "x"},
       {"    MODUL M"},
       {OBJ, "", "", "OBJEKT A", "", OBJ, "", "MODUL M", "", "OBJEKT B", "", OBJ, "", "  MODUL M", "", "OBJEKT C", "x"},
       {}},
      {"empty source", {}, {}, {}, {}, {}},
      {"only blank lines", {"", "  "}, {}, {}, {}, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto e = Teilen(f.quelle);
    EXPECT_EQ(e.listen.Ziel1.Zeilen(), f.ziel1);
    EXPECT_EQ(e.listen.Modul_Memo.Zeilen(), f.modul);
    EXPECT_EQ(e.listen.Objekt_Memo.Zeilen(), f.objekt);
    EXPECT_EQ(e.listen.Makro_Memo.Zeilen(), f.makro);
    EXPECT_TRUE(e.listen.KopfMemo.Zeilen().empty());
    // TempMemo carries one block at a time between the two steps and must not keep the last one.
    EXPECT_TRUE(e.listen.TempMemo.Zeilen().empty());
  }
}

TEST(BlockSplit, LeereQuelle) {
  const auto e = Teilen({});
  EXPECT_EQ(e.listen.druckart, Druckart::KeineKennung);
  // A fresh Ziel1 holds its own name and would count 6, so 0 fits only a list that was emptied.
  EXPECT_EQ(e.listen.zeichenInZiel1, 0);
}

// ABZEILE goes in as the index where the block starts and comes back as the start of the next one.
// A block start at the entry index opens the block and does not end it.
TEST(UebernehmeEinenBlock, LiefertDenNaechstenBlockanfang) {
  struct Fall {
    Zeilen quelle;
    std::int32_t von, bis;
    Zeilen block;
  };
  // With no further block start the index comes back beyond the source: its line count plus 9, so
  // 13 for four lines and 9 for none. Starting at 4, already past the end, gives an empty block.
  const Fall faelle[] = {
      {{"MODUL M1", "a", "MODUL M2", "b"}, 0, 2, {"MODUL M1", "a"}},
      {{"MODUL M1", "a", "MODUL M2", "b"}, 2, 13, {"MODUL M2", "b"}},
      {{"MODUL M1", "a", "MODUL M2", "b"}, 4, 13, {}},
      {{}, 0, 9, {}},
  };
  for (const auto& f : faelle) {
    Arbeitslisten l;
    LoeBlockMemos(l);
    LaufZustand z;
    std::int32_t ABZEILE = f.von;
    UebernehmeEinenBlock(ZeilenListe(f.quelle), ABZEILE, l, z);
    EXPECT_EQ(ABZEILE, f.bis) << f.von;
    EXPECT_EQ(l.TempMemo.Zeilen(), f.block) << f.von;
  }
}

TEST(UebernehmeNachBlock, NimmtDieKennungUndStopptAmZweitenModul) {
  Arbeitslisten l;
  LoeBlockMemos(l);
  l.Ziel1.Clear();
  l.TempMemo = ZeilenListe({"MODUL A", "x", "MODUL B", "y"});
  LaufZustand z;
  // 5 lies outside TempMemo's four lines, so the 2 expected below, the index of "MODUL B", cannot
  // depend on the value passed in.
  std::int32_t ABZEILE = 5;
  // The source passed here supplies only the title that decides the kind of list; the lines to
  // distribute come from TempMemo.
  UebernehmeNachBlock(ZeilenListe({"LISTE OBJEKTE"}), ABZEILE, l, z);
  EXPECT_EQ(ABZEILE, 2);
  EXPECT_TRUE(z.ISTOPJEKTLISTE);
  EXPECT_EQ(l.druckart, Druckart::Objekt);
  EXPECT_EQ(l.Modul_Memo.Zeilen(), (Zeilen{"MODUL A", "x"}));
  EXPECT_EQ(l.Ziel1.Zeilen(), (Zeilen{"MODUL A", "x"}));
}

TEST(BitBtn1Click, BeschriftungZaehltZeichenVorherUndNachher) {
  Arbeitslisten l;
  LaufZustand z;
  const ZeilenListe quelle(
      {"MODUL K\xC3\xBC"
       "che",
       "x"});
  // Ziel1 then holds both lines twice: "MODUL Küche" is 11 characters, each line one break more.
  BitBtn1Click(quelle, l, z);
  // (11 + 1) + (1 + 1) = 14 for one copy, 28 for both. Counting bytes would give 30, as the ü
  // takes two in each copy.
  EXPECT_EQ(l.zeichenInZiel1, 28);
  l.Ziel1.Append("Zusatz");
  BitBtn1Click(quelle, l, z);
  // A split that kept the old content would count at least the 7 more of "Zusatz" and its break.
  EXPECT_EQ(l.zeichenInZiel1, 28);

  // Before the first split the caption shows Ziel1 holding its own name.
  Arbeitslisten frisch;
  EXPECT_EQ(ZeichenImGanzenText(frisch.Ziel1), 6);
}

TEST(ZeichenImGanzenText, EinZeichenJeSequenzUndJeUngueltigesByte) {
  struct Fall {
    Zeilen zeilen;
    std::int64_t zeichen;
  };
  // Each line adds one for its break: "ab" and "ü" give 3 + 2 = 5, the euro sign and the emoji 2 +
  // 1 = 3. Of the three invalid bytes each counts singly, even the lead byte \xC3 with nothing
  // after it, which gives 3 + 1 = 4.
  const Fall faelle[] = {
      {{}, 0}, {{""}, 1}, {{"ab", "\xC3\xBC"}, 5}, {{"\xE2\x82\xAC\xF0\x9F\x98\x80"}, 3}, {{"\xFF\x80\xC3"}, 4},
  };
  for (const auto& f : faelle) EXPECT_EQ(ZeichenImGanzenText(ZeilenListe(f.zeilen)), f.zeichen);
}

TEST(BlockSplit, SetztDenLaufZustandZurueckAusserOBJEKTNR) {
  // The fields start with values a fresh state would not show, so a missing reset becomes visible.
  Ergebnis e;
  e.zustand.OBJEKTNR = 7;
  e.zustand.MODULNR = 3;
  e.zustand.ISTOPJEKTLISTE = true;
  e.zustand.IM_MAKRO = true;
  const ZeilenListe quelle({"Kopf", "MODUL M1", "a"});
  BitBtn1Click(quelle, e.listen, e.zustand);
  EXPECT_EQ(e.zustand.OBJEKTNR, 7);
  EXPECT_EQ(e.zustand.MODULNR, 0);
  EXPECT_FALSE(e.zustand.ISTOPJEKTLISTE);
  EXPECT_TRUE(e.zustand.IM_MODUL);
  EXPECT_FALSE(e.zustand.IM_MAKRO);
  EXPECT_EQ(e.zustand.IMBLOCKTEILBEREICH, KENNUNGEN::NIX);

  // A second split empties the working lists first and gives the same lists.
  const Arbeitslisten erste = e.listen;
  BitBtn1Click(quelle, e.listen, e.zustand);
  EXPECT_EQ(e.listen.Ziel1, erste.Ziel1);
  EXPECT_EQ(e.listen.Modul_Memo, erste.Modul_Memo);
  EXPECT_EQ(e.listen.Modul_Memo.Zeilen(), (Zeilen{"MODUL M1", "a"}));
}

TEST(BlockSplit, VieleBloeckeEnden) {
  // Many objects with macros: every block is distributed and the split still ends.
  Zeilen quelle = {"LISTE OBJEKTE"};
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    quelle.push_back("OBJEKT O" + std::to_string(i));
    quelle.push_back("MAKRO K");
    quelle.push_back("WENN a");
  }
  quelle.push_back("Ende");
  const auto e = Teilen(quelle);
  // The last line follows a macro, so it joins the macro lines too.
  EXPECT_EQ(e.listen.Makro_Memo.Count(), 2 * n + 1);
  EXPECT_EQ(e.listen.Objekt_Memo.Get(e.listen.Objekt_Memo.Count() - 1), "Ende");
}

}  // namespace
}  // namespace auswerten

namespace auswerten {
namespace {

// An object list with a module line in every object block lengthens Modul_Memo's line by two
// blanks per block; the cap keeps the working lists linear in the input.
TEST(BlockSplit, ModulZeileWaechstNichtUeberDieGrenze) {
  Zeilen quelle = {"LISTE OBJEKTE"};
  // The first object finds no module yet; each of the 4999 later ones adds two blanks to the 7
  // bytes of "MODUL M", which without the cap would end at 7 + 2 * 4999 = 10005 bytes.
  for (int i = 0; i < 5000; ++i) {
    quelle.push_back("OBJEKT O" + std::to_string(i));
    quelle.push_back("MODUL M");
  }
  const auto e = Teilen(quelle);
  ASSERT_EQ(e.listen.Modul_Memo.Count(), 1);
  const std::string_view zeile = e.listen.Modul_Memo.Get(0);
  EXPECT_LE(zeile.size(), 4096u);
  // The lower bound shows that the line really grew up to the cap: in steps of two from 7 the last
  // length that fits is 4095.
  EXPECT_GT(zeile.size(), 4090u);
  // The cap may cost only leading blanks; the module's text at the end must survive.
  EXPECT_TRUE(zeile.ends_with("  MODUL M"));
  std::size_t summe = 0;
  for (const auto& z : e.listen.Ziel1.Zeilen()) summe += z.size();
  // Allows each block one capped module line and about 100 bytes for the rest, 21 million in all.
  // Uncapped, the module lines alone would add up to about 25 million.
  EXPECT_LT(summe, 5000u * 4200u);
}

}  // namespace
}  // namespace auswerten
