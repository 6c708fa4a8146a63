/*
 * Checks the reset of the run state, the texts of the list types and the parsing of number
 * options. The reset test fills a state by hand, calls INI_DATEN once and reads back fields that
 * must be cleared as well as fields that must survive. The other tests stand alone, and the two
 * table-driven ones print the text of the failing case.
 */
#include "model/run_state.h"

#include <gtest/gtest.h>

#include "engine/option_number.h"

namespace auswerten {
namespace {

TEST(LaufZustand, IniDatenSetztZurueckUndLaesstDieDauerwerte) {
  LaufZustand z;
  z.MODULNR = 4;
  z.OBJEKTNR = 9;
  z.IM_MODUL = z.IM_OBJEKT = z.IM_MAKRO = z.IN_DEFINITATION = z.ISTOPJEKTLISTE = z.VORZEILEWARLEER = true;
  z.IMBLOCKTEILBEREICH = KENNUNGEN::MAKRO;
  z.OBJEKTBEZEICHNUNG = "o";
  z.TYPBEZEICHNUNG = "t";
  z.SCHNITTSTELLENBEZEICHNUNG = "s";
  z.MODULADRESSBEZEICHNUNG = "m";
  // Both records are filled by position, so adding or moving a field shifts these values. None is
  // empty, zero or false, so a checked field that the reset skips cannot pass by chance.
  z.AKT_MODUL_WERTBEREICH = {"N", "B", "C", "T", "Z", 1, 2, 3, true};
  z.AKT_OBJEKT_WERTBEREICH = {"N", "B", "T", "Z", 1, 2, 3, true};
  z.INI_DATEN();

  EXPECT_EQ(z.MODULNR, 0);
  EXPECT_FALSE(z.IM_MODUL || z.IM_OBJEKT || z.IM_MAKRO || z.IN_DEFINITATION || z.ISTOPJEKTLISTE || z.VORZEILEWARLEER);
  EXPECT_EQ(z.IMBLOCKTEILBEREICH, KENNUNGEN::NIX);
  EXPECT_EQ(z.OBJEKTBEZEICHNUNG, "");
  const akt_Modul_Wertbereich_R leerModul;
  EXPECT_EQ(z.AKT_MODUL_WERTBEREICH.MODUL_NAME, leerModul.MODUL_NAME);
  EXPECT_EQ(z.AKT_MODUL_WERTBEREICH.CCU, "");
  EXPECT_EQ(z.AKT_MODUL_WERTBEREICH.POS_ZIEL, 0);
  EXPECT_FALSE(z.AKT_MODUL_WERTBEREICH.UMLAUTGEF);
  EXPECT_EQ(z.AKT_OBJEKT_WERTBEREICH.OBJEKT_NAME, "");
  EXPECT_EQ(z.AKT_OBJEKT_WERTBEREICH.NR, 0);
  // Untouched by the reset.
  EXPECT_EQ(z.OBJEKTNR, 9);
  EXPECT_EQ(z.TYPBEZEICHNUNG, "t");
  EXPECT_EQ(z.SCHNITTSTELLENBEZEICHNUNG, "s");
  EXPECT_EQ(z.MODULADRESSBEZEICHNUNG, "m");
}

// Fails if the fields or the nested record ever became static or shared between states.
TEST(LaufZustand, ZweiZustaendeTeilenNichts) {
  LaufZustand a, b;
  a.MODULNR = 3;
  a.AKT_MODUL_WERTBEREICH.MODUL_NAME = "A";
  EXPECT_EQ(b.MODULNR, 0);
  EXPECT_EQ(b.AKT_MODUL_WERTBEREICH.MODUL_NAME, "");
}

TEST(LISTENTYP_BEZ, TextJederArtBeiIhremWertPlusEins) {
  const std::pair<LISTENTYP, std::string_view> beschrieben[] = {
      {LISTENTYP::OHNE, "OHNE"},
      {LISTENTYP::LISTE_OBJEKTE, "LISTE OBJEKTE"},
      {LISTENTYP::LISTE_MODULE, "LISTE MODULE"},
  };
  for (const auto& [art, text] : beschrieben) EXPECT_EQ(LISTENTYP_BEZ(static_cast<int>(art) + 1), text) << text;
}

TEST(OptionsZahl, Tabelle) {
  struct Fall {
    std::string text;
    std::optional<std::int32_t> wert;
  };
  // Surrounding blanks and one sign are accepted, but any other leftover rejects the whole text:
  // "5a" gives no value, not 5. Numbers beyond 32 bits are rejected instead of wrapping. The
  // minimum is written as a subtraction because 2147483648 does not fit a 32-bit int literal.
  const Fall faelle[] = {
      {"7", 7},
      {" 12\t", 12},
      {"+5", 5},
      {"-5", -5},
      {"0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"+", std::nullopt},
      {"1 2", std::nullopt},
      {"5a", std::nullopt},
      {"0x10", std::nullopt},
      {"Blank", std::nullopt},
      {"\xD9\xA3", std::nullopt},
  };
  for (const auto& f : faelle) EXPECT_EQ(OptionsZahl(f.text), f.wert) << f.text;
}

}  // namespace
}  // namespace auswerten
