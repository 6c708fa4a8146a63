// The checks over small printouts: unbalanced WENN / SONST / ENDEWENN, calls of unknown names, names
// twice, lines outside any module or object; the check page's lines and its ZielMemo lines.
#include "engine/checks.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace auswerten::test {
namespace {

// "source line (from 1): finding" for each finding, in the page's order.
Zeilen Befunde(const LaufErgebnis& e) {
  Zeilen z;
  const Pruefung& p = e.ansichten.pruefung;
  for (const Befund& b : p.Befunde()) z.push_back(std::to_string(b.quelle + 1) + ": " + p.Meldung(b));
  return z;
}

Zeilen MitKopf(Zeilen zeilen) {
  zeilen.insert(zeilen.begin(), {"Projektdruck", "LISTE MODULE"});
  return zeilen;
}

TEST(Pruefung, BefundeJeFehlerart) {
  struct Fall {
    const char* name;
    Zeilen quelle;  // a full printout: the list header goes in front (two lines)
    Zeilen befunde;
    bool fehler = true;  // any of them an error
  };
  const Fall faelle[] = {
      {"ausgeglichen",
       {"Modul: M1 Keller", "Objekt: A Licht", "Makro: A_Steuerung", "WENN x DANN", "WENN y DANN", "SONST", "ENDEWENN",
        "SONST", "AUFRUFEN A", "STARTE A_Steuerung 2", "ENDEWENN"},
       {}},
      {"WENN offen bis zum naechsten Objekt",
       {"Objekt: A Licht", "Makro: M", "WENN x DANN", "WENN y DANN", "ENDEWENN", "Objekt: B Licht", "WENN z DANN",
        "ENDEWENN"},
       {"5: Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen"}},
      {"jedes offene WENN am Ende des Ausdrucks",
       {"Objekt: A Licht", "Makro: M", "WENN x DANN", "WENN y DANN"},
       {"5: Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen",
        "6: Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen"}},
      {"das naechste Makro und ein Modul beenden das Makro",
       {"Objekt: A Licht", "Makro: M", "WENN x DANN", "Makro: N", "ENDEWENN", "WENN y DANN", "Modul: M2 Keller"},
       {"5: Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen", "7: Fehler: ENDEWENN ohne offenes WENN",
        "8: Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen"}},
      {"SONST ohne WENN und zweites SONST",
       {"Objekt: A Licht", "Makro: M", "SONST", "WENN x DANN", "SONST", "SONST", "ENDEWENN"},
       {"5: Fehler: SONST ohne offenes WENN", "8: Fehler: zweites SONST im WENN aus Quellzeile 6"}},
      // The open WENN is known only at the macro's end, after the later line's finding.
      {"offenes WENN vor einem spaeteren Befund im Makro",
       {"Objekt: A Licht", "Makro: M", "WENN x DANN", "SONST", "SONST", "Makro: N", "ENDEWENN"},
       {"5: Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen",
        "7: Fehler: zweites SONST im WENN aus Quellzeile 5", "9: Fehler: ENDEWENN ohne offenes WENN"}},
      // Keywords as the run reads them: any letter case; "WENN(" and an assignment are no WENN.
      {"Schluesselwoerter wie der Lauf",
       {"Objekt: A Licht", "Makro: M", "wenn x dann", "Sonst", "endeWenn", "WENN(x)", "WENN a := 1", "ENDEWENN;"},
       {}},
      {"Aufruf eines unbekannten Namens",
       {"Modul: M1 Keller", "Objekt: A Licht", "Makro: A_Steuerung", "AUFRUFEN Szene_Aus", "STARTE Rollo_Ab Flur 1",
        "AUFRUFEN b", "Objekt: B Licht"},
       {"6: Hinweis: Aufruf von \"Szene_Aus\": kein Objekt und kein Makro dieses Namens",
        "7: Hinweis: Aufruf von \"Rollo_Ab\": kein Objekt und kein Makro dieses Namens"},
       false},
      {"Namen doppelt",
       {"Modul: M1 Keller", "Objekt: A Licht", "Objekt: a Decke", "Modul: M1 Flur", "Objekt: B Licht"},
       {"5: Hinweis: Objekt \"A\" kommt doppelt vor, zuerst in Quellzeile 4",
        "6: Hinweis: Modul \"M1\" kommt doppelt vor, zuerst in Quellzeile 3"},
       false},
      {"Zeilen vor dem ersten Modul oder Objekt",
       {"Typ: Schalter", "Makro: M", "Modul: M1 Keller", "Typ: Aktor"},
       {"3: Fehler: Typ-Zeile vor dem ersten Modul oder Objekt, keinem zuzuordnen",
        "4: Fehler: Makro vor dem ersten Modul oder Objekt, keinem zuzuordnen"}},
  };
  for (const Fall& f : faelle) {
    const LaufErgebnis e = Starte(MitKopf(f.quelle));
    EXPECT_EQ(Befunde(e), f.befunde) << f.name;
    EXPECT_EQ(e.ansichten.pruefung.HatFehler(), f.fehler && !f.befunde.empty()) << f.name;
  }
}

// Without a list header the printout may be a part: lines before its first module or object are
// hints too; the pairing of WENN and ENDEWENN stays an error.
TEST(Pruefung, TeilausdruckMachtZeilenOhneBlockZuHinweisen) {
  const Zeilen quelle = {"Typ: Schalter", "Objekt: A Licht", "Objekt: A Decke",
                         "Makro: M",      "AUFRUFEN Fremd",  "ENDEWENN"};
  EXPECT_EQ(Befunde(Starte(quelle)),
            (Zeilen{"1: Hinweis: Typ-Zeile vor dem ersten Modul oder Objekt, keinem zuzuordnen",
                    "3: Hinweis: Objekt \"A\" kommt doppelt vor, zuerst in Quellzeile 2",
                    "5: Hinweis: Aufruf von \"Fremd\": kein Objekt und kein Makro dieses Namens im Teilausdruck",
                    "6: Fehler: ENDEWENN ohne offenes WENN"}));

  const LaufErgebnis nurHinweise = Starte({"Objekt: A Licht", "Makro: M", "AUFRUFEN Fremd"});
  EXPECT_EQ(nurHinweise.ansichten.pruefung.Befunde().size(), 1u);
  EXPECT_FALSE(nurHinweise.ansichten.pruefung.HatFehler());
}

// Each finding names the ZielMemo line of its source line, also when the run later put lines in
// above it (the object block of a module list goes two above the end).
TEST(Pruefung, ZielzeileFolgtEingefuegtenZeilen) {
  for (bool kommentar : {true, false}) {
    Optionen o;
    o.KommentarCheck = kommentar;
    const LaufErgebnis e =
        Starte(MitKopf({"Modul: M1 Keller", "Makro: M", "WENN offen DANN", "Objekt: A Licht", "Makro: N",
                        "ENDEWENN zuviel", "SONST zuviel", "Objekt: A Decke", "AUFRUFEN Fremd", "Objekt: C Licht"}),
               o);
    const Zeilen ziel = e.Ziel();
    const auto& befunde = e.ansichten.pruefung.Befunde();
    const Zeilen erwartet = {"WENN offen DANN", "ENDEWENN zuviel", "SONST zuviel", "DECKE", "AUFRUFEN\tFremd"};
    ASSERT_EQ(befunde.size(), erwartet.size()) << kommentar;
    std::size_t i = 0;
    for (const Befund& b : befunde) {
      ASSERT_LT(b.ziel, static_cast<std::int32_t>(ziel.size()));
      EXPECT_NE(ziel[static_cast<std::size_t>(b.ziel)].find(erwartet[i]), std::string::npos)
          << kommentar << " " << ziel[static_cast<std::size_t>(b.ziel)] << " / " << erwartet[i];
      ++i;
    }
  }
}

TEST(Pruefung, SeiteMitZeilenUndZusammenfassung) {
  const LaufErgebnis e = Starte(MitKopf({"Modul: M1 Keller", "Objekt: A Licht", "Makro: M", "WENN x DANN", "Makro: N",
                                         "ENDEWENN", "SONST", "Makro: O", "SONST"}));
  ZeilenListe seite;
  ZeilenHerkunft herkunft;
  PruefungsZeilen(e.ansichten.pruefung, seite, &herkunft);
  const Zeilen ziel = e.Ziel();
  ASSERT_EQ(herkunft.ziel.size(), 5u);
  const auto z = [&](std::size_t i) {
    const std::string n = std::to_string(herkunft.ziel[i] + 1);
    return " Z-Zeile:= " + std::string(4 - std::min<std::size_t>(4, n.size()), ' ') + n;
  };
  EXPECT_EQ(
      seite.Zeilen(),
      (Zeilen{" Q-Zeile:=    6\t" + z(0) + "\tM1\tA\tFehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen",
              " Q-Zeile:=    8\t" + z(1) + "\tM1\tA\tFehler: ENDEWENN ohne offenes WENN",
              " Q-Zeile:=    9\t" + z(2) + "\tM1\tA\tFehler: SONST ohne offenes WENN",
              " Q-Zeile:=   11\t" + z(3) + "\tM1\tA\tFehler: SONST ohne offenes WENN", "4 Fehler in 3 Makros"}));
  EXPECT_EQ(herkunft.quelle, (std::vector<std::int32_t>{5, 7, 8, 10, KEINE_ZEILE}));
  EXPECT_EQ(ziel[static_cast<std::size_t>(herkunft.ziel[0])], "     WENN x DANN");

  ZeilenListe leer;
  PruefungsZeilen(Starte(MitKopf({"Modul: M1 Keller"})).ansichten.pruefung, leer);
  EXPECT_EQ(leer.Zeilen(), Zeilen{"keine Befunde"});
}

// Errors and hints counted apart; macros only for the findings inside them (a name twice stands
// outside any macro).
TEST(Pruefung, ZusammenfassungZaehltFehlerHinweiseUndMakros) {
  const struct {
    Zeilen quelle;
    const char* zusammenfassung;
  } faelle[] = {
      {{"Objekt: A Licht", "Makro: M", "ENDEWENN"}, "1 Fehler in 1 Makro"},
      {{"Objekt: A Licht", "Objekt: A Decke", "Modul: M1 Keller", "Modul: M1 Flur"}, "2 Hinweise"},
      {{"Objekt: A Licht", "Makro: M", "AUFRUFEN Fremd", "SONST", "Makro: N", "AUFRUFEN X"},
       "1 Fehler und 2 Hinweise in 2 Makros"},
      {{"Objekt: A Licht", "Objekt: A Decke", "Makro: M", "AUFRUFEN Fremd"}, "2 Hinweise, 1 davon in 1 Makro"},
      {{"Typ: T", "Objekt: A Licht", "Objekt: A Decke", "Makro: M", "SONST", "SONST"},
       "3 Fehler und 1 Hinweis, 2 davon in 1 Makro"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Starte(MitKopf(f.quelle)).ansichten.pruefung.Zusammenfassung(), f.zusammenfassung) << f.zusammenfassung;
}

// The run writes the page as a view with its origins; a second run starts afresh.
TEST(Pruefung, JederLaufFuelltDieSeiteNeu) {
  const Zeilen quelle = MitKopf({"Objekt: A Licht", "Makro: M", "ENDEWENN", "AUFRUFEN Fremd"});
  LaufErgebnis e = Starte(quelle);
  ASSERT_EQ(e.ansichten.pruefung.Befunde().size(), 2u);
  ZeilenListe erwartet;
  ZeilenHerkunft herkunft;
  PruefungsZeilen(e.ansichten.pruefung, erwartet, &herkunft);
  const AnsichtInhalt& seite = e.ansichten[Ansicht::PruefungMemo];
  EXPECT_EQ(seite.zeilen.Zeilen(), erwartet.Zeilen());
  EXPECT_EQ(seite.herkunft.quelle, herkunft.quelle);
  EXPECT_EQ(seite.herkunft.ziel, herkunft.ziel);

  UebernehmeBtnClick(ZeilenListe(MitKopf({"Objekt: A Licht"})), {}, e.ansichten, e.zustand);
  EXPECT_TRUE(e.ansichten.pruefung.Befunde().empty());
  EXPECT_EQ(e.ansichten[Ansicht::PruefungMemo].zeilen.Zeilen(), Zeilen{"keine Befunde"});
}

}  // namespace
}  // namespace auswerten::test
