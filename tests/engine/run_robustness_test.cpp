// Odd input never crashes or hangs the run.
#include <gtest/gtest.h>

#include <limits>

#include "input/input_text.h"
#include "run_fixture.h"
#include "text/string_utils.h"

namespace auswerten::test {
namespace {

LaufErgebnis StarteText(const std::string& roh, const Optionen& o = {}) {
  ZeilenListe quelle;
  quelle.SetzeText(EingabeTextNachUtf8(roh));
  LaufErgebnis e;
  e.vollstaendig = UebernehmeBtnClick(quelle, o, e.ansichten, e.zustand);
  return e;
}

TEST(Robustheit, SchlechteEingaben) {
  const std::string nul("Modul: K\0 a\nObjekt: \0\0 b\nWENN \0\n", 26);
  const std::string ungueltig = "Modul: K\xC3 \xFF\xFE a\nObjekt: \xE2\x82 b\n\xC3\n\xF0\x9F\x98\nSchnittstelle: \xC3";
  const std::string nurCr = "LISTE MODULE\rModul: K a\rSchnittstelle: X\rObjekt: A B\rWENN a\r";
  const std::string riesig = "Modul: K " + std::string(10 * 1024 * 1024, 'x') + " y";
  for (const std::string* roh : {&nul, &ungueltig, &nurCr, &riesig}) {
    const auto e = StarteText(*roh);
    EXPECT_TRUE(e.vollstaendig);
    EXPECT_FALSE(e.Ziel().empty());
  }
  EXPECT_EQ(StarteText(nurCr).ansichten.druckart, Druckart::Modul);
  EXPECT_TRUE(StarteText("").Ziel().empty());
}

TEST(Robustheit, HunderttausendWennOhneEndewenn) {
  std::string roh = "Objekt: A B\n";
  for (int i = 0; i < 100000; ++i) roh += "WENN a\n";
  // An empty separator at every position keeps the prefixes empty while the width grows on, so
  // the test needs no gigabyte of prefixes; the widest prefix is shown below with fewer lines.
  Optionen o;
  o.EinrueckenChk = true;
  o.FeldtrennerED = "";
  o.VorgZuschlagZZ_ED = "1";
  const auto e = StarteText(roh, o);
  EXPECT_EQ(e.Ziel().size(), 100003u);
  EXPECT_EQ(e.Ziel().back(), "WENN a");

  const auto breit = StarteText(roh.substr(0, 12 + 7 * 2000));
  EXPECT_EQ(breit.Ziel().back(), std::string(VORSPANN_MAX_BREITE, ' ') + "WENN a");
}

TEST(Robustheit, BreiteBleibtInZweiunddreissigBit) {
  Optionen o;
  o.VorgStartPosEd = std::to_string(std::numeric_limits<std::int32_t>::max());
  o.VorgZuschlagZZ_ED = std::to_string(std::numeric_limits<std::int32_t>::max());
  o.VorgFuellZZ_ED = "#";
  const auto e = Starte({"WENN a", "WENN b", "SONST", "ENDEWENN", "ENDEWENN", "ENDEWENN"}, o);
  EXPECT_EQ(e.Ziel()[1], std::string(VORSPANN_MAX_BREITE, '#') + "WENN b");
  EXPECT_EQ(e.Ziel()[2], "SONST");  // max - max

  o.VorgStartPosEd = std::to_string(std::numeric_limits<std::int32_t>::min());
  o.VorgZuschlagZZ_ED = std::to_string(std::numeric_limits<std::int32_t>::min());
  const auto n = Starte({"WENN a", "SONST", "ENDEWENN", "Projekt: x"}, o);
  EXPECT_EQ(n.Ziel(), (Zeilen{"WENN a", "SONST", "ENDEWENN", "Projekt: x"}));
}

TEST(Robustheit, LangeFolgenVonAdressUndTypzeilenBleibenLinear) {
  // Each of these lines puts text in front of an earlier line; done naively the run would copy
  // a line of megabytes for every line.
  std::string roh = "Modul: K a\n";
  for (int i = 0; i < 50000; ++i) roh += "Adresse: 1\nTyp: t\n";
  const auto e = StarteText(roh);
  EXPECT_EQ(e.Module().size(), 50000u);
  const std::string erste = e.ModulObjekte()[2];
  EXPECT_EQ(erste.substr(erste.size() - 20), "Nr :=  1\t\tMODUL: K\tA");
  EXPECT_EQ(e.Filter().back().substr(0, 23), " Q-Zeile: <100001>\tTyp:");
}

}  // namespace
}  // namespace auswerten::test
