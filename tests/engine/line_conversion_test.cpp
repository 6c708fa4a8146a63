/*
 * Checks the rewriting of module and object lines into upper-case, tab-separated target lines.
 * Each conversion also stores the name and designation in the LaufZustand. The long object form
 * reads the module name from there, so a module line has to be converted before the objects that
 * belong to it.
 */
#include "engine/line_conversion.h"

#include <gtest/gtest.h>

namespace auswerten {
namespace {

// Only the separator right after the name becomes a tab; in "MODUL: KM1  Flur" the second blank
// stays at the front of the designation. Upper-casing changes ASCII letters only, so the two-byte
// umlaut in the K\xC3\xBC cases is expected back unchanged.
TEST(WandelnModul, Beispiele) {
  struct Fall {
    std::string zeile, ergebnis, name, bezeichnung;
  };
  const Fall faelle[] = {
      {"MODUL: Km1 Licht Flur", "MODUL: KM1\tLICHT FLUR", "KM1", "LICHT FLUR"},
      {"Modul : X1 Flur", "MODUL: X1\tFLUR", "X1", "FLUR"},  // colon after the separator
      {"MODUL: KM1  Flur", "MODUL: KM1\t FLUR", "KM1", " FLUR"},
      {"MODUL: K\xC3\xBC"
       "1 K\xC3\xBC"
       "che",
       "MODUL: K\xC3\xBC"
       "1\tK\xC3\xBC"
       "CHE",
       "K\xC3\xBC"
       "1",
       "K\xC3\xBC"
       "CHE"},
      // No designation: the name is what follows the first separator, the designation is empty.
      {"MODUL: KM1", "MODUL: KM1\t", "KM1", ""},
      {"MODUL:KM1 Flur", "MODUL: FLUR\t", "FLUR", ""},
  };
  for (const auto& f : faelle) {
    LaufZustand z;
    EXPECT_EQ(WandelnModul(f.zeile, ' ', '\t', z), f.ergebnis) << f.zeile;
    EXPECT_EQ(z.AKT_MODUL_WERTBEREICH.MODUL_NAME, f.name) << f.zeile;
    EXPECT_EQ(z.AKT_MODUL_WERTBEREICH.MODUL_BEZEICHNUNG, f.bezeichnung) << f.zeile;
  }
}

TEST(WandelnModul, LeerOderOhneSchluesselwortGibtLeerenTextUndLaesstDenSatz) {
  LaufZustand z;
  // A marker that shows whether a rejected line overwrites the stored record.
  z.AKT_MODUL_WERTBEREICH.MODUL_NAME = "ALT";
  EXPECT_EQ(WandelnModul("", ' ', '\t', z), "");
  EXPECT_EQ(WandelnModul("OBJEKT: A B", ' ', '\t', z), "");
  EXPECT_EQ(z.AKT_MODUL_WERTBEREICH.MODUL_NAME, "ALT");
}

TEST(WandelnModul, ObjektNachModulOhneBezeichnungGehoertZumNeuenModul) {
  LaufZustand z;
  WandelnModul("MODUL: ALT Flur", ' ', '\t', z);
  // Without a designation the name must still be stored, otherwise the object below would come out
  // as ALT.L1.
  WandelnModul("MODUL: NEU", ' ', '\t', z);
  EXPECT_EQ(WandelnObjektTyp("OBJEKT: L1 Decke", ' ', '\t', true, z), "OBJEKT: NEU.L1 \tDECKE");
}

// The long form needs both the flag and a stored module name; with an empty name the short form
// results. A name followed by a designation keeps its separator, "LICHT1 ", so a blank stands
// before the tab. In "OBJEKT : X Y" the first separator precedes the colon, which makes ": " the
// name and "X Y" the designation.
TEST(WandelnObjektTyp, KurzeUndLangeForm) {
  struct Fall {
    std::string zeile;
    bool lang;
    std::string modul, ergebnis, name, bezeichnung;
  };
  const Fall faelle[] = {
      {"OBJEKT: Licht1 Ausgang Decke", true, "KM1", "OBJEKT: KM1.LICHT1 \tAUSGANG DECKE", "LICHT1 ", "AUSGANG DECKE"},
      {"OBJEKT: Licht1 Ausgang Decke", false, "KM1", "OBJEKT: \tLICHT1 \tAUSGANG DECKE", "LICHT1 ", "AUSGANG DECKE"},
      {"OBJEKT: Licht1 Ausgang Decke", true, "", "OBJEKT: \tLICHT1 \tAUSGANG DECKE", "LICHT1 ", "AUSGANG DECKE"},
      {"OBJEKT : X Y", false, "", "OBJEKT \t: \tX Y", ": ", "X Y"},
      // No designation: the name is the rest, the designation empty.
      {"OBJEKT: Licht1", false, "KM1", "OBJEKT: \tLICHT1\t", "LICHT1", ""},
      {"OBJEKT: Licht1", true, "KM1", "OBJEKT: KM1.LICHT1\t", "LICHT1", ""},
  };
  for (const auto& f : faelle) {
    LaufZustand z;
    // Set directly in place of a preceding WandelnModul call, so the case depends on the object
    // conversion alone.
    z.AKT_MODUL_WERTBEREICH.MODUL_NAME = f.modul;
    EXPECT_EQ(WandelnObjektTyp(f.zeile, ' ', '\t', f.lang, z), f.ergebnis) << f.zeile;
    EXPECT_EQ(z.AKT_OBJEKT_WERTBEREICH.OBJEKT_NAME, f.name) << f.zeile;
    EXPECT_EQ(z.AKT_OBJEKT_WERTBEREICH.OBJEKT_BEZEICHNUNG, f.bezeichnung) << f.zeile;
  }
}

TEST(WandelnObjektTyp, LeerOderOhneSchluesselwort) {
  LaufZustand z;
  EXPECT_EQ(WandelnObjektTyp("", ' ', '\t', true, z), "");
  // A complete module line, so only the keyword can be the reason for the empty result.
  EXPECT_EQ(WandelnObjektTyp("MODUL: A B", ' ', '\t', true, z), "");
}

}  // namespace
}  // namespace auswerten
