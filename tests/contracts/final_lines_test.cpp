// The lines of a view the run calls final: handed to a sink as the run goes on, they and what the
// views keep make the same text as the views after the whole run; a sink that refuses stops the
// run; a change to a final line is caught. This executable has the contract checks in every build
// (tests/CMakeLists.txt), so the run checks its own rule here on every change it makes.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/finished_lines.h"
#include "engine/formatting_run.h"
#include "engine/run_view.h"
#include "engine/views.h"

namespace auswerten::test {
namespace {

// The printouts read here are UTF-8 already: the input room's decoding is not needed for them.
ZeilenListe Ausdruck(const std::string& datei) {
  std::ifstream f(std::filesystem::path(AUSWERTEN_QUELLORDNER) / datei, std::ios::binary);
  std::ostringstream text;
  text << f.rdbuf();
  ZeilenListe zeilen;
  zeilen.SetzeText(text.str());
  EXPECT_GT(zeilen.Count(), 0) << datei;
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
  wenig.VorgStartPosEd = "2";
  wenig.VorgZuschlagZZ_ED = "1";
  return {{"Vorgabe", {}}, {"alles", alles}, {"wenig", wenig}};
}

// What the run hands over, view by view; refuses from its `bisAblehnung`-th call on.
class Sammler final : public FertigeZeilenSenke {
 public:
  Sammler(std::int32_t alle, std::size_t ab, std::int32_t bisAblehnung = std::numeric_limits<std::int32_t>::max())
      : FertigeZeilenSenke(alle, ab), bisAblehnung_(bisAblehnung) {}
  bool Annehmen(Ansicht ansicht, std::string_view zeilen) override {
    geschrieben[static_cast<std::size_t>(ansicht)] += zeilen;
    return ++annahmen < bisAblehnung_;
  }
  // What was handed over and what the views kept, one text per view.
  std::string Ganz(const Ansichten& rest, Ansicht ansicht) const {
    return geschrieben[static_cast<std::size_t>(ansicht)] + std::string(rest[ansicht].zeilen.Daten());
  }

  std::string geschrieben[ANZAHL_LAUF_ANSICHTEN];
  std::int32_t annahmen = 0;

 private:
  std::int32_t bisAblehnung_;
};

void WieDerGanzeLauf(const Sammler& sammler, const Ansichten& stueckweise, const Ansichten& ganz) {
  for (const AnsichtZeile& zeile : LaufAnsichten()) {
    const std::string ist = sammler.Ganz(stueckweise, zeile.ansicht);
    const std::string soll = ganz[zeile.ansicht].zeilen.Text();
    EXPECT_TRUE(ist == soll) << zeile.name << ", " << ErsteAbweichung(ist, soll);
    EXPECT_EQ(stueckweise[zeile.ansicht].zeilen.Count(), ganz[zeile.ansicht].zeilen.Count()) << zeile.name;
  }
  EXPECT_EQ(stueckweise.druckart, ganz.druckart);
}

Ansichten MitVerweisAusEinemLaufDavor() {
  Ansichten a;
  a.herkunftAufzeichnen = false;
  a[Ansicht::VerweiseAusMemo].zeilen.Append("aus einem Lauf davor");
  return a;
}

TEST(FertigeZeilen, JedeZeileAbgegebenSobaldFertigGleichDemGanzenLauf) {
  const std::pair<const char*, ZeilenListe> ausdrucke[] = {
      {"modulliste", Ausdruck("examples/modulliste.txt")},
      {"objektliste", Ausdruck("examples/objektliste.txt")},
      {"gui_probe", Ausdruck("tests/fixtures/gui_probe.txt")},
      {"tiefe Makros", TiefeMakros()},
  };
  // How often the run hands over: at every line; now and then once a few hundred bytes are
  // waiting; never, when the views never hold enough.
  const struct {
    const char* name;
    std::int32_t alle;
    std::size_t ab;
    bool gereicht;
  } abgaben[] = {{"jede Zeile", 1, 0, true},
                 {"ab und zu", 7, 300, true},
                 {"nie", 1, std::numeric_limits<std::size_t>::max(), false}};
  for (const auto& [name, quelle] : ausdrucke)
    for (const auto& fall : Optionssaetze())
      for (const auto& abgabe : abgaben) {
        SCOPED_TRACE(std::string(name) + ", " + fall.name + ", " + abgabe.name);
        Ansichten ganz = MitVerweisAusEinemLaufDavor();
        Ansichten stueckweise = MitVerweisAusEinemLaufDavor();
        LaufZustand z1, z2;
        UebernehmeBtnClick(quelle, fall.optionen, ganz, z1);
        Sammler sammler(abgabe.alle, abgabe.ab);
        EXPECT_TRUE(UebernehmeBtnClick(quelle, fall.optionen, stueckweise, z2, {}, &sammler));
        if (abgabe.gereicht)
          ASSERT_GT(sammler.annahmen, 1);
        else
          ASSERT_EQ(sammler.annahmen, 0);
        WieDerGanzeLauf(sammler, stueckweise, ganz);
      }
}

// A sink that refuses stops the run after the line it is at, as a progress callback that says stop
// there does; what it took and what the views keep are the views of that shorter run.
TEST(FertigeZeilen, AblehnungHaeltDenLaufNachDerZeileAn) {
  const ZeilenListe quelle = Ausdruck("examples/modulliste.txt");
  for (const std::int32_t ablehnung : {1, 5, 40}) {
    SCOPED_TRACE(ablehnung);
    Ansichten stueckweise = MitVerweisAusEinemLaufDavor();
    LaufZustand z1;
    Sammler sammler(1, 0, ablehnung);
    std::int32_t gemeldet = -1;
    const bool ganzDurch = UebernehmeBtnClick(
        quelle, {}, stueckweise, z1,
        [&](std::int32_t zeile, std::int32_t) {
          gemeldet = zeile;
          return true;
        },
        &sammler);
    EXPECT_FALSE(ganzDurch);
    // The views after the refusing one are handed over in the same turn.
    ASSERT_GE(sammler.annahmen, ablehnung);
    ASSERT_LT(gemeldet, quelle.Count() - 1);

    Ansichten gestoppt = MitVerweisAusEinemLaufDavor();
    LaufZustand z2;
    UebernehmeBtnClick(quelle, {}, gestoppt, z2, [&](std::int32_t zeile, std::int32_t) { return zeile < gemeldet; });
    WieDerGanzeLauf(sammler, stueckweise, gestoppt);
  }
}

struct Aenderung {
  const char* name;
  std::function<void()> ausfuehren;
};

void HaeltAn(const Aenderung& aenderung) {
  EXPECT_DEATH(aenderung.ausfuehren(), "contract violated") << aenderung.name;
}

TEST(FertigeZeilen, AnderungAnEinerFertigenOderAbgegebenenZeileHaeltAn) {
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
  const Aenderung faelle[] = {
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
  for (const Aenderung& f : faelle) HaeltAn(f);
}

// At the first line that may still change, and outside the list, all is as before.
TEST(FertigeZeilen, AbDerErstenOffenenZeileWieBisher) {
  ZeilenListe liste({"a", "b", "c"});
  liste.AnfangAbgeben(1);
  const std::int32_t quelle = 0;
  LaufSicht s(liste, nullptr, &quelle);
  s.FestBis(2);
  s.Anhaengen(2, "!");
  s.Insert(2, "neu");
  s.Voranstellen(3, ">");
  s.Anhaengen(-1, "nie");
  s.Voranstellen(9, "nie");
  s.Einloesen();
  EXPECT_EQ(liste.Zeilen(), (std::vector<std::string>{"b", "neu", ">c!"}));
}

}  // namespace
}  // namespace auswerten::test
