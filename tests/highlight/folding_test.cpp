// Fold levels of printouts and listings: the blocks the run sees, by its keywords.
#include "highlight/folding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auswerten::highlight {
namespace {

// The depth of each line, with "+" for a line that opens a block.
std::vector<std::string> Stufen(const std::vector<std::string>& zeilen, std::string_view vorspann = {}) {
  std::vector<std::string> ergebnis;
  int davor = 0;
  for (const std::string& z : zeilen) {
    const FaltStufe s = FaltStufeVon(z, davor, vorspann);
    ergebnis.push_back(std::to_string(s.ebene) + (s.kopf ? "+" : ""));
    davor = s.naechste;
  }
  return ergebnis;
}

TEST(Faltung, BloeckeDesAusdrucks) {
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    std::vector<std::string> stufen;
  };
  const Fall faelle[] = {
      {"Modul, Objekt, Makro, WENN mit SONST",
       {"Modul: M1 Keller", "Typ: X", "Objekt: A Licht", "Makro: M", "WENN a DANN", "x := 1", "SONST", "y", "ENDEWENN",
        "z", "Objekt: B Licht", "Modul: M2 Flur"},
       {"0+", "1", "1+", "2+", "3+", "5", "4+", "5", "4", "3", "1+", "0+"}},
      {"geschachtelt, ohne SONST",
       {"Makro", "WENN a", "WENN b", "x", "ENDEWENN", "ENDEWENN", "y"},
       {"2+", "3+", "5+", "7", "6", "4", "3"}},
      // As the run reads them: any letter case, a number in front, one blank before the colon.
      {"Schreibweisen",
       {"modul : M1 Keller", "   12 objekt: A Licht", "makro : N", "wenn a dann", "Sonst", "endewenn"},
       {"0+", "1+", "2+", "3+", "4+", "4"}},
      // No block: a statement that only looks like one, and SONST or ENDEWENN outside any WENN.
      {"keine Bloecke",
       {"Modul:A", "Makro X", "ENDEWENN", "SONST", "WENN a := 1", "WENN(a)", "WENNX a", ""},
       {"0", "0", "0", "0", "0", "0", "0", "0"}},
      {"offenes WENN endet am naechsten Objekt",
       {"Objekt: A Licht", "Makro: M", "WENN a", "x", "Objekt: B Licht", "y"},
       {"1+", "2+", "3+", "5", "1+", "2"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Stufen(f.zeilen), f.stufen) << f.name;
}

// In the listing the statements carry the indentation prefix: blanks, or the fill character and
// the separator, which are skipped unless they are letters.
TEST(Faltung, VorspannDerListe) {
  const std::vector<std::string> liste = {"MAKRO: M", "####WENN a", "####|####|x", "####ENDEWENN"};
  EXPECT_EQ(Stufen(liste, "#|"), (std::vector<std::string>{"2+", "3+", "5", "4"}));
  EXPECT_EQ(Stufen(liste), (std::vector<std::string>{"2+", "3", "3", "3"}));
  EXPECT_EQ(Stufen({"MAKRO: M", "EEEEWENN a"}, "E"), (std::vector<std::string>{"2+", "3"}));
}

TEST(Faltung, TiefeGrenzeUndEbenenDerTasten) {
  std::vector<std::string> tief(5000, "WENN a");
  const auto stufen = Stufen(tief);
  EXPECT_EQ(stufen.back(), std::to_string(FALT_GRENZE - 2) + "+");
  EXPECT_EQ(FaltEbeneFuerTiefe(FALT_MODUL), 1);
  EXPECT_EQ(FaltEbeneFuerTiefe(FALT_MAKRO), 3);
  EXPECT_EQ(FaltEbeneFuerTiefe(FALT_WENN), 4);      // WENN
  EXPECT_EQ(FaltEbeneFuerTiefe(FALT_WENN + 1), 4);  // its SONST
  EXPECT_EQ(FaltEbeneFuerTiefe(FALT_WENN + 2), 5);  // a WENN inside
}

}  // namespace
}  // namespace auswerten::highlight
