/*
 * Checks how the printout's head lines are recognised and what this leaves in the run state.
 * WelcherListenTyp and WelcheKennung are tested as plain mappings from one line to an enum value.
 * KennungAktivSchalten and UebernehmeKopfDaten also get a LaufZustand, so their tests check the
 * flags left there as well as any result.
 */
#include "engine/header_analysis.h"

#include <gtest/gtest.h>

namespace auswerten {
namespace {

// Case, leading blanks and text after the title do not matter, but the two words must be one blank
// apart: with two blanks the result is OHNE.
TEST(WelcherListenTyp, NurDerZeilenanfangZaehlt) {
  EXPECT_EQ(WelcherListenTyp("LISTE OBJEKTE"), LISTENTYP::LISTE_OBJEKTE);
  EXPECT_EQ(WelcherListenTyp("  liste module vom 12.03.2023"), LISTENTYP::LISTE_MODULE);
  EXPECT_EQ(WelcherListenTyp("LISTE  OBJEKTE"), LISTENTYP::OHNE);
  EXPECT_EQ(WelcherListenTyp("OBJEKTLISTE"), LISTENTYP::OHNE);
  EXPECT_EQ(WelcherListenTyp(""), LISTENTYP::OHNE);
}

// The keyword counts as a prefix after leading blanks or tabs, so "Module" and "MAKROS" match
// without a colon, while "XMODUL" does not.
TEST(WelcheKennung, Tabelle) {
  struct Fall {
    std::string zeile;
    KENNUNGEN kennung;
  };
  const Fall faelle[] = {
      {"Module", KENNUNGEN::MODUL}, {"  objekt: Licht1", KENNUNGEN::OBJEKT}, {"MAKROS", KENNUNGEN::MAKRO},
      {"NOTIZEN:", KENNUNGEN::NIX}, {"RAUM: Flur", KENNUNGEN::NIX},          {"XMODUL", KENNUNGEN::NIX},
      {"", KENNUNGEN::NIX},         {"\tmodul: a b", KENNUNGEN::MODUL},
  };
  for (const auto& f : faelle) EXPECT_EQ(WelcheKennung(f.zeile), f.kennung) << f.zeile;
}

TEST(KennungAktivSchalten, HoechstensEinBereichOffen) {
  // One state runs through all the calls, so each check depends on the flags the previous call
  // left and the order matters.
  LaufZustand z;
  KennungAktivSchalten(KENNUNGEN::MODUL, z);
  EXPECT_TRUE(z.IM_MODUL);
  KennungAktivSchalten(KENNUNGEN::MAKRO, z);
  EXPECT_FALSE(z.IM_MODUL);
  EXPECT_TRUE(z.IM_MAKRO);
  KennungAktivSchalten(KENNUNGEN::NOTIZEN, z);  // leaves the flags alone
  EXPECT_TRUE(z.IM_MAKRO);
  KennungAktivSchalten(KENNUNGEN::OBJEKT, z);
  EXPECT_TRUE(z.IM_OBJEKT);
  EXPECT_FALSE(z.IM_MAKRO);
  // IM_OBJEKT is still set here, so this shows that NIX closes the open section, unlike NOTIZEN.
  KennungAktivSchalten(KENNUNGEN::NIX, z);
  EXPECT_FALSE(z.IM_MODUL || z.IM_OBJEKT || z.IM_MAKRO);
}

TEST(UebernehmeKopfDaten, TitelInDenErstenElfZeilen) {
  struct Fall {
    std::vector<std::string> zeilen;
    std::string caption;
    bool objektliste;
  };
  std::vector<std::string> titelInZeile11(10, "Kopf");
  titelInZeile11.push_back("LISTE OBJEKTE");  // index 10: still found
  std::vector<std::string> titelInZeile12(11, "Kopf");
  titelInZeile12.push_back("LISTE OBJEKTE");  // index 11: too late
  // The module title at index 2 comes before the object title at index 4, and the first one
  // decides.
  std::vector<std::string> zweiTitel = {"Projekt", "", "LISTE MODULE", "", "LISTE OBJEKTE"};
  const Fall faelle[] = {
      {{"LISTE OBJEKTE"}, "[Objekt]", true},
      {{"", "  liste module vom 12.03.2023"}, "[Modul]", false},
      {zweiTitel, "[Modul]", false},
      {titelInZeile11, "[Objekt]", true},
      {titelInZeile12, "[keine Kennung]", false},
      {{"Projekt", "MODUL: A B"}, "[keine Kennung]", false},
      {{}, "[keine Kennung]", false},  // nothing classified at all
      {{"", "  ", "\t"}, "[keine Kennung]", false},
  };
  for (const auto& f : faelle) {
    // Needs a fresh state per case, because a list without a title leaves ISTOPJEKTLISTE as it
    // was.
    LaufZustand z;
    std::int32_t ab = 0;
    EXPECT_EQ(DruckartKennung(UebernehmeKopfDaten(ZeilenListe(f.zeilen), ab, z)), f.caption);
    EXPECT_EQ(z.ISTOPJEKTLISTE, f.objektliste) << f.caption;
    EXPECT_EQ(ab, 0);
  }
}

TEST(UebernehmeKopfDaten, OhneTitelBleibtIstOpjektlisteUnveraendert) {
  LaufZustand z;
  // Preset to true, so that a reset to false would be noticed.
  z.ISTOPJEKTLISTE = true;
  std::int32_t ab = 0;
  EXPECT_EQ(DruckartKennung(UebernehmeKopfDaten(ZeilenListe({"nichts"}), ab, z)), "[keine Kennung]");
  EXPECT_TRUE(z.ISTOPJEKTLISTE);
  ab = 11;  // beyond the range: nothing classified
  EXPECT_EQ(DruckartKennung(UebernehmeKopfDaten(ZeilenListe({"LISTE MODULE"}), ab, z)), "[keine Kennung]");
  EXPECT_EQ(ab, 11);
}

}  // namespace
}  // namespace auswerten
