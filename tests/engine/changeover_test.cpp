// The change-over page: new names, both kinds of clash, the uses of a name, designations.
#include "engine/changeover.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace auswerten::test {
namespace {

TEST(Umstellung, NeuerNameJeFall) {
  struct Fall {
    const char* alt;
    const char* neu;
  };
  const Fall faelle[] = {
      {"Licht_Küche", "Licht_Kueche"},
      {"Äpfel_Öl_Übung", "Aepfel_Oel_Uebung"},  // a small letter after: only the first capital
      {"KÜ1", "KUE1"},                          // no letter after, a capital before
      {"ÜBUNG", "UEBUNG"},                      // a capital after
      {"KÜche", "KUeche"},                      // a small letter after wins over the capital before
      {"aÜ", "aUe"},                            // no letter after, a small one before
      {"Ü", "Ue"},                              // alone
      {"ÄÖÜ", "AEOEUE"},                        // capital umlauts count as capitals on both sides
      {"Straße", "Strasse"},
      {"STRAßE", "STRASSE"},
      {"MAß", "MASS"},
      {"Maß", "Mass"},
      {"ß", "ss"},
      {"GRÖßE", "GROESSE"},  // ß has no case: the letter past it decides
      {"Größe", "Groesse"},
      {"Café_Licht", "Café_Licht"},  // other letters stay
      {"", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(NeuerName(f.alt), f.neu) << f.alt;
}

TEST(Umstellung, UmlautErkannt) {
  EXPECT_FALSE(HatUmlaut({}));  // an object line without designation gives one with no bytes
  EXPECT_TRUE(HatUmlaut("Tür"));
  EXPECT_TRUE(HatUmlaut("Maß"));
  EXPECT_FALSE(HatUmlaut("Café"));  // another letter of the same first byte
  EXPECT_FALSE(HatUmlaut("Kaputt\xC3"));
}

const Zeilen AUSDRUCK = {
    "Projektdruck",
    "LISTE MODULE",
    "Modul: KÜ1 Küche",                          // 3
    "Objekt: Licht_Küche Decke",                 // 4
    "Makro: Licht_Küche_Steuerung",              // 5: in a longer name
    "WENN Licht_Küche = EIN DANN",               // 6
    "SPRACHAUSGABE \"Licht_Küche ist an\"",      // 7: in a string
    "  EINSCHALTEN KÜ1.A1 Licht_Küchenzeile  ",  // 8
    "ENDEWENN",                                  // 9
    "AUFRUFEN Licht_Küche",                      // 10: at the end of the line
    "Objekt: Licht_Kueche Wand",                 // 11: the new name, after the old one
    "Objekt: Tür Eingang",                       // 12
    "Objekt: TÜR Keller",                        // 13: another old name, the same new one
    "Objekt: Rollo Süd",                         // 14: an umlaut in the designation only
};

TEST(Umstellung, AbschnitteMitKonfliktenUndVerwendungen) {
  struct Fall {
    const char* name;
    bool mitBezeichnung;
    Zeilen seite;
  };
  const Fall faelle[] = {
      {"nur Namen",
       false,
       {"Modul \"KÜ1\" -> \"KUE1\"", "  Quellzeile 8: EINSCHALTEN KÜ1.A1 Licht_Küchenzeile",
        "Objekt \"Licht_Küche\" -> \"Licht_Kueche\"", "  Fehler: \"Licht_Kueche\" gibt es schon (Quellzeile 11)",
        "  Quellzeile 6: WENN Licht_Küche = EIN DANN", "  Quellzeile 10: AUFRUFEN Licht_Küche",
        "Objekt \"Tür\" -> \"Tuer\"", "  Fehler: \"Tuer\" entsteht auch aus \"TÜR\" (Quellzeile 13)",
        "Objekt \"TÜR\" -> \"TUER\"", "  Fehler: \"TUER\" entsteht auch aus \"Tür\" (Quellzeile 12)",
        "4 Namen, 3 Konflikte, 3 Zeilen zu ändern"}},
      {"mit Bezeichnungen",
       true,
       {"Modul \"KÜ1\" -> \"KUE1\"", "  Bezeichnung \"Küche\" -> \"Kueche\"",
        "  Quellzeile 8: EINSCHALTEN KÜ1.A1 Licht_Küchenzeile", "Objekt \"Licht_Küche\" -> \"Licht_Kueche\"",
        "  Fehler: \"Licht_Kueche\" gibt es schon (Quellzeile 11)", "  Quellzeile 6: WENN Licht_Küche = EIN DANN",
        "  Quellzeile 10: AUFRUFEN Licht_Küche", "Objekt \"Tür\" -> \"Tuer\"",
        "  Fehler: \"Tuer\" entsteht auch aus \"TÜR\" (Quellzeile 13)", "Objekt \"TÜR\" -> \"TUER\"",
        "  Fehler: \"TUER\" entsteht auch aus \"Tür\" (Quellzeile 12)", "Objekt \"Rollo\" -> \"Rollo\"",
        "  Bezeichnung \"Süd\" -> \"Sued\"", "4 Namen, 2 Bezeichnungen, 3 Konflikte, 3 Zeilen zu ändern"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Optionen optionen;
    optionen.PruefenNameUndBezeichnungChk = f.mitBezeichnung;
    const LaufErgebnis e = Starte(AUSDRUCK, optionen);
    EXPECT_EQ(e.ansichten[Ansicht::UmstellungMemo].zeilen.Zeilen(), f.seite);
  }
}

// Each line leads to the line it names: a section to its module or object, a clash to the other
// name, a use to itself; the summary nowhere.
TEST(Umstellung, HerkunftJeZeile) {
  const LaufErgebnis e = Starte(AUSDRUCK);
  const AnsichtInhalt& seite = e.ansichten[Ansicht::UmstellungMemo];
  EXPECT_EQ(seite.herkunft.quelle, (std::vector<std::int32_t>{2, 7, 3, 10, 5, 9, 11, 12, 12, 11, KEINE_ZEILE}));
  ASSERT_EQ(seite.herkunft.ziel.size(), seite.herkunft.quelle.size());
  const auto& ziel = e.ansichten[Ansicht::ZielMemo].herkunft.quelle;
  const std::int32_t z = seite.herkunft.ziel[4];  // the use in source line 6
  ASSERT_GE(z, 0);
  EXPECT_EQ(ziel[static_cast<std::size_t>(z)], 5);
}

// A name twice is one section each; neither clashes with the other, and neither definition line
// is a use.
TEST(Umstellung, DoppelterNameOhneEigenenKonflikt) {
  const LaufErgebnis e =
      Starte({"Projektdruck", "LISTE MODULE", "Objekt: Tür A", "Objekt: TüR B", "AUFRUFEN tür", "WENN TÜR DANN"});
  EXPECT_EQ(e.ansichten[Ansicht::UmstellungMemo].zeilen.Zeilen(),
            (Zeilen{"Objekt \"Tür\" -> \"Tuer\"", "  Quellzeile 5: AUFRUFEN tür", "Objekt \"TüR\" -> \"TueR\"",
                    "  Quellzeile 5: AUFRUFEN tür", "2 Namen, 0 Konflikte, 1 Zeile zu ändern"}));
}

// Many names, as a printout has them: the clashes, the uses far from their definition and a
// definition line that uses another name are found as with a few.
TEST(Umstellung, VieleNamen) {
  Zeilen ausdruck = {"Projektdruck", "LISTE MODULE"};
  for (int i = 0; i < 2000; ++i) ausdruck.push_back("Objekt: T\xC3\xBCr" + std::to_string(i) + " Eingang");
  ausdruck.insert(ausdruck.end(), {"Objekt: Fenster_Süd Tür7",  // 2003: uses Tür7
                                   "Objekt: TÜR1999 Keller",    // 2004: the new name of Tür1999
                                   "Objekt: Tuer5 Wand",        // 2005
                                   "AUFRUFEN Tür3"});           // 2006
  const Zeilen seite = Starte(ausdruck).ansichten[Ansicht::UmstellungMemo].zeilen.Zeilen();
  const auto folgt = [&](const std::string& a, const std::string& b) {
    const auto p = std::find(seite.begin(), seite.end(), a);
    return p != seite.end() && p + 1 != seite.end() && p[1] == b;
  };
  EXPECT_TRUE(folgt("Objekt \"Tür3\" -> \"Tuer3\"", "  Quellzeile 2006: AUFRUFEN Tür3"));
  EXPECT_TRUE(folgt("  Quellzeile 2006: AUFRUFEN Tür3", "Objekt \"Tür4\" -> \"Tuer4\""));
  EXPECT_TRUE(folgt("Objekt \"Tür5\" -> \"Tuer5\"", "  Fehler: \"Tuer5\" gibt es schon (Quellzeile 2005)"));
  EXPECT_TRUE(folgt("Objekt \"Tür7\" -> \"Tuer7\"", "  Quellzeile 2003: Objekt: Fenster_Süd Tür7"));
  EXPECT_TRUE(folgt("Objekt \"Tür1999\" -> \"Tuer1999\"",
                    "  Fehler: \"Tuer1999\" entsteht auch aus \"TÜR1999\" (Quellzeile 2004)"));
  EXPECT_TRUE(folgt("Objekt \"Fenster_Süd\" -> \"Fenster_Sued\"", "Objekt \"TÜR1999\" -> \"TUER1999\""));
  EXPECT_TRUE(folgt("Objekt \"TÜR1999\" -> \"TUER1999\"",
                    "  Fehler: \"TUER1999\" entsteht auch aus \"Tür1999\" (Quellzeile 2002)"));
  ASSERT_FALSE(seite.empty());
  EXPECT_EQ(seite.back(), "2002 Namen, 3 Konflikte, 2 Zeilen zu ändern");
}

// The words are collected and matched on a thread beside the run, or by the page itself when the
// run gives it no source beforehand: both give the same page, uses before their definition, in
// strings, on the defining line and far into a long line included.
TEST(Umstellung, MitUndOhneThreadGleich) {
  Zeilen ausdruck = {"Projektdruck", "LISTE MODULE", "AUFRUFEN Tür0 \"Tür1\" Tür1"};
  for (int i = 0; i < 3000; ++i) {
    const std::string n = std::to_string(i);
    ausdruck.insert(ausdruck.end(), {"Objekt: T\xC3\xBCr" + n + " Eingang", "Modul: K\xC3\x9C" + n + " Tür" + n,
                                     "WENN Tür" + n + " = EIN DANN Größe := \"Tür" + n + "\" + Tür" + n,
                                     "  Ausführung Tür" + std::to_string(i + 1)});
  }
  ausdruck.push_back(std::string(70000, 'x') + " Tür2999 \"" + std::string(10, '"') + " KÜ5");
  ZeilenListe quelle(ausdruck);
  Umstellung mit(true), ohne(true);
  mit.Beginnen(quelle);
  for (std::int32_t z = 0; z < quelle.Count(); ++z) {
    const std::string_view zeile = quelle.Get(z);
    if (zeile.starts_with("Objekt: ")) {
      mit.Objekt(z, zeile);
      ohne.Objekt(z, zeile);
    } else if (zeile.starts_with("Modul: ")) {
      mit.Modul(z, zeile);
      ohne.Modul(z, zeile);
    }
  }
  ZeilenListe a, b;
  ZeilenHerkunft ha, hb;
  ASSERT_TRUE(mit.Zeilen(quelle, a, &ha));
  ASSERT_TRUE(ohne.Zeilen(quelle, b, &hb));
  EXPECT_EQ(a.Zeilen(), b.Zeilen());
  EXPECT_EQ(ha.quelle, hb.quelle);
  const Zeilen seite = a.Zeilen();
  ASSERT_GE(seite.size(), 4U);
  EXPECT_EQ(seite[0], "Objekt \"Tür0\" -> \"Tuer0\"");
  EXPECT_EQ(seite[1], "  Quellzeile 3: AUFRUFEN Tür0 \"Tür1\" Tür1");
  // The long line uses Tür2999 far into it; its KÜ5 stands in a string.
  EXPECT_EQ(std::count_if(seite.begin(), seite.end(),
                          [](const std::string& z) { return z.starts_with("  Quellzeile 12004: xxx"); }),
            1);
  EXPECT_EQ(seite.back(), "6000 Namen, 3000 Bezeichnungen, 0 Konflikte, 9001 Zeilen zu ändern");
}

// A page that is never asked for stops its thread and waits for it, however far it has come.
TEST(Umstellung, OhneSeiteHaeltDenThreadAn) {
  Zeilen ausdruck = {"Projektdruck", "LISTE MODULE"};
  for (int i = 0; i < 200000; ++i) ausdruck.push_back("WENN Tür" + std::to_string(i) + " = EIN DANN");
  const ZeilenListe quelle(ausdruck);
  for (int i = 0; i < 20; ++i) {
    Umstellung u(false);
    u.Beginnen(quelle);
    if (i % 2 == 1) u.Objekt(2, "Objekt: Tür1 Eingang");
  }
  // And a run stopped before its end leaves the page unfinished.
  Umstellung u(false);
  u.Beginnen(quelle);
  u.Objekt(2, "Objekt: Tür1 Eingang");
  ZeilenListe seite;
  (void)u.Zeilen(quelle, seite, nullptr, [] { return false; });
  SUCCEED();
}

}  // namespace
}  // namespace auswerten::test
