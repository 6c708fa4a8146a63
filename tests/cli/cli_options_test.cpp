// The batch tool's conventions: --help, --version, standard input, --out - and the user's locale.
#include <locale.h>

#include <algorithm>
#include <sstream>

#include "build_info.h"
#include "cli_run.h"
#include "model/options.h"

namespace auswerten::test {
namespace {

// Runs the built tool as a child process and checks its exit code, both output streams and the
// files it writes. The scratch folder from CliTest is also the tool's working folder, so a
// relative name in the arguments and the same name under ordner_ mean one file, which a test has
// to write before the call. The tests of the help and the manual page take their expectations from
// the option table and from the help text itself, so a new option is checked without a change
// here.
class CliKonventionen : public CliTest {
 protected:
  // As Aufruf, with standard input read from the file `eingabe` in the scratch folder and the
  // environment changed by `umgebung`.
  CliErgebnis AufrufMitEingabe(const std::vector<std::string>& argumente, const std::string& eingabe,
                               const std::vector<std::string>& umgebung = {}) const {
    Startart art;
    // Resolved against the scratch folder and opened without creating it, so the file must exist
    // before the call.
    art.eingabe = eingabe;
    art.umgebung = umgebung;
    return Aufruf(argumente, art);
  }
};

TEST_F(CliKonventionen, HilfeNenntJedeOptionJedenNamenUndIhrBeispielLaeuft) {
  const auto e = Aufruf({"--help"});
  ASSERT_EQ(e.code, 0);
  EXPECT_EQ(e.fehler, "");
  // The heading is split after \xBC because the following "c" is a hex digit and would be read as
  // part of the escape.
  for (const char* teil :
       {"--out", "--format", "--set", "--split", "--check", "--help", "--version", "txt", "html", "rtf",
        "R\xC3\xBC"
        "ckgabewerte",
        "  0 ", "  1 ", "  2 ", "  3 "})
    EXPECT_NE(e.aus.find(teil), std::string::npos) << teil;
  for (const auto& o : OptionsTabelle()) EXPECT_NE(e.aus.find("  " + std::string(o.name) + "="), std::string::npos);
  EXPECT_EQ(Aufruf({"-h"}).aus, e.aus);
  // A terminal of 80 columns shows every line whole; no accelerator sign of a menu caption.
  std::istringstream zeilen(e.aus);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    // Counts each byte except UTF-8 continuation bytes (10xxxxxx), so "ü", stored as C3 BC, takes
    // one column: C3 is counted, BC is not.
    const auto spalten = std::count_if(zeile.begin(), zeile.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(spalten, 79) << zeile;
    EXPECT_EQ(zeile.find('&'), std::string::npos) << zeile;
  }
  // The last words say where bugs go.
  EXPECT_TRUE(e.aus.ends_with("\n\n" AUSWERTEN_FEHLER_MELDEN)) << e.aus;

  // The example must work as printed, on the sample printout.
  const auto beispiel = e.aus.find("\n  auswerten-cli ", e.aus.find("Beispiel"));
  ASSERT_NE(beispiel, std::string::npos);
  // Offset 16 is the blank after the tool's name: one newline, two blanks and 13 letters come
  // before it. The search for the line's end starts one further on, past the newline that the
  // match begins with.
  std::string zeile = e.aus.substr(beispiel + 16, e.aus.find('\n', beispiel + 1) - beispiel - 16);
  fs::copy_file(fs::path(AUSWERTEN_QUELLORDNER) / "examples/modulliste.txt", ordner_ / "modulliste.txt");
  std::vector<std::string> argumente;
  // The stream holds its own copy, so zeile can be reused for the words. They are split at white
  // space only, so a quoted argument in the example would arrive with its quotes.
  for (std::istringstream woerter(zeile); woerter >> zeile;) argumente.push_back(zeile);
  const auto lauf = Aufruf(argumente);
  EXPECT_EQ(lauf.code, 0) << lauf.fehler;
  EXPECT_GT(Zeilen(lauf.aus).size(), 8u);
}

TEST_F(CliKonventionen, ManSeiteKenntJedeOptionDerHilfe) {
  const std::string hilfe = Aufruf({"--help"}).aus;
  const std::string man = DateiInhalt(fs::path(AUSWERTEN_QUELLORDNER) / "packaging/man/auswerten-cli.1");
  ASSERT_FALSE(man.empty());
  for (std::size_t p = hilfe.find("--"); p != std::string::npos; p = hilfe.find("--", p + 2)) {
    const std::size_t ende = hilfe.find_first_not_of("abcdefghijklmnopqrstuvwxyz", p + 2);
    // A bare "--" has no letters after it and names no option.
    if (ende == p + 2) continue;
    const std::string name = hilfe.substr(p + 2, ende - p - 2);
    // The manual page's source writes each hyphen of an option as "\-".
    EXPECT_NE(man.find("\\-\\-" + name), std::string::npos) << name;
  }
  const Optionen vorgabe;
  for (const auto& o : OptionsTabelle()) {
    const std::string wert = o.istCheckbox ? (vorgabe.*(o.haken) ? "1" : "0") : vorgabe.*(o.text);
    // The newline before and the tab after make the entry match as a whole: a default of "1" is
    // not found in "10", nor a name at the end of a longer one.
    std::string eintrag(1, '\n');
    eintrag += o.name;
    eintrag += '=';
    eintrag += wert;
    eintrag += '\t';
    EXPECT_NE(man.find(eintrag), std::string::npos) << o.name;
  }
}

TEST_F(CliKonventionen, VersionAusCMake) {
  for (const char* option : {"--version", "-V"}) {
    const auto e = Aufruf({option});
    EXPECT_EQ(e.code, 0);
    // The name and version on the first line, as tools that read versions expect, then the
    // copyright and the licence.
    EXPECT_TRUE(e.aus.starts_with("auswerten-cli " AUSWERTEN_VERSION "\nCopyright (C) 20")) << e.aus;
    EXPECT_NE(e.aus.find("GPL"), std::string::npos) << e.aus;
    EXPECT_EQ(e.fehler, "");
  }
  EXPECT_FALSE(fs::exists(ordner_ / "Export"));
}

TEST_F(CliKonventionen, StandardeingabeWieEineDatei) {
  // Byte-order mark, CR LF, a lone CR and a Windows-1252 byte: read as from a file.
  const std::string druck =
      "\xEF\xBB\xBFLISTE MODULE\r\nModul: K1 K\xFC"
      "che\rWENN a\n";
  DateiSchreiben(ordner_ / "druck.txt", druck);
  DateiSchreiben(ordner_ / "-druck.txt", druck);
  const auto datei = Aufruf({"--out", "datei", "druck.txt"});
  ASSERT_EQ(datei.code, 0) << datei.fehler;
  const auto ein = AufrufMitEingabe({"--out", "ein", "-"}, "druck.txt");
  ASSERT_EQ(ein.code, 0) << ein.fehler;
  // After "--" a name with a leading "-" is a file, not an option.
  ASSERT_EQ(Aufruf({"--out", "strich", "--", "-druck.txt"}).code, 0);
  EXPECT_EQ(Zeilen(ein.aus).front(), "[Modul]");
  for (const char* name : {"M_QuellMemo.TXT", "M_ZielMemo.TXT", "M_ModuleMemo.TXT", "M_UmlauteMemo.TXT"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DateiInhalt(ordner_ / "ein" / name), DateiInhalt(ordner_ / "datei" / name));
    EXPECT_EQ(DateiInhalt(ordner_ / "strich" / name), DateiInhalt(ordner_ / "datei" / name));
  }
  // The comparisons above would also hold if all runs were wrong alike or the files were missing,
  // which read as empty. This pins the result: no byte-order mark, FC turned into C3 BC, and CR LF
  // for the lone CR and the lone LF.
  EXPECT_EQ(DateiInhalt(ordner_ / "ein/M_QuellMemo.TXT"),
            "LISTE MODULE\r\nModul: K1 K\xC3\xBC"
            "che\r\nWENN a\r\n");
}

TEST_F(CliKonventionen, AusgabeNachStandardausgabeWirdAbgelehnt) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  for (const std::vector<std::string>& argumente :
       {std::vector<std::string>{"--out", "-", "d.txt"}, {"--out=-", "d.txt"}, {"d.txt", "-o", "-"}}) {
    const auto e = Aufruf(argumente);
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.fehler.find("--out -"), std::string::npos) << e.fehler;
    EXPECT_NE(e.fehler.find("mehrere Dateien"), std::string::npos) << e.fehler;
    EXPECT_EQ(e.aus, "");
  }
  // Aufruf deletes its two capture files after reading them, so d.txt alone remains; a file or
  // folder named "-" would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);
}

TEST_F(CliKonventionen, OptionenAuchNachDerEingabe) {
  DateiSchreiben(ordner_ / "d.txt", "x\n");
  const auto e = Aufruf({"d.txt", "-f", "html", "-o", "a"});
  ASSERT_EQ(e.code, 0) << e.fehler;
  EXPECT_TRUE(fs::exists(ordner_ / "a/k_ZielMemo.HTML"));
  const auto falsch = Aufruf({"d.txt", "-x"});
  EXPECT_EQ(falsch.code, 2);
  EXPECT_NE(falsch.fehler.find("\"-x\""), std::string::npos) << falsch.fehler;
}

TEST_F(CliKonventionen, GrundDesSystemsInDerSpracheDesBenutzers) {
  // Only probes whether the locale is installed; the tool gets its own through the environment.
  if (locale_t de = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr))
    freelocale(de);
  else
    GTEST_SKIP() << "locale de_DE.UTF-8 not installed (scripts/setup creates it)";
  DateiSchreiben(ordner_ / "leer", "");
  // LANGUAGE is emptied because gettext prefers it to LC_ALL when choosing the language of
  // messages.
  const auto deutsch = AufrufMitEingabe({"fehlt.txt"}, "leer", {"LANGUAGE=", "LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(deutsch.code, 1);
  EXPECT_NE(deutsch.fehler.find("fehlt.txt"), std::string::npos) << deutsch.fehler;
  EXPECT_NE(deutsch.fehler.find("Datei oder Verzeichnis nicht gefunden"), std::string::npos) << deutsch.fehler;
  // The same failure under another locale shows that the reason follows the environment and is not
  // fixed German text.
  const auto englisch = AufrufMitEingabe({"fehlt.txt"}, "leer", {"LANGUAGE=", "LC_ALL=C.UTF-8"});
  EXPECT_NE(englisch.fehler.find("No such file or directory"), std::string::npos) << englisch.fehler;
}

}  // namespace
}  // namespace auswerten::test
