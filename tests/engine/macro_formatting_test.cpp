// Indentation over WENN / SONST / ENDEWENN with fill character and separators, assignments, and the
// label lines of the macro formatting.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace auswerten::test {
namespace {

// After the object line the width is the step: 5.
const Zeilen MAKRO = {"Objekt: A B", "Makro: M", "WENN a DANN", "x",        "wenn b dann", "STARTE Licht",
                      "SONST",       "z",        "ENDEWENN",    "ENDEWENN", "ENDEWENN",    "y"};

TEST(Makroformatierung, EinrueckungMitFuellzeichenUndTrennern) {
  struct Fall {
    std::string fuell;
    bool trenner;
    Zeilen ziel;
  };
  const Fall faelle[] = {
      {"Blank",
       false,
       {"     WENN a DANN", "          x", "          wenn b dann", "               STARTE\tLicht", "          SONST",
        "               z", "          ENDEWENN", "     ENDEWENN", "     ENDEWENN", "     y"}},
      // Named statements always use blanks.
      {"#",
       false,
       {"#####WENN a DANN", "##########x", "##########wenn b dann", "               STARTE\tLicht", "##########SONST",
        "###############z", "##########ENDEWENN", "#####ENDEWENN", "#####ENDEWENN", "#####y"}},
      {"Blank",
       true,
       {"    |WENN a DANN", "    |    |x", "    |    |wenn b dann", "    |    |    |STARTE\tLicht", "    |    |SONST",
        "    |    |    |z", "    |    |ENDEWENN", "    |ENDEWENN", "    |ENDEWENN", "    |y"}},
  };
  for (const auto& f : faelle) {
    Optionen o;
    o.VorgFuellZZ_ED = f.fuell;
    o.EinrueckenChk = f.trenner;
    EXPECT_EQ(Ende(Starte(MAKRO, o).Ziel(), 10), f.ziel) << f.fuell << f.trenner;
  }
}

TEST(Makroformatierung, SonstBeiBreiteDesZuschlagsOhneVorspann) {
  EXPECT_EQ(Starte({"Objekt: A B", "SONST"}).Ziel().back(), "SONST");
  Optionen o;
  o.VorgStartPosEd = "3";
  EXPECT_EQ(Starte({"SONST"}, o).Ziel(), Zeilen{"SONST"});
}

TEST(Makroformatierung, ZuweisungenBekommenZweiBlanks) {
  struct Fall {
    std::string zeile;
    std::string ziel;
  };
  const Fall faelle[] = {
      {"x:=1", "     x  :=1"},
      {"x  :=1", "     x  :=1"},
      // The blank before the colon was dropped in the working text: the blanks go in one early.
      {"WENN A := 1", "     WENN A   := 1"},
      // "X:" before the first blank makes it a label, handled as any other label.
      {"x := 1", "#####x := 1"},
      {":=1", "     :=1"},
  };
  for (const auto& f : faelle) {
    Optionen o;
    o.VorgFuellZZ_ED = "#";
    const auto e = Starte({"Objekt: A B", f.zeile, "y"}, o);
    EXPECT_EQ(Ende(e.Ziel(), 2), (Zeilen{f.ziel, "#####y"})) << f.zeile;  // the width stays
  }
}

TEST(Makroformatierung, BenannteAnweisungen) {
  struct Fall {
    std::string zeile;
    std::string ziel;
  };
  // Fill "#": named statements are written with blanks, unknown ones with the fill character.
  const Fall faelle[] = {
      {"STARTUHR(10)", "     STARTUHR(10)"},
      {"STARTUHR 10", "     STARTUHR 10"},
      {"WARTE 10", "     WARTE 10"},
      {"WARTE(10)", "#####WARTE(10)"},
      {"SCHREIBEDATEI(x)", "     SCHREIBEDATEI(x)"},
      {"AUFRUFEN A B", "     AUFRUFEN\tA\tB"},
      {"MAKRO x", "     MAKRO x"},
      {"WENN(a)", "#####WENN(a)"},
      {"ENDEWENN;", "#####ENDEWENN;"},
  };
  for (const auto& f : faelle) {
    Optionen o;
    o.VorgFuellZZ_ED = "#";
    EXPECT_EQ(Starte({"Objekt: A B", f.zeile}, o).Ziel().back(), f.ziel) << f.zeile;
  }
}

TEST(Makroformatierung, LabelzeilenUndIhreKommentare) {
  struct Fall {
    Zeilen quelle;
    bool kommentare;
    Zeilen ende;
  };
  const Fall faelle[] = {
      {{"Objekt: A B", "Notizen: n"}, true, {"", "// --------Notizen--------", "Notizen: n"}},
      {{"Objekt: A B", "Raum: r"}, true, {"", "// -------Raum---------", "Raum: r"}},
      {{"Objekt: A B", "Raum: r"}, false, {"", "Raum: r"}},
      // Inside a module block without the empty line and the comment.
      {{"Modul: K a", "Notizen: n"}, true, {"MODUL: K\tA", "", "Notizen: n"}},
      {{"Objekt: A B", "Makro: m"}, true, {"", "// --------Makro--------", "Makro: m"}},
      {{"Objekt: A B", "Makro: m"}, false, {"", "Makro: m"}},
  };
  for (const auto& f : faelle) {
    Optionen o;
    o.KommentarCheck = f.kommentare;
    EXPECT_EQ(Ende(Starte(f.quelle, o).Ziel(), f.ende.size()), f.ende) << f.quelle.back();
  }
}

TEST(Makroformatierung, ProjektzeileNieMitTrenner) {
  Optionen o;
  o.EinrueckenChk = true;
  o.VorgZuschlagZZ_ED = "6";
  EXPECT_EQ(Starte({"Projekt: p"}, o).Ziel(), Zeilen{"      Projekt: p"});
}

TEST(Makroformatierung, ZuschlagNullMitTrennernSchreibtNurFuellzeichen) {
  Optionen o;
  o.EinrueckenChk = true;
  o.VorgZuschlagZZ_ED = "0";
  o.VorgStartPosEd = "3";
  EXPECT_EQ(Starte({"WENN a", "x"}, o).Ziel(), (Zeilen{"   WENN a", "   x"}));
}

TEST(Makroformatierung, FlagsNachDenLabelzeilen) {
  struct Fall {
    std::string zeile;
    bool imMakro;
    bool inDefinition;
  };
  // Each line follows a macro line. Inside a macro a "Verbunden mit Anschluss " phrase becomes a
  // comment label, so the label is typed here.
  const Fall faelle[] = {
      {"Darstellung in Ansicht: x", false, false},
      {"VERBUNDEN_MIT_ANSCHLUSS: x", false, false},
      {"Notizen: x", false, false},
      {"Raum: x", false, false},
      {"Projekt: x", false, false},
      {"AUSFUEHRUNG: x", true, false},
      {"Anderes: x", true, false},
      {"WENN x", true, false},
      {"Definitionen", false, true},
  };
  for (const auto& f : faelle) {
    const auto e = Starte({"Makro", f.zeile});
    EXPECT_EQ(e.zustand.IM_MAKRO, f.imMakro) << f.zeile;
    EXPECT_EQ(e.zustand.IN_DEFINITATION, f.inDefinition) << f.zeile;
  }
  const auto e = Starte({"Definitionen", "Anderes: x", "WENN x"});
  EXPECT_TRUE(e.zustand.IN_DEFINITATION);
}

}  // namespace
}  // namespace auswerten::test
