// Module, type, object and module address lines: numbering, the target headers, the module/object
// list and the module list.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace auswerten::test {
namespace {

const Zeilen ZWEI_MODULE = {"Modul: KM1 Licht Flur", "Objekt: L1 Decke Flur", "Objekt: L2 Wand", "Modul: KM2 Keller",
                            "Objekt: L3 Decke"};

// Takes the lines by value, so the insert changes a copy and the shared constant stays as it is
// for the next test.
Zeilen MitTitel(const std::string& titel, Zeilen zeilen) {
  zeilen.insert(zeilen.begin(), titel);
  return zeilen;
}

// An object block is an empty line, a comment and the object, put in front of the module line and
// the empty line after it. The module line therefore ends up below its objects.
TEST(Modulausgabe, ModullisteSetztDieObjektblockeVorDieLetztenZweiZeilen) {
  const auto e = Starte(MitTitel("LISTE MODULE", ZWEI_MODULE));
  EXPECT_EQ(e.Ziel(),
            (Zeilen{"       LISTE MODULE", "", "// [1]  -------- MODUL -------   ", "",
                    "//   [1/1]  -----  Objekt ----", "OBJEKT: L1  DECKE FLUR", "", "//   [1/2]  -----  Objekt ----",
                    "OBJEKT: L2  WAND", "MODUL: KM1\tLICHT FLUR", "", "", "// [2]  -------- MODUL -------   ", "",
                    "//   [2/1]  -----  Objekt ----", "OBJEKT: L3  DECKE", "MODUL: KM2\tKELLER", ""}));
  EXPECT_EQ(e.ModulObjekte(),
            (Zeilen{"", "// [1] --------- Modul --------- 1    Q-Zeile: <2> Z-Zeile: {4}", "MODUL: KM1\tLICHT FLUR", "",
                    "Nr:=   1\tOBJEKT: KM1.L1 \tDECKE FLUR", "Nr:=   2\tOBJEKT: KM1.L2 \tWAND", "",
                    "// [2] --------- Modul --------- 1    Q-Zeile: <5> Z-Zeile: {14}", "MODUL: KM2\tKELLER", "",
                    "Nr:=   1\tOBJEKT: KM2.L3 \tDECKE"}));
  const auto& o = e.zustand.AKT_OBJEKT_WERTBEREICH;
  EXPECT_EQ(o.POS_ZIEL, 16);  // the inserted "OBJEKT: " line
  EXPECT_EQ(o.POS_QUELLE, 6);
  EXPECT_EQ(e.zustand.AKT_MODUL_WERTBEREICH.POS_ZIEL, 14);  // the inserts below it come later
}

// Here the object number runs on across modules: L3 is 3, where the module list restarts at 1 and
// prints [2/1].
TEST(Modulausgabe, ObjektlisteNummeriertDurchUndSchreibtDasObjektAnsEnde) {
  const auto e = Starte(MitTitel("LISTE OBJEKTE", ZWEI_MODULE));
  EXPECT_EQ(Ende(e.ModulObjekte(), 6),
            (Zeilen{"", "// [2] --------- Modul --------- 1    Q-Zeile: <5> Z-Zeile: {12}", "MODUL: KM2\tKELLER", "",
                    "// Objekt-Nr:=   3\t Q-Zeile:=    6\t Z-Zeile:=   15", "Nr:=   3\tOBJEKT: KM2.L3 \tDECKE"}));
  EXPECT_EQ(Ende(e.Ziel(), 2), (Zeilen{"", "OBJEKT: KM2.L3 \tDECKE"}));
  // Nothing is moved after an append, so this equals the Z-Zeile printed for the object.
  EXPECT_EQ(e.zustand.AKT_OBJEKT_WERTBEREICH.POS_ZIEL, 15);
  EXPECT_EQ(Ende(e.Filter(), 4),
            (Zeilen{"", "3.\tOBJEKT: KM2.L3 \tDECKE", " //   3.  ----- Objekt ----", "OBJEKT: KM2.L3 \tDECKE"}));
}

// The expected orders fit an insert position of line count minus two, not below zero, worked out
// anew for each of the three lines. From an empty target all three go in at index 0, so the last
// one written stands first.
TEST(Modulausgabe, ObjektzeileAmAnfangEinerModullisteKehrtDieReihenfolgeUm) {
  EXPECT_EQ(Starte({"Objekt: A B"}).Ziel(), (Zeilen{"OBJEKT: A  B", "//   [0/1]  -----  Objekt ----", ""}));
  const auto e = Starte({"x", "Objekt: A B"});
  // With one line present the indexes are 0, 0 and 1: the empty line, the comment before it, then
  // the object between the two.
  EXPECT_EQ(e.Ziel(), (Zeilen{"//   [0/1]  -----  Objekt ----", "OBJEKT: A  B", "", "       x"}));
  EXPECT_EQ(e.zustand.AKT_OBJEKT_WERTBEREICH.POS_ZIEL, 2);
}

// Without the comment line an object block has two lines: the module line is written as 3, the
// empty line and the object go in at 3 and 4, and the module line ends at 5.
TEST(Modulausgabe, OhneKommentareZaehlenDieZielzeilenZwei) {
  Optionen o;
  o.KommentarCheck = false;
  const auto e = Starte({"x", "Modul: K1 a", "Objekt: A B"}, o);
  EXPECT_EQ(e.Ziel(), (Zeilen{"       x", "", "", "OBJEKT: A  B", "MODUL: K1\tA", ""}));
  EXPECT_EQ(e.zustand.AKT_MODUL_WERTBEREICH.POS_ZIEL, 3);  // before the object block moved it
  EXPECT_EQ(e.zustand.AKT_OBJEKT_WERTBEREICH.POS_ZIEL, 4);
  EXPECT_EQ(e.ModulObjekte(), (Zeilen{"", "MODUL: K1\tA", "", "Nr:=   1\tOBJEKT: K1.A \tB"}));
}

TEST(Modulausgabe, TypzeileImModulImObjektUndVorAllem) {
  {
    const auto e = Starte({"Modul: KM1 Licht", "Typ: XY 12"});
    EXPECT_EQ(e.Ziel().back(), "Typ:\tXY\t12");
    EXPECT_EQ(e.zustand.AKT_MODUL_WERTBEREICH.TYP, "Typ:\tXY\t12");
    // The type is appended to the last line of the list, here the empty one after the module line;
    // in the object case below it lands on the object's own line.
    EXPECT_EQ(e.ModulObjekte().back(), "\t\tTyp:\tXY\t12");
    EXPECT_EQ(e.Filter(), (Zeilen{"", " Q-Zeile: <2>\tTyp:\tXY\t12\tMODUL: KM1\tLICHT"}));
  }
  {
    const auto e = Starte({"Objekt: A B", "Typ: Dimmer"});
    // Outside a module block the blank after the colon stays behind the tab; inside one, tabs
    // replace the blanks.
    EXPECT_EQ(e.Ziel().back(), "Typ:\t Dimmer");
    EXPECT_EQ(e.ModulObjekte().back(), "Nr:=   1\tOBJEKT: \tA \tB\t\tTyp:\t Dimmer");
    EXPECT_EQ(e.Filter(), (Zeilen{"", " Q-Zeile: <2>\tTyp:\t Dimmer\t1.\tOBJEKT: \tA \tB"}));
  }
  {
    // Before any module or object line both lists are empty: the missing line is empty text.
    const auto e = Starte({"Typ: X"});
    EXPECT_EQ(e.Ziel(), Zeilen{"Typ:\t X"});
    EXPECT_EQ(e.ModulObjekte(), Zeilen{"\t\tTyp:\t X"});
    EXPECT_EQ(e.Filter(), Zeilen{" Q-Zeile: <1>\tTyp:\t X\t"});
  }
  {
    // Each type line takes the entry before it in front of itself.
    const auto e = Starte({"Modul: K L", "Typ: a", "Typ: b"});
    // The filter entry is rewritten, not added to: the newest type comes first and the older text
    // follows it.
    EXPECT_EQ(e.Filter().back(), " Q-Zeile: <3>\tTyp:\tb\t Q-Zeile: <2>\tTyp:\ta\tMODUL: K\tL");
    EXPECT_EQ(e.ModulObjekte().back(), "\t\tTyp:\ta\t\tTyp:\tb");
  }
}

// The address line uses the interface named last, so it still shows CAN 1; the replacement
// interface then changes it to CAN 2.
TEST(Modulausgabe, AdresszeilenSchreibenModullisteUndModulObjektListe) {
  const auto e = Starte({"Modul: KM1 Licht", "Schnittstelle: CAN 1", "Adresse: 12", "Ersatz-Schnittstelle: CAN 2"});
  // Each address line puts its own prefix before the module line, so the newest stands leftmost,
  // while the address texts collect in source order on the line below.
  EXPECT_EQ(e.ModulObjekte(), (Zeilen{"", "// [1] --------- Modul --------- 1    Q-Zeile: <1> Z-Zeile: {3}",
                                      "Nr :=  1\t: CAN 2\tNr :=  1\t: CAN 1\tNr :=  1\t: CAN 1\tMODUL: KM1\tLICHT",
                                      "\tSchnittstelle:\tCAN\t1\tAdresse:\t12\tErsatz-Schnittstelle:\tCAN\t2"}));
  EXPECT_EQ(e.Module(),
            (Zeilen{"1\t: CAN 1\tMODUL: KM1\tLICHT\t\tCAN\t1\tQ_Zeile: [1]\tZ_Zeile: [3]\tZ_Module_Objekte: [3]",
                    "2\t: CAN 1\tMODUL: KM1\tLICHT\t\t12\tQ_Zeile: [1]\tZ_Zeile: [3]\tZ_Module_Objekte: [3]",
                    "3\t: CAN 2\tMODUL: KM1\tLICHT\t\tCAN\t2\tQ_Zeile: [1]\tZ_Zeile: [3]\tZ_Module_Objekte: [3]"}));
  EXPECT_EQ(Ende(e.Ziel(), 3),
            (Zeilen{"     Schnittstelle:\tCAN\t1", "     Adresse:\t12", "     Ersatz-Schnittstelle:\tCAN\t2"}));
  EXPECT_EQ(e.zustand.MODULADRESSBEZEICHNUNG, "CAN\t2");
}

TEST(Modulausgabe, SchnittstelleWirdHinterDemWortGenommen) {
  struct Fall {
    std::string zeile;
    std::string bezeichnung;
  };
  // The rest after the word is kept with its colon and in upper case, but only ASCII letters
  // change: the two bytes of the umlaut stay lower case. The bare word leaves an empty text.
  const Fall faelle[] = {
      {"Schnittstelle: CAN 1", ": CAN 1"},
      {"Bus-Schnittstelle: Linie 2", ": LINIE 2"},
      {"Schnittstelle", ""},
      {"Schnittstellen\xC3\xA4nderung x", "N\xC3\xA4NDERUNG X"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Starte({"Modul: K a", f.zeile}).zustand.SCHNITTSTELLENBEZEICHNUNG, f.bezeichnung) << f.zeile;
  // Outside a module block nothing is taken.
  EXPECT_EQ(Starte({"Modul: K a", "Objekt: A B", "Schnittstelle: X"}).zustand.SCHNITTSTELLENBEZEICHNUNG, "");
}

TEST(Modulausgabe, ModulzeileSetztFlagsUndBreiteZurueck) {
  // The first three lines set both flags and deepen the indentation; x coming out with a single
  // step of five blanks shows that the module line dropped the WENN level.
  const auto e = Starte({"Makro", "Definitionen", "WENN a", "Modul: K a", "x"});
  EXPECT_FALSE(e.zustand.IM_MAKRO);
  EXPECT_FALSE(e.zustand.IN_DEFINITATION);
  EXPECT_EQ(e.Ziel().back(), "     x");
}

}  // namespace
}  // namespace auswerten::test
