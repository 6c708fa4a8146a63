// --compare OLD NEW: the report or its short form on standard output, exit codes as diff(1), its
// files with --out, and for a bad input a message that names it and nothing written.
#include <algorithm>

#include "cli_run.h"

namespace auswerten::test {
namespace {

const std::string ALT =
    "Projektdruck vom 12.03.2023\nLISTE MODULE\n\n"
    "Modul: KM3 Keller\nTyp: Schaltmodul\n"
    "Objekt: Licht3_2 Decke\nTyp: Schalter\n"
    "Makro: Licht3_2_M1\nWENN T = EIN DANN\n  Licht3_2 := EIN\nENDEWENN\n"
    "Modul: KM5 Flur\nTyp: Dimmmodul\n";

class CliVergleich : public CliTest {
 protected:
  // Lists the folder itself without descending, so a subfolder appears as one name. A missing
  // folder throws here, since the iterator is built without an error code.
  std::vector<std::string> Dateien(const fs::path& ordner) const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, and the callers compare whole vectors.
    std::sort(namen.begin(), namen.end());
    return namen;
  }
};

TEST_F(CliVergleich, KurzformUndRueckgabewerte) {
  struct Fall {
    const char* name;
    std::string neu;
    int code;
    std::string aus;
  };
  // Each case is compared with ALT. The first differs in date, page break, indentation, a leading
  // "3" and the order of the modules, which together must still give 0. In the second the macro
  // keeps its old name under the renamed object, and only the object may be reported. In the third
  // Licht3_2 moves from KM3 to KM5 and its type changes, so it gets two lines.
  const Fall faelle[] = {
      {"gleich, nur anders umbrochen",
       "Projektdruck vom 13.03.2023\nLISTE MODULE\n\fModul: KM5 Flur\nTyp: Dimmmodul\n\n"
       "Modul: KM3 Keller\nTyp: Schaltmodul\n  3 Objekt: Licht3_2 Decke\nTyp: Schalter\n"
       "Makro: Licht3_2_M1\n    WENN T = EIN DANN\nLicht3_2 := EIN   \nENDEWENN\n",
       0, ""},
      {"umbenannt",
       "LISTE MODULE\nModul: KM3 Keller\nTyp: Schaltmodul\nObjekt: Lampe3_2 Decke\nTyp: Schalter\n"
       "Makro: Licht3_2_M1\nWENN T = EIN DANN\n  Licht3_2 := EIN\nENDEWENN\nModul: KM5 Flur\nTyp: Dimmmodul\n",
       1, "umbenannt Objekt \"Licht3_2\" -> \"Lampe3_2\"\n"},
      {"verschoben und geändert, ein Modul neu, ein Makro weg",
       "LISTE MODULE\nModul: KM3 Keller\nTyp: Schaltmodul\n"
       "Modul: KM5 Flur\nTyp: Dimmmodul\nObjekt: Licht3_2 Decke\nTyp: Taster\nModul: KM7 Garten\nTyp: Neu\n",
       1,
       // The removed macro comes where it stood: after its object.
       "verschoben Objekt \"Licht3_2\": Modul \"KM3\" -> \"KM5\"\nge\xC3\xA4ndert Objekt \"Licht3_2\"\n"
       "entfernt Makro \"Licht3_2_M1\"\nneu Modul \"KM7\"\n"},
  };
  DateiSchreiben(ordner_ / "alt.txt", ALT);
  for (const Fall& f : faelle) {
    DateiSchreiben(ordner_ / "neu.txt", f.neu);
    const CliErgebnis e = Aufruf({"--compare", "--brief", "alt.txt", "neu.txt"});
    EXPECT_EQ(e.code, f.code) << f.name << e.fehler;
    EXPECT_EQ(e.aus, f.aus) << f.name;
    EXPECT_EQ(e.fehler, "") << f.name;
    // The same pair without --brief: the form of the output must not alter the exit code.
    const CliErgebnis bericht = Aufruf({"--compare", "alt.txt", "neu.txt"});
    EXPECT_EQ(bericht.code, f.code) << f.name;
    // With code 1 the prefix is empty and matches any report. The literal is split because the "c"
    // of "cke" would otherwise be read as a further hex digit of \xB6.
    EXPECT_TRUE(bericht.aus.starts_with(f.code == 0 ? "0 Bl\xC3\xB6"
                                                      "cke anders: "
                                                    : ""))
        << bericht.aus;
  }
  EXPECT_EQ(Dateien(ordner_), (std::vector<std::string>{"alt.txt", "neu.txt"}));
}

// With --out the report is a page's set of files: <K>_VergleichMemo.<EXT>, named on standard output.
TEST_F(CliVergleich, BerichtAlsDateien) {
  DateiSchreiben(ordner_ / "alt.txt", ALT);
  std::string neu = ALT;
  neu.replace(neu.find(":= EIN"), 6, ":= AUS");
  DateiSchreiben(ordner_ / "neu.txt", neu);
  const CliErgebnis e = Aufruf({"--compare", "--out", "o", "--format", "txt,html", "alt.txt", "neu.txt"});
  ASSERT_EQ(e.code, 1) << e.fehler;
  EXPECT_EQ(e.aus, "o/M_VergleichMemo.TXT\no/M_VergleichMemo.HTML\n");
  // Sorted by name, HTML comes before TXT; standard output lists them in the order given to
  // --format.
  EXPECT_EQ(Dateien(ordner_ / "o"), (std::vector<std::string>{"M_VergleichMemo.HTML", "M_VergleichMemo.TXT"}));
  const std::string text = DateiInhalt(ordner_ / "o" / "M_VergleichMemo.TXT");
  // The removed line has its old number in the left column, the added one its new number further
  // right, both 10 here. The leading line end ties the minus to the start of a line.
  EXPECT_NE(text.find("\r\n-     10           Licht3_2 := EIN\r\n+            10    Licht3_2 := AUS\r\n"),
            std::string::npos)
      << text;
  // Standard output gets the same report, with the line ends of the system.
  std::string ohneCr = text;
  std::erase(ohneCr, '\r');
  EXPECT_EQ(Aufruf({"--compare", "alt.txt", "neu.txt"}).aus, ohneCr);
}

TEST_F(CliVergleich, FalscheEingabeNenntAltOderNeuUndSchreibtNichts) {
  DateiSchreiben(ordner_ / "alt.txt", ALT);
  constexpr char BINAER[] =
      "\x7F"
      "ELF\x02\x01\x01\0\0\0\xFF\xFE\x00\x01";
  // The explicit length keeps the zero bytes: all 14 bytes are written, where a plain C string
  // would end after 7.
  DateiSchreiben(ordner_ / "bin.dat", std::string(BINAER, sizeof BINAER - 1));
  // It has a PDF header and end mark but no pages, so it must be refused as unreadable and not
  // compared as text.
  DateiSchreiben(ordner_ / "kaputt.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >>\ntrailer\n%%EOF\n");
  struct Fall {
    std::vector<std::string> argumente;
    std::string meldung;
  };
  const Fall faelle[] = {
      {{"fehlt.txt", "alt.txt"}, "kann den alten Ausdruck nicht lesen: fehlt.txt: "},
      {{"alt.txt", "bin.dat"}, "kann den neuen Ausdruck nicht lesen: bin.dat: "},
      {{"alt.txt", "kaputt.pdf"}, "kann den neuen Ausdruck nicht lesen: kaputt.pdf: "},
      {{"alt.txt"}, "--compare braucht zwei Eingaben"},
      {{"alt.txt", "alt.txt", "alt.txt"}, "--compare braucht zwei Eingaben"},
      {{"-", "-"}, "nur einer der beiden Ausdrucke kann die Standardeingabe sein"},
      {{"--check", "alt.txt", "alt.txt"}, "--compare passt nicht zu --check und --split"},
  };
  for (const Fall& f : faelle) {
    // Every case asks for output in "o", so the missing folder afterwards shows that the failure
    // came before any writing.
    std::vector<std::string> argumente = {"--compare", "--out", "o"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    const CliErgebnis e = Aufruf(argumente);
    // 2 stands for a failed call, apart from 1, which means that the printouts differ.
    EXPECT_EQ(e.code, 2) << f.meldung;
    EXPECT_NE(e.fehler.find("auswerten-cli: " + f.meldung), std::string::npos) << e.fehler;
    EXPECT_EQ(e.aus, "");
    EXPECT_FALSE(fs::exists(ordner_ / "o")) << f.meldung;
  }
  const CliErgebnis kurz = Aufruf({"--brief", "alt.txt"});
  EXPECT_EQ(kurz.code, 2);
  EXPECT_NE(kurz.fehler.find("--brief und --exact gehen nur mit --compare"), std::string::npos);
  // Help and version come whatever else the comparison is given.
  for (const char* frage : {"--help", "--version"}) {
    const CliErgebnis e = Aufruf({"--compare", "--brief", "--exact", frage});
    EXPECT_EQ(e.code, 0) << frage << ": " << e.fehler;
    EXPECT_NE(e.aus, "") << frage;
  }
}

}  // namespace
}  // namespace auswerten::test
