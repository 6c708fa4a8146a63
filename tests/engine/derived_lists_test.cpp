// The derived views: every filtered-view entry under its check box, the calls list in both kinds
// of printout, and the umlaut report.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace auswerten::test {
namespace {

// Kept out of the literals because a hex escape swallows every hex digit after it: in
// "K\xC3\xBCche" the c of "che" would join \xBC.
const std::string UE = "\xC3\xBC";  // ü
// Upper-case counterpart, also two UTF-8 bytes; only the second byte differs from the lower-case
// letter.
const std::string GROSS_UE = "\xC3\x9C";

// Base for the table test: it clears the four filter options that start out on and relies on the
// others in the table starting out off. An option whose default changes to on must be cleared here
// too, or the unchecked half of the test can find lines.
Optionen AlleFilterAus() {
  Optionen o;
  o.ModulObjektTypAusgabeChk = o.VerbundenmitAnschluss = o.DarstellunginAnsicht = false;
  o.StarteChk = false;
  return o;
}

// Runs each source twice, once with only the box under test checked and once with none, so an
// entry that hangs on a different box fails one of the two comparisons.
TEST(AbgeleiteteListen, JederFiltereintragUnterSeinemHaken) {
  struct Fall {
    // Pointer to member, so that a table row can name the option it switches.
    bool Optionen::*haken;
    Zeilen quelle;
    Zeilen gefiltert;  // with the box checked; unchecked the view stays empty
  };
  const Fall faelle[] = {
      {&Optionen::ZuweisungenChk, {"Makro", "a:=1", "b := 2"}, {" Q-Zeile: <2>\t\ta:=1", " Q-Zeile: <3>\t\tb := 2"}},
      {&Optionen::DarstellunginAnsicht,
       {"Darstellung in Ansicht: Flur"},
       {" Q-Zeile: <1>\tDARSTELLUNG_IN_ANSICHT: \tFlur"}},
      {&Optionen::VerbundenmitAnschluss,
       {"Verbunden mit Anschluss A1"},
       {" Q-Zeile: <1>\tVERBUNDEN_MIT_ANSCHLUSS: \tA1"}},
      // After the prefix (width 2), trimmed left.
      {&Optionen::Ausfuehrenbei,
       {"AUSF" + GROSS_UE + "HRUNG_BEI: x"},
       {" Q-Zeile: <1>\tAUSF" + GROSS_UE + "HRUNG_BEI: x"}},
      {&Optionen::Ausfuehrenbei, {"AUSFUEHRUNG: x"}, {" Q-Zeile: <1>\tAUSFUEHRUNG: x"}},
      {&Optionen::DefinitationenCheck,
       {"Definitionen", "a: Zahl", "b"},
       {" Q-Zeile: <1>\tDefinitionen:", " Q-Zeile: <2>\t\ta: Zahl", " Q-Zeile: <3>\t\tb"}},
      {&Optionen::StartUhrChk,
       {"STARTUHR(10)", "STARTUHR 5"},
       {" Q-Zeile: <1>\t\tSTARTUHR(10)", " Q-Zeile: <2>\t\tSTARTUHR 5"}},
      {&Optionen::SchreibDateiChk, {"SCHREIBEDATEI(log)"}, {" Q-Zeile: <1>\t\tSCHREIBEDATEI(log)"}},
      {&Optionen::StarteChk,
       {"STARTE Licht Flur", "AUFRUFEN x"},
       {" Q-Zeile: <1>\t\tSTARTE\tLicht\tFlur", " Q-Zeile: <2>\t\tAUFRUFEN\tx"}},
      {&Optionen::WarteChk, {"WARTE 10"}, {" Q-Zeile: <1>\t\tWARTE 10"}},
      {&Optionen::WennEndewenn,
       {"WENN a", "SONST", "ENDEWENN"},
       {" Q-Zeile: <1>\t\tWENN a", " Q-Zeile: <2>\t\tSONST", " Q-Zeile: <3>\t\tENDEWENN"}},
  };
  for (const auto& f : faelle) {
    Optionen an = AlleFilterAus();
    // Member access binds tighter than .* does, so this reads as an.*(f.haken).
    an.*f.haken = true;
    // The last source line labels a failure, so a case needs at least one source line.
    EXPECT_EQ(Starte(f.quelle, an).Filter(), f.gefiltert) << f.quelle.back();
    EXPECT_EQ(Starte(f.quelle, AlleFilterAus()).Filter(), Zeilen{}) << f.quelle.back();
  }
}

// With the type output off, an object carries its module's name in front (KM1.A), and the Typ line
// leaves no entry. It still counts as a source line, which is why the object is <3> and not <2>.
TEST(AbgeleiteteListen, ModulUndObjektOhneTypausgabe) {
  Optionen o;
  o.ModulObjektTypAusgabeChk = false;
  const auto e = Starte({"  Modul: KM1 Licht", "Typ: X", "Objekt: A B"}, o);
  EXPECT_EQ(e.Filter(), (Zeilen{"", " Q-Zeile: <1>\tModul: KM1 Licht", "", " Q-Zeile: <3>\tOBJEKT: KM1.A \tB"}));
}

// With default options only the object and the call get through. The condition, assignment, wait
// and definition lines leave no trace, but they are counted, so STARTE is <7>.
TEST(AbgeleiteteListen, StandardfilterZeigtNurDieVorgesehenenZeilen) {
  const auto e = Starte({"LISTE OBJEKTE", "Objekt: A B", "Makro", "WENN a", "x:=1", "WARTE 1", "STARTE y", "ENDEWENN",
                         "Definitionen", "d: Zahl"});
  EXPECT_EQ(e.Filter(), (Zeilen{"", "1.\tOBJEKT: \tA \tB", " //   1.  ----- Objekt ----", "OBJEKT: \tA \tB",
                                " Q-Zeile: <7>\t\tSTARTE\ty"}));
}

// One macro goes under two list headers, so differences between the results come from the header
// alone: a module list puts the module's number and name before the object's, an object list
// starts with the object.
TEST(AbgeleiteteListen, AufrufeInModulUndObjektliste) {
  const Zeilen makro = {"Modul: KM1 Licht", "Objekt: L1 Decke", "Makro", "STARTE Licht Flur 2"};
  Zeilen modulliste = makro;
  modulliste.insert(modulliste.begin(), "LISTE MODULE");
  Zeilen objektliste = makro;
  objektliste.insert(objektliste.begin(), "LISTE OBJEKTE");

  const auto m = Starte(modulliste);
  EXPECT_EQ(m.Aufrufe(), Zeilen{"1.\tKM1\t1.\tL1 \tSTARTE\tLicht\tFlur\t2"});
  // Prefix shrunk to one blank, digits dropped, ";" at the end.
  EXPECT_EQ(m.ModulObjekte().back(), "\t\t STARTE\tLicht\tFlur\t;");

  const auto o = Starte(objektliste);
  EXPECT_EQ(o.Aufrufe(), Zeilen{"1.\tL1 \tSTARTE\tLicht\tFlur\t2"});

  Optionen aus;
  aus.StarteChk = false;
  // Without the option the call is missing from the calls list and from the module and object
  // view, which then ends with the object's own line. The target text still has the call, with its
  // blanks and the final 2.
  const auto ohne = Starte(objektliste, aus);
  EXPECT_TRUE(ohne.Aufrufe().empty());
  EXPECT_EQ(ohne.Ziel().back(), "     STARTE Licht Flur 2");
  EXPECT_EQ(ohne.ModulObjekte().back(), "Nr:=   1\tOBJEKT: KM1.L1 \tDECKE");
}

// The two spellings with a colon enter the calls list, with the object's name column left empty.
// The third, "bei Tag", is rewritten into a heading in the target text and makes no call entry.
TEST(AbgeleiteteListen, AusfuehrungenImMakroSindAufrufe) {
  Optionen o;
  o.Ausfuehrenbei = true;
  const auto e = Starte({"Modul: KM1 Licht", "Objekt: L1 Decke", "Makro", "AUSFUEHRUNG: Start",
                         "AUSF" + GROSS_UE + "HRUNG_BEI: Stopp", "Ausf" + UE + "hrung bei Tag"},
                        o);
  EXPECT_EQ(e.Aufrufe(),
            (Zeilen{"1.\tKM1\t1.\t\tAUSFUEHRUNG: Start", "1.\tKM1\t1.\t\tAUSF" + GROSS_UE + "HRUNG_BEI: Stopp"}));
  EXPECT_EQ(Ende(e.Ziel(), 3), (Zeilen{"// AUSFUEHRUNG: Start", "// AUSF" + GROSS_UE + "HRUNG_BEI: Stopp",
                                       "     //\tAUSFUEHRUNG: \tTag"}));
}

// An object is judged by its own name, not by the module name in front of it: LICHT stands behind
// a module name with an umlaut and is still left out. Its umlaut is in the description, which
// counts only with PruefenNameUndBezeichnungChk.
TEST(AbgeleiteteListen, UmlautberichtMitSchnittstellennachtrag) {
  const Zeilen quelle = {"LISTE MODULE",
                         "Modul: K" + UE + "1 K" + UE + "che",
                         "Schnittstelle: CAN 1",
                         "Objekt: T" + UE + "r Eingang",
                         "Objekt: Licht K" + UE + "che",
                         "Objekt: K" + GROSS_UE + "CHE x"};
  // The interface comes one source line after the module, yet it is expected at the end of the
  // module's entry. Upper-casing leaves the lower-case umlaut as it is.
  const std::string modul = " Q-Zeile:=    2\t Z-Zeile:=    4\tMODUL: K" + UE + "1\tK" + UE + "CHE\t <: CAN 1>";
  const std::string tuer = " Q-Zeile:=    4\t Z-Zeile:=    7\tOBJEKT: K" + UE + "1.T" + UE + "R \tEINGANG";
  const std::string licht = " Q-Zeile:=    5\t Z-Zeile:=   10\tOBJEKT: K" + UE + "1.LICHT \tK" + UE + "CHE";
  const std::string kueche = " Q-Zeile:=    6\t Z-Zeile:=   13\tOBJEKT: K" + UE + "1.K" + GROSS_UE + "CHE \tX";

  const auto e = Starte(quelle);
  EXPECT_EQ(e.Umlaute(), (Zeilen{modul, tuer, kueche}));
  EXPECT_EQ(e.zustand.AKT_MODUL_WERTBEREICH.CCU, ": CAN 1");

  Optionen mitBezeichnung;
  mitBezeichnung.PruefenNameUndBezeichnungChk = true;
  EXPECT_EQ(Starte(quelle, mitBezeichnung).Umlaute(), (Zeilen{modul, tuer, licht, kueche}));

  Optionen aus;
  aus.Umlaute_Filtern_Chk = false;
  const auto ohne = Starte(quelle, aus);
  EXPECT_TRUE(ohne.Umlaute().empty());
  // The field stays empty although the source has an interface line, so it is filled only while
  // the umlaut report is on.
  EXPECT_EQ(ohne.zustand.AKT_MODUL_WERTBEREICH.CCU, "");
}

}  // namespace
}  // namespace auswerten::test
