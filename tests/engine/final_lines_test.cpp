// The lines of a view the run calls final at a progress call: written out and given away there,
// they make the same text as the view after the whole run; a change to one of them is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/formatting_run.h"
#include "engine/run_view.h"
#include "engine/views.h"
#include "input/input_file.h"

namespace auswerten::test {
namespace {

// Paths are taken relative to the source folder. The helper returns a value, so a failed read can
// only be noted with EXPECT (ASSERT needs a void function); the list is returned as it then stands
// and the caller goes on.
ZeilenListe Ausdruck(const std::string& datei) {
  ZeilenListe zeilen;
  const Ergebnis gelesen = EingabeDateiLesen((std::filesystem::path(AUSWERTEN_QUELLORDNER) / datei).string(), zeilen);
  EXPECT_TRUE(gelesen.Ok()) << gelesen.Grund();
  return zeilen;
}

// Macros nested deeper than the indentation's start, a few times over.
ZeilenListe TiefeMakros() {
  ZeilenListe zeilen({"LISTE MODULE", "Modul: M1 Licht", "Typ: Dimmer", "Adresse: 4711"});
  for (int m = 0; m < 3; ++m) {
    zeilen.Append("Objekt: K" + std::to_string(m) + " Licht");
    zeilen.Append("Makro: Tief" + std::to_string(m));
    for (int t = 0; t < 40; ++t) zeilen.Append("WENN Stufe" + std::to_string(t) + " = EIN DANN");
    zeilen.Append("  Zaehler := Zaehler + 1");
    // Starts with SONST at t = 0 and alternates, so the 40 lines hold 20 ENDEWENN against 40 WENN:
    // each macro ends with blocks still open, and the next object line follows at that depth.
    for (int t = 0; t < 40; ++t) zeilen.Append(t % 2 ? "ENDEWENN" : "SONST");
  }
  return zeilen;
}

// Where two texts part: the first line that differs, for a readable failure.
std::string ErsteAbweichung(const std::string& ist, const std::string& soll) {
  const std::vector<std::string> a = TextZuZeilen(ist);
  const std::vector<std::string> b = TextZuZeilen(soll);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // Copies i, so it has to be defined after the loop has found the place.
  const auto zeile = [i](const std::vector<std::string>& z) { return i < z.size() ? "\"" + z[i] + "\"" : "(none)"; };
  return "line " + std::to_string(i + 1) + ": " + zeile(a) + " instead of " + zeile(b);
}

struct OptionenFall {
  const char* name;
  Optionen optionen;
};

std::vector<OptionenFall> Optionssaetze() {
  Optionen alles;
  alles.EinrueckenChk = true;
  alles.VorgFuellZZ_ED = "#";
  alles.ZuweisungenChk = true;
  alles.WarteChk = true;
  alles.StartUhrChk = true;
  alles.Ausfuehrenbei = true;
  alles.WennEndewenn = true;
  alles.DefinitationenCheck = true;
  alles.PruefenNameUndBezeichnungChk = true;
  Optionen wenig;
  wenig.KommentarCheck = false;
  wenig.ModulObjektTypAusgabeChk = false;
  wenig.VerbundenmitAnschluss = false;
  wenig.DarstellunginAnsicht = false;
  wenig.ModulObjektName_Lang_Chk = false;
  // Moved in, not copied from a literal: that copy makes GCC 12 at -O3 warn of overlapping bytes
  // that cannot overlap (-Wrestrict).
  wenig.VorgStartPosEd = std::string(1, '2');
  wenig.VorgZuschlagZZ_ED = std::string(1, '1');
  // The empty braces are the default options, so each source runs with the defaults, with much
  // switched on and with much switched off.
  return {{"Vorgabe", {}}, {"alles", alles}, {"wenig", wenig}};
}

TEST(FertigeZeilen, JedeZeileAbgegebenSobaldFertigGleichDemGanzenLauf) {
  const std::pair<const char*, ZeilenListe> ausdrucke[] = {
      {"modulliste", Ausdruck("examples/modulliste.txt")},
      {"objektliste", Ausdruck("examples/objektliste.txt")},
      {"gui_probe", Ausdruck("tests/fixtures/gui_probe.txt")},
      {"tiefe Makros", TiefeMakros()},
  };
  for (const auto& [name, quelle] : ausdrucke)
    for (const auto& fall : Optionssaetze()) {
      SCOPED_TRACE(std::string(name) + ", " + fall.name);
      Ansichten ganz;
      Ansichten stueckweise;
      // Both runs must start alike. The line put into VerweiseAusMemo survives the start of a run,
      // so that view begins with text the run did not write.
      for (Ansichten* a : {&ganz, &stueckweise}) {
        a->herkunftAufzeichnen = false;
        (*a)[Ansicht::VerweiseAusMemo].zeilen.Append("aus einem Lauf davor");
      }
      LaufZustand z1, z2;
      UebernehmeBtnClick(quelle, fall.optionen, ganz, z1);

      // Indexed by the value of the view and created anew for each case, so nothing written
      // carries over to the next option set.
      std::string geschrieben[ANZAHL_LAUF_ANSICHTEN];
      std::int32_t meldungen = 0;
      UebernehmeBtnClick(quelle, fall.optionen, stueckweise, z2, [&](std::int32_t, std::int32_t) {
        ++meldungen;
        for (const AnsichtZeile& zeile : LaufAnsichten()) {
          ZeilenListe& zeilen = stueckweise[zeile.ansicht].zeilen;
          // The limit is an index into the whole list, lines already given away included. The text
          // has to be fetched before AnfangAbgeben, since lines given away read as empty; an
          // unchanged limit at the next call adds nothing.
          const std::int32_t bis = FertigeZeilen(stueckweise, zeile.ansicht);
          geschrieben[static_cast<std::size_t>(zeile.ansicht)] += zeilen.DatenBis(bis);
          zeilen.AnfangAbgeben(bis);
        }
        return true;
      });
      // The first call comes before its line is processed, so only a later one can give away lines
      // made by this run.
      ASSERT_GT(meldungen, 1);

      for (const AnsichtZeile& zeile : LaufAnsichten()) {
        const ZeilenListe& rest = stueckweise[zeile.ansicht].zeilen;
        // Daten() holds only the lines still kept, so the written pieces plus this rest must make
        // the full text.
        const std::string ist = geschrieben[static_cast<std::size_t>(zeile.ansicht)] + std::string(rest.Daten());
        const std::string soll = ganz[zeile.ansicht].zeilen.Text();
        // Compared as a bool so that a failure prints the first differing line instead of two
        // whole texts.
        EXPECT_TRUE(ist == soll) << zeile.name << ", " << ErsteAbweichung(ist, soll);
        // Count() still includes the lines given away, hence no sum is needed here.
        EXPECT_EQ(rest.Count(), ganz[zeile.ansicht].zeilen.Count()) << zeile.name;
      }
      EXPECT_EQ(stueckweise.druckart, ganz.druckart);
    }
}

TEST(FertigeZeilen, AnderungAnEinerFertigenOderAbgegebenenZeileHaeltAn) {
#ifndef AUSWERTEN_PRUEFUNGEN
  GTEST_SKIP() << "the contract checks are off in this build (AUSWERTEN_CHECKS)";
#else
  // This style starts the test program afresh for each death test instead of going on in a forked
  // copy, which also holds when threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto sicht = [](auto&& aenderung) {
    return [aenderung] {
      ZeilenListe liste({"a", "b", "c", "d"});
      liste.AnfangAbgeben(1);
      ZeilenHerkunft herkunft{{0, 1, 2, 3}, {}};
      const std::int32_t quelle = 0;
      LaufSicht s(liste, &herkunft, &quelle);
      s.FestBis(2);
      aenderung(s);
    };
  };
  struct Fall {
    const char* name;
    std::function<void()> aenderung;
  };
  // Index 1 tests the limit set by FestBis, index 0 the lines already gone. The last two cases use
  // the list without a view, as it has a check of its own.
  const Fall faelle[] = {
      {"Anhaengen an einer fertigen Zeile", sicht([](LaufSicht& s) { s.Anhaengen(1, "x"); })},
      {"Voranstellen vor einer fertigen Zeile", sicht([](LaufSicht& s) { s.Voranstellen(1, "x"); })},
      {"Einfuegen zwischen fertigen Zeilen", sicht([](LaufSicht& s) { s.Insert(1, "x"); })},
      {"Loeschen einer fertigen Zeile", sicht([](LaufSicht& s) { s.Delete(1); })},
      {"Herkunft einer fertigen Zeile", sicht([](LaufSicht& s) { s.HerkunftSetzen(1, 0); })},
      {"Lesen einer abgegebenen Zeile", sicht([](LaufSicht& s) { s.Get(0); })},
      {"Liste: Ersetzen einer abgegebenen Zeile",
       [] {
         ZeilenListe l({"a", "b"});
         l.AnfangAbgeben(1);
         l.Replace(0, "x");
       }},
      {"Liste: Anhaengen an einer abgegebenen Zeile",
       [] {
         ZeilenListe l({"a", "b"});
         l.AnfangAbgeben(1);
         l.Anhaengen(0, "x");
       }},
  };
  for (const auto& f : faelle) EXPECT_DEATH(f.aenderung(), "contract violated") << f.name;

  // At the first line that may still change, and outside the list, all is as before.
  ZeilenListe liste({"a", "b", "c"});
  liste.AnfangAbgeben(1);
  const std::int32_t quelle = 0;
  LaufSicht s(liste, nullptr, &quelle);
  s.FestBis(2);
  // With "b" at 1 and "c" at 2, this makes "c!"; the insert at 2 moves it to 3, where it becomes
  // ">c!". Indexes -1 and 9 lie outside the list and change nothing.
  s.Anhaengen(2, "!");
  s.Insert(2, "neu");
  s.Voranstellen(3, ">");
  s.Anhaengen(-1, "nie");
  s.Voranstellen(9, "nie");
  s.Einloesen();
  // "a" is missing because Zeilen() returns only the lines still held.
  EXPECT_EQ(liste.Zeilen(), (std::vector<std::string>{"b", "neu", ">c!"}));
#endif
}

}  // namespace
}  // namespace auswerten::test
