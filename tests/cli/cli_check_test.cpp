// --check: the findings as INPUT:LINE: message, the exit code by errors and hints, no files.
#include "cli_run.h"

namespace auswerten::test {
namespace {

class CliPruefung : public CliTest {
 protected:
  // The names in the scratch folder besides the tool's standard output and error.
  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner_)) {
      const std::string name = e.path().filename().string();
      if (name != "stdout.txt" && name != "stderr.txt") namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
  }
};

TEST_F(CliPruefung, BefundeAlsDateiZeileMeldungOhneDateien) {
  struct Fall {
    const char* name;
    std::string druck;
    int code;
    std::vector<std::string> aus;
  };
  const Fall faelle[] = {
      {"ohne Befund", "LISTE MODULE\nObjekt: A Licht\nMakro: M\nWENN x\nAUFRUFEN A\nENDEWENN\n", 0, {}},
      {"Fehler",
       "LISTE MODULE\nObjekt: A Licht\nMakro: M\nWENN x\nAUFRUFEN Fremd\n",
       3,
       {"d.txt:4: Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen",
        "d.txt:5: Hinweis: Aufruf von \"Fremd\": kein Objekt und kein Makro dieses Namens"}},
      // Unknown names are hints only: the exit code stays 0.
      {"nur Hinweise",
       "LISTE MODULE\nObjekt: A Licht\nObjekt: A Decke\nMakro: M\nAUFRUFEN Fremd\n",
       0,
       {"d.txt:3: Hinweis: Objekt \"A\" kommt doppelt vor, zuerst in Quellzeile 2",
        "d.txt:5: Hinweis: Aufruf von \"Fremd\": kein Objekt und kein Makro dieses Namens"}},
      // With the list header a macro before any block is an error, without it a hint.
      {"Makro vor dem ersten Block",
       "LISTE MODULE\nMakro: M\nModul: M1 Keller\n",
       3,
       {"d.txt:2: Fehler: Makro vor dem ersten Modul oder Objekt, keinem zuzuordnen"}},
      {"Teilausdruck",
       "Objekt: A Licht\nMakro: M\nAUFRUFEN Fremd\n",
       0,
       {"d.txt:3: Hinweis: Aufruf von \"Fremd\": kein Objekt und kein Makro dieses Namens im Teilausdruck"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    DateiSchreiben(ordner_ / "d.txt", f.druck);
    const auto e = Aufruf({"--check", "d.txt"});
    EXPECT_EQ(e.code, f.code) << e.fehler;
    EXPECT_EQ(Zeilen(e.aus), f.aus);
    EXPECT_EQ(e.fehler, "");
    EXPECT_EQ(Dateien(), std::vector<std::string>{"d.txt"});
  }
}

TEST_F(CliPruefung, BeispieleUndFalscheKombinationen) {
  // The samples pair every WENN; they call scenes that they do not define, which are hints only.
  for (const char* beispiel : {"modulliste.txt", "objektliste.txt"}) {
    fs::copy_file(fs::path(AUSWERTEN_QUELLORDNER) / "examples" / beispiel, ordner_ / beispiel);
    const auto e = Aufruf({"--check", beispiel});
    EXPECT_EQ(e.code, 0) << beispiel;
    EXPECT_FALSE(Zeilen(e.aus).empty()) << beispiel;
    for (const std::string& zeile : Zeilen(e.aus)) {
      EXPECT_EQ(zeile.rfind(std::string(beispiel) + ":", 0), 0u) << zeile;
      EXPECT_NE(zeile.find(": Hinweis: "), std::string::npos) << zeile;
    }
  }
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  for (const std::vector<std::string>& argumente : {std::vector<std::string>{"--check", "--out", "a", "d.txt"},
                                                    {"--check", "-f", "html", "d.txt"},
                                                    {"--split", "--check", "d.txt"}}) {
    const auto e = Aufruf(argumente);
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.fehler.find("--check"), std::string::npos) << e.fehler;
  }
  EXPECT_FALSE(fs::exists(ordner_ / "a"));
}

}  // namespace
}  // namespace auswerten::test
