// The batch tool: arguments, the files it writes, its output and its exit codes.
#include <algorithm>
#include <set>

#include "cli_run.h"

namespace auswerten::test {
namespace {

const std::vector<std::string> ANSICHTEN = {"QuellMemo",       "ZielMemo",   "ModulObjektListMemo", "ModuleMemo",
                                            "FilterListeMemo", "AufrufMemo", "UmlauteMemo",         "VerweiseAusMemo"};

std::vector<std::string> Pfade(const std::string& ordner, const std::string& praefix,
                               const std::vector<std::string>& namen, const std::string& endung) {
  std::vector<std::string> p;
  for (const auto& n : namen) p.push_back(ordner + "/" + praefix + n + endung);
  return p;
}

std::vector<std::string> Mit(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using Cli = CliTest;

TEST_F(Cli, SchreibtJedeAnsichtInSeitenreihenfolge) {
  DateiSchreiben(ordner_ / "druck.txt", "LISTE MODULE\r\nModul: K1 Licht\r\nWENN a\r\n");
  const auto e = Aufruf({"druck.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_EQ(Zeilen(e.aus), Mit({"[Modul]"}, Pfade("Export", "M_", ANSICHTEN, ".TXT")));
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/M_QuellMemo.TXT"), "LISTE MODULE\r\nModul: K1 Licht\r\nWENN a\r\n");
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/M_ZielMemo.TXT"),
            "       LISTE MODULE\r\n\r\n// [1]  -------- MODUL -------   \r\nMODUL: K1\tLICHT\r\n\r\n     WENN a\r\n");
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/M_AufrufMemo.TXT"), "");
}

TEST_F(Cli, EineLeereZeileWirdWieEinLeererEditorGeschrieben) {
  DateiSchreiben(ordner_ / "eins.txt", "\n");
  DateiSchreiben(ordner_ / "zwei.txt", " \n\n");
  ASSERT_EQ(Aufruf({"--out", "a", "eins.txt"}).code, 0);
  for (const auto& pfad : Pfade("a", "k_", ANSICHTEN, ".TXT")) EXPECT_EQ(DateiInhalt(ordner_ / pfad), "") << pfad;
  ASSERT_EQ(Aufruf({"--out=b", "zwei.txt"}).code, 0);
  EXPECT_EQ(DateiInhalt(ordner_ / "b/k_QuellMemo.TXT"), " \r\n\r\n");
  EXPECT_EQ(DateiInhalt(ordner_ / "b/k_ZielMemo.TXT"), "");
}

TEST_F(Cli, EingabeMitBomUndWindowsZeichensatz) {
  DateiSchreiben(ordner_ / "w.txt",
                 "\xEF\xBB\xBFK\xFC"
                 "che\rx");
  ASSERT_EQ(Aufruf({"w.txt"}).code, 0);
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/k_QuellMemo.TXT"),
            "K\xC3\xBC"
            "che\r\nx\r\n");
}

TEST_F(Cli, OptionenPerSet) {
  DateiSchreiben(ordner_ / "d.txt", "WENN a\nx\n");
  const auto e = Aufruf({"--set", "VorgFuellZZ_ED=#", "--set=VorgStartPosEd=2", "--set", "EinrueckenChk=on", "--set",
                         "VorgZuschlagZZ_ED=2", "--set", "KommentarCheck=false", "d.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_EQ(DateiInhalt(ordner_ / "Export/k_ZielMemo.TXT"), "#|WENN a\r\n#|#|x\r\n");
  for (const char* wert : {"1", "0", "true", "off"})
    EXPECT_EQ(Aufruf({"--set", std::string("WarteChk=") + wert, "d.txt"}).code, 0) << wert;
}

TEST_F(Cli, FalscherAufrufEndetMitZweiUndSchreibtNichts) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  struct Fall {
    std::vector<std::string> argumente;
    std::string meldung;  // part of the message on stderr
  };
  const Fall faelle[] = {
      {{"--set", "Gibtsnicht=1", "d.txt"}, "EinrueckenChk"},
      {{"--set", "WarteChk=ja", "d.txt"}, "1, 0, true, false, on, off"},
      {{"--set", "WarteChk", "d.txt"}, "VorgStartPosEd"},
      {{"--format", "pdf", "d.txt"}, "txt, html, rtf"},
      {{"--format", "txt,", "d.txt"}, "txt, html, rtf"},
      {{"--format", "TXT", "d.txt"}, "txt, html, rtf"},
      {{"--bunt", "d.txt"}, "--bunt"},
      {{"d.txt", "e.txt"}, "e.txt"},
      {{}, "Eingabe"},
      {{"d.txt", "--out"}, "--out"},
  };
  for (const auto& f : faelle) {
    const auto e = Aufruf(f.argumente);
    EXPECT_EQ(e.code, 2) << f.meldung;
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("Verwendung"), std::string::npos);
    EXPECT_EQ(e.aus, "");
    EXPECT_FALSE(fs::exists(ordner_ / "Export"));
  }
}

TEST_F(Cli, FormateInDerGegebenenReihenfolgeOhneDoppelte) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  const auto e = Aufruf({"--format", "txt,txt", "--format=txt", "d.txt"});
  ASSERT_EQ(e.code, 0);
  EXPECT_EQ(Zeilen(e.aus).size(), 1 + ANSICHTEN.size());
  // Further formats are known names: whatever their writers do, they are no usage error.
  EXPECT_NE(Aufruf({"--format", "html,rtf", "d.txt"}).code, 2);
}

TEST_F(Cli, FehlerBeimLesenOderSchreibenEndenMitEins) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  DateiSchreiben(ordner_ / "datei", "");
  struct Fall {
    std::vector<std::string> argumente;
    std::string meldung;
  };
  const Fall faelle[] = {
      {{"fehlt.txt"}, "fehlt.txt"},
      {{"."}, "Eingabe"},
      {{"--out", "datei", "d.txt"}, "datei"},
      {{"--out", "datei/unter", "d.txt"}, "datei/unter"},
  };
  for (const auto& f : faelle) {
    const auto e = Aufruf(f.argumente);
    EXPECT_EQ(e.code, 1) << f.meldung;
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
  }
  EXPECT_EQ(DateiInhalt(ordner_ / "datei"), "");
}

TEST_F(Cli, SchreibfehlerHinterlaesstKeineHalbenDateien) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  // A folder in the place of the second file makes its rename fail.
  fs::create_directories(ordner_ / "a" / "k_ZielMemo.TXT");
  const auto e = Aufruf({"--out", "a", "d.txt"});
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.fehler.find("a/k_ZielMemo.TXT"), std::string::npos) << e.fehler;
  EXPECT_EQ(Zeilen(e.aus), (std::vector<std::string>{"[keine Kennung]", "a/k_QuellMemo.TXT"}));
  std::set<std::string> dateien;
  for (const auto& eintrag : fs::directory_iterator(ordner_ / "a")) dateien.insert(eintrag.path().filename().string());
  EXPECT_EQ(dateien, (std::set<std::string>{"k_QuellMemo.TXT", "k_ZielMemo.TXT"}));
}

TEST_F(Cli, AufteilenSchreibtDieArbeitslistenNachDenSeiten) {
  DateiSchreiben(ordner_ / "d.txt", "LISTE OBJEKTE\nObjekt: A B\n");
  const auto e = Aufruf({"--split", "--out", "o/", "d.txt"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  const std::vector<std::string> listen = {"TempMemo", "Modul_Memo", "Objekt_Memo", "Makro_Memo", "KopfMemo", "Ziel1"};
  EXPECT_EQ(Zeilen(e.aus),
            Mit(Mit({"[Objekt]"}, Pfade("o", "O_", ANSICHTEN, ".TXT")), Pfade("o", "O_", listen, ".TXT")));
}

}  // namespace
}  // namespace auswerten::test
