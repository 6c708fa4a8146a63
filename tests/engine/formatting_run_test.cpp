// The frame of the run: options, pre-processing of the source lines, phrase rewriting, the label
// test and the progress callback.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace auswerten::test {
namespace {

const std::string AE = "\xC3\xA4";  // ä
const std::string UE = "\xC3\xBC";  // ü
const std::string GROSS_UE = "\xC3\x9C";

TEST(Formatierlauf, LeereQuelleSchreibtNichtsUndSetztDieKennung) {
  Ansichten a;
  a[Ansicht::ZielMemo].zeilen.Append("alt");
  a[Ansicht::VerweiseAusMemo].zeilen.Append("bleibt");
  LaufZustand z;
  int aufrufe = 0;
  EXPECT_TRUE(UebernehmeBtnClick(ZeilenListe{}, Optionen{}, a, z, [&](std::int32_t, std::int32_t) {
    ++aufrufe;
    return true;
  }));
  EXPECT_EQ(aufrufe, 0);
  EXPECT_EQ(a[Ansicht::ZielMemo].zeilen.Count(), 0);
  EXPECT_EQ(a[Ansicht::VerweiseAusMemo].zeilen.Zeilen(), Zeilen{"bleibt"});
  EXPECT_EQ(a.druckart, Druckart::KeineKennung);
}

TEST(Formatierlauf, KopfdatenBestimmenKennungUndListenart) {
  EXPECT_EQ(Starte({"x", "LISTE OBJEKTE"}).ansichten.druckart, Druckart::Objekt);
  EXPECT_TRUE(Starte({"  liste objekte vom 1.1."}).zustand.ISTOPJEKTLISTE);
  EXPECT_EQ(Starte({"", "LISTE MODULE"}).ansichten.druckart, Druckart::Modul);
  EXPECT_FALSE(Starte({"LISTE MODULE"}).zustand.ISTOPJEKTLISTE);
}

TEST(Formatierlauf, LeerzeilenWerdenZuEinerZusammengefasst) {
  // Three empty lines give one; a line holding only a number gives nothing and is no empty line.
  EXPECT_EQ(Starte({"", " \t", "", "a", "", "12", "", "b"}).Ziel(), (Zeilen{"", "       a", "", "       b"}));
}

TEST(Formatierlauf, SeitenvorschubUndZeilennummern) {
  struct Fall {
    std::string quelle;
    std::string ziel;
  };
  const Fall faelle[] = {
      // Everything up to the first form feed goes when it stands at position 2 or later.
      {"Seite 2\fWENN a", "       WENN a"},
      {"a\fb\fWENN a", "       b\fWENN a"},
      // A form feed in the first position stays; trimming then removes it.
      {"\fx\fWENN a", "       x\fWENN a"},
      {"12   WENN a", "       WENN a"},
      {"0012\tWENN a", "       WENN a"},
      {"12x", "       x"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Starte({f.quelle}).Ziel(), Zeilen{f.ziel}) << f.quelle;
}

TEST(Formatierlauf, SeitenvorschubVorEinerModulzeile) {
  const auto e = Starte({"xxx\fModul: A B"});
  EXPECT_EQ(e.zustand.MODULNR, 1);
  EXPECT_EQ(e.Ziel()[2], "MODUL: A\tB");
}

TEST(Formatierlauf, OptionsfelderMitRueckfallwerten) {
  struct Fall {
    std::string start, zuschlag, fuell;
    Zeilen ziel;
  };
  const Fall faelle[] = {
      {"abc", "5", "Blank", {"          x", "     Projekt: p"}},
      {"3", "", "Blank", {"   x", "               Projekt: p"}},
      {"3", "2", "", {"   x", "  Projekt: p"}},
      {"3", "2", " blank ", {"   x", "  Projekt: p"}},
      {"3", "2", "#x", {"###x", "  Projekt: p"}},
      {"2", "2", AE + "b", {AE + AE + "x", "  Projekt: p"}},
      {"2",
       "2",
       "\xFF"
       "b",
       {"\xFF\xFFx", "  Projekt: p"}},
      {" +2 ", "-1", "#", {"##x", "Projekt: p"}},
  };
  for (const auto& f : faelle) {
    Optionen o;
    o.VorgStartPosEd = f.start;
    o.VorgZuschlagZZ_ED = f.zuschlag;
    o.VorgFuellZZ_ED = f.fuell;
    EXPECT_EQ(Starte({"x", "Projekt: p"}, o).Ziel(), f.ziel) << f.start << "/" << f.zuschlag << "/" << f.fuell;
  }
}

TEST(Formatierlauf, LabeltestNachDerBlankeVorDemDoppelpunkt) {
  struct Fall {
    std::string quelle;
    std::string ziel;  // last target line
  };
  const Fall faelle[] = {
      {"Typ : x", "Typ : x"},                 // one blank before the colon goes: the label TYP:
      {"Typ  : x", "       Typ  : x"},        // two blanks: a statement line
      {"Modul:A", "       Modul:A"},          // no blank in the line: a statement line
      {"Raum:", "       Raum:"},              // nothing after the colon
      {"Notizen:", "Notizen:"},               // a bare notes line becomes a label
      {"Makro", "Makro"},                     // likewise a bare macro line
      {"Makro Licht", "       Makro Licht"},  // with a name after a blank it is a statement
      {"Definitionen", "  Definitionen:"},
      {"Definitionen: A", "  Definitionen: A:"},
      {"Ausf" + UE + "hrung_bei: x", "       Ausf" + UE + "hrung_bei: x"},  // lower-case umlaut: any label
      {"Ausf" + GROSS_UE + "HRUNG_BEI: x", "  Ausf" + GROSS_UE + "HRUNG_BEI: x"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Starte({f.quelle}).Ziel().back(), f.ziel) << f.quelle;
}

TEST(Formatierlauf, PhrasenAusserhalbEinesMakros) {
  struct Fall {
    std::string quelle;
    bool darstellung;
    std::string ziel;
  };
  // After an object line the width is the step (5), so labels of the first kind get no prefix.
  const Fall faelle[] = {
      {"Darstellung in Ansicht: Flur", true, "DARSTELLUNG_IN_ANSICHT: \tFlur"},
      {"Licht Darstellung in Ansicht: Flur", true, "DARSTELLUNG_IN_ANSICHT: \tLicht Flur"},
      {"Darstellung in Ansicht: Flur", false, "     Darstellung in Ansicht: Flur"},
      {"Verbunden mit Anschluss A1", true, "VERBUNDEN_MIT_ANSCHLUSS: \tA1"},
      {"Ausf" + UE + "hrung bei Start", true, "     AUSF" + GROSS_UE + "HRUNG-BEI: \tStart"},
  };
  for (const auto& f : faelle) {
    Optionen o;
    o.DarstellunginAnsicht = f.darstellung;
    const auto e = Starte({"Objekt: A B", f.quelle}, o);
    EXPECT_EQ(e.Ziel().back(), f.ziel) << f.quelle;
    EXPECT_TRUE(e.Verweise().empty());
  }
}

TEST(Formatierlauf, PhrasenInEinemMakroWerdenVerweise) {
  const auto e = Starte({"Modul: KM1 Licht", "Objekt: L1 Decke", "Makro: M", "Verbunden mit Anschluss A1",
                         "Ausf" + UE + "hrung bei Start", "WENN a"});
  EXPECT_EQ(Ende(e.Ziel(), 3),
            (Zeilen{"     //\tVERBUNDEN_MIT_ANSCHLUSS: \tA1", "     //\tAUSFUEHRUNG: \tStart", "     WENN a"}));
  EXPECT_EQ(e.Verweise(), (Zeilen{"1\tVERBUNDEN_MIT_ANSCHLUSS: \tA1\tObjekt\tL1 \tModul\tKM1",
                                  "2\tAUSFUEHRUNG: \tStart\tObjekt\tL1 \tModul\tKM1"}));
  // The rewritten lines are labels other than those of the dispatch: the macro goes on.
  EXPECT_TRUE(e.zustand.IM_MAKRO);
}

TEST(Formatierlauf, VerweiseSammelnSichUeberLaeufe) {
  const Zeilen quelle = {"Makro", "Verbunden mit Anschluss A1"};
  LaufErgebnis e;
  UebernehmeBtnClick(ZeilenListe(quelle), Optionen{}, e.ansichten, e.zustand);
  UebernehmeBtnClick(ZeilenListe(quelle), Optionen{}, e.ansichten, e.zustand);
  EXPECT_EQ(e.Verweise(), (Zeilen{"1\tVERBUNDEN_MIT_ANSCHLUSS: \tA1\tObjekt\t\tModul\t",
                                  "2\tVERBUNDEN_MIT_ANSCHLUSS: \tA1\tObjekt\t\tModul\t"}));
  EXPECT_EQ(e.Ziel().size(), 4u);  // the other views start afresh
}

TEST(Formatierlauf, ZweiLaeufeNummerierenGleich) {
  const Zeilen quelle = {"LISTE OBJEKTE", "Modul: K1 a", "Objekt: A x", "Objekt: B y"};
  LaufErgebnis e;
  UebernehmeBtnClick(ZeilenListe(quelle), Optionen{}, e.ansichten, e.zustand);
  const Zeilen erster = e.ModulObjekte();
  UebernehmeBtnClick(ZeilenListe(quelle), Optionen{}, e.ansichten, e.zustand);
  EXPECT_EQ(e.ModulObjekte(), erster);
  EXPECT_EQ(e.zustand.OBJEKTNR, 2);
}

TEST(Formatierlauf, FortschrittMeldetJedeZeileUndHaeltAn) {
  std::vector<std::pair<std::int32_t, std::int32_t>> meldungen;
  Ansichten a;
  LaufZustand z;
  const bool fertig = UebernehmeBtnClick(ZeilenListe({"a", "b", "c", "d"}), Optionen{}, a, z,
                                         [&](std::int32_t zeile, std::int32_t max) {
                                           meldungen.emplace_back(zeile, max);
                                           return zeile < 1;
                                         });
  EXPECT_FALSE(fertig);
  EXPECT_EQ(meldungen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 3}, {1, 3}}));
  // The line for which the callback said stop is still processed.
  EXPECT_EQ(a[Ansicht::ZielMemo].zeilen.Zeilen(), (Zeilen{"       a", "       b"}));

  // Stopping at the last line is no early stop.
  EXPECT_TRUE(UebernehmeBtnClick(ZeilenListe({"a"}), Optionen{}, a, z, [](auto, auto) { return false; }));
}

TEST(Formatierlauf, OptionenGeltenWieBeimStart) {
  // A caller that lets the window run during the run may change its options meanwhile; the run
  // keeps what it read at its start.
  Optionen o;
  Ansichten a;
  LaufZustand z;
  UebernehmeBtnClick(ZeilenListe({"WENN a", "WENN b"}), o, a, z, [&](std::int32_t, std::int32_t) {
    o.VorgFuellZZ_ED = "#";
    o.EinrueckenChk = true;
    return true;
  });
  EXPECT_EQ(a[Ansicht::ZielMemo].zeilen.Zeilen(), (Zeilen{"       WENN a", "            WENN b"}));
}

}  // namespace
}  // namespace auswerten::test
