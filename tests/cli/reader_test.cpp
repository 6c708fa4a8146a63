// Real readers of the exported views: an HTML5 parser (html5lib) reads every HTML view and
// LibreOffice every RTF view of the sample printouts and of a printout full of awkward characters;
// the text they get must be the view's. A reader that is not installed skips its test, visibly,
// unless AUSWERTEN_LESER_PFLICHT=1 asks for every reader (.ci/run does): then it fails.
#include <cstdlib>
#include <cstring>
#include <map>

#include "cli_run.h"
#include "engine/views.h"

namespace auswerten::test {
namespace {

class Leser : public CliTest {
 protected:
  // Every view of the three printouts in all formats, one folder each; the view's lines come
  // from its text export.
  void SetUp() override {
    CliTest::SetUp();
    std::string schwierig =
        "\n"  // a first empty line
        "NUL \0 Seite 1 von 2\fModul: K1 <Licht> & \"Flur\"\n"
        "\x01\x02\x1b[0m\tTab \x1f\x7f K\xC3\xBC"
        "che \xE2\x82\xAC\n"
        "</pre><script>x</script>\n"
        "Makro: K\xC3\xBC"
        "che \xC3\x96l \xC3\x9C"
        "bung \xC3\x84pfel Stra\xC3\x9F"
        "e\n"
        "WENN Temperatur > 21\xC2\xB0"
        "C DANN\n"
        "  SETZEWERT \"Wert\" {a} \\b0 \\'e4 \xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80\n"
        "ENDEWENN\n"
        "\n";
    schwierig[5] = '\0';
    DateiSchreiben(ordner_ / "schwierig.txt", schwierig);
    for (const fs::path& eingabe :
         {fs::path(AUSWERTEN_QUELLORDNER) / "examples" / "modulliste.txt",
          fs::path(AUSWERTEN_QUELLORDNER) / "examples" / "objektliste.txt", ordner_ / "schwierig.txt"}) {
      const std::string name = eingabe.stem().string();
      const auto e = Aufruf({"--out", name, "--format", "txt,html,rtf", eingabe.string()});
      ASSERT_EQ(e.code, 0) << e.fehler;
      for (const auto& eintrag : fs::directory_iterator(ordner_ / name)) {
        if (eintrag.path().extension() != ".TXT") continue;
        const fs::path ohne = eintrag.path().parent_path() / eintrag.path().stem();
        ansichten_[ohne] = TextZeilen(DateiInhalt(eintrag.path()));
      }
    }
    // The comparison of two of them, with their hard bytes in its lines.
    const auto vergleich =
        Aufruf({"--compare", "--out", "vergleich", "--format", "txt,html,rtf",
                (fs::path(AUSWERTEN_QUELLORDNER) / "examples" / "modulliste.txt").string(), "schwierig.txt"});
    ASSERT_EQ(vergleich.code, 1) << vergleich.fehler;
    ansichten_[ordner_ / "vergleich" / "k_VergleichMemo"] =
        TextZeilen(DateiInhalt(ordner_ / "vergleich" / "k_VergleichMemo.TXT"));
    // And one whose changed lines have their changed words marked, a character HTML escapes among them.
    const fs::path beispiel = fs::path(AUSWERTEN_QUELLORDNER) / "examples" / "modulliste.txt";
    std::string geaendert = DateiInhalt(beispiel);
    for (const auto& [was, wodurch] : {std::pair<std::string, std::string>{"Sicherung F3", "Sicherung <F4>"},
                                       {"Licht_Decke1 := EIN", "Licht_Decke1 := AUS"}}) {
      const auto stelle = geaendert.find(was);
      ASSERT_NE(stelle, std::string::npos) << was;
      geaendert.replace(stelle, was.size(), wodurch);
    }
    DateiSchreiben(ordner_ / "geaendert.txt", geaendert);
    const auto woerter =
        Aufruf({"--compare", "--out", "woerter", "--format", "txt,html,rtf", beispiel.string(), "geaendert.txt"});
    ASSERT_EQ(woerter.code, 1) << woerter.fehler;
    ansichten_[ordner_ / "woerter" / "M_VergleichMemo"] =
        TextZeilen(DateiInhalt(ordner_ / "woerter" / "M_VergleichMemo.TXT"));
    ASSERT_EQ(ansichten_.size(), 3 * ANZAHL_AUSDRUCK_ANSICHTEN + 2);  // three printouts, two comparisons
  }

  static std::vector<std::string> TextZeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0; anfang < text.size();) {
      const auto ende = text.find("\r\n", anfang);
      zeilen.push_back(text.substr(anfang, ende - anfang));
      anfang = ende + 2;
    }
    return zeilen;
  }

  // The text a reader gives for the lines: each line ended by a line break; `zeichen` maps the
  // bytes the format shows differently.
  static std::string Erwartet(const std::vector<std::string>& zeilen, const std::map<char, std::string>& zeichen) {
    std::string r;
    for (const auto& z : zeilen) {
      for (char c : z) {
        const auto it = zeichen.find(c);
        r += it == zeichen.end() ? std::string(1, c) : it->second;
      }
      r += '\n';
    }
    return r;
  }

  // Views without a file extension (folder/M_ZielMemo) and their lines.
  std::map<fs::path, std::vector<std::string>> ansichten_;
};

// A reader that is not installed: the test is skipped and says why, or fails where every reader
// is required.
void LeserFehlt(const std::string& leser, const std::string& paket) {
  const char* pflicht = std::getenv("AUSWERTEN_LESER_PFLICHT");
  if (pflicht && std::strcmp(pflicht, "1") == 0) {
    FAIL() << leser << " is not installed, and AUSWERTEN_LESER_PFLICHT=1 requires every reader (" << paket << ")";
  }
  GTEST_SKIP() << leser << " is not installed (" << paket << "); AUSWERTEN_LESER_PFLICHT=1 makes this a failure";
}

std::string Steuerbild(char c) {  // U+2400 plus the byte, in UTF-8
  const unsigned code = 0x2400u + static_cast<unsigned char>(c);
  return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

// A python that has html5lib, or "".
std::string PythonMitHtml5lib() {
  for (const char* kandidat : {"/usr/bin/python3", "python3"})
    if (std::system((std::string(kandidat) + " -c 'import html5lib' >/dev/null 2>&1").c_str()) == 0) return kandidat;
  return {};
}

// The changed words of the comparison, as the words marked in the HTML file and as the underlined
// words the office reads from the RTF file.
const char* const MARKIERT_HTML = "-F3\n+<F4>\n-EIN\n+AUS\n";
const char* const MARKIERT_RTF = "_F3\n_<F4>\n_EIN\n_AUS\n";

TEST_F(Leser, Html5ParserLiestDenTextJederAnsicht) {
  const std::string python = PythonMitHtml5lib();
  if (python.empty()) return LeserFehlt("python3 with html5lib", "scripts/setup installs it");

  std::string befehl = python + " '" AUSWERTEN_QUELLORDNER "/tests/cli/html_text.py'";
  for (const auto& [ansicht, zeilen] : ansichten_) befehl += " '" + ansicht.string() + ".HTML'";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  for (const auto& [ansicht, zeilen] : ansichten_) {
    // HTML cannot hold NUL: it shows the control picture.
    EXPECT_EQ(DateiInhalt(ansicht.string() + ".HTML.text"), Erwartet(zeilen, {{'\0', Steuerbild('\0')}}))
        << ansicht.filename();
  }
  const std::string bericht = (ordner_ / "woerter" / "M_VergleichMemo.HTML").string();
  ASSERT_EQ(
      std::system((python + " '" AUSWERTEN_QUELLORDNER "/tests/cli/html_text.py' --marken '" + bericht + "'").c_str()),
      0);
  EXPECT_EQ(DateiInhalt(bericht + ".marken"), MARKIERT_HTML);
}

TEST_F(Leser, LibreOfficeLiestDenTextJederRtfAnsicht) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    return LeserFehlt("LibreOffice (soffice)", "scripts/setup --with-office installs it");
  // One run for every file: starting the office is most of the time. Empty views give empty
  // files, which are no documents.
  std::string befehl = "cd '" + ordner_.string() + "' && soffice -env:UserInstallation=file://" + ordner_.string() +
                       "/profil --headless --convert-to 'txt:Text (encoded):UTF8' --outdir gelesen";
  for (const auto& [ansicht, zeilen] : ansichten_)
    if (!zeilen.empty()) befehl += " '" + ansicht.string() + ".RTF'";
  ASSERT_EQ(std::system((befehl + " >/dev/null 2>&1").c_str()), 0);

  // A form feed is a page break, which the office's text output shows as a line break; every
  // other control character but the tab is its control picture.
  std::map<char, std::string> zeichen = {{'\f', "\n"}};
  for (char c = 0; c < 0x20; ++c)
    if (c != '\t' && c != '\f') zeichen[c] = Steuerbild(c);
  for (const auto& [ansicht, zeilen] : ansichten_) {
    if (zeilen.empty()) continue;
    std::string text = DateiInhalt(ordner_ / "gelesen" / (ansicht.filename().string() + ".txt"));
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    EXPECT_EQ(text, Erwartet(zeilen, zeichen)) << ansicht.filename();
  }

  // The marked words, underlined: the office's HTML of the report read by the HTML5 parser.
  const std::string python = PythonMitHtml5lib();
  if (python.empty()) return LeserFehlt("python3 with html5lib", "scripts/setup installs it");
  ASSERT_EQ(std::system((befehl.substr(0, befehl.find("--convert-to")) +
                         "--convert-to html --outdir html 'woerter/M_VergleichMemo.RTF' >/dev/null 2>&1")
                            .c_str()),
            0);
  const std::string gelesen = (ordner_ / "html" / "M_VergleichMemo.html").string();
  ASSERT_EQ(
      std::system((python + " '" AUSWERTEN_QUELLORDNER "/tests/cli/html_text.py' --marken '" + gelesen + "'").c_str()),
      0);
  EXPECT_EQ(DateiInhalt(gelesen + ".marken"), MARKIERT_RTF);
}

}  // namespace
}  // namespace auswerten::test
