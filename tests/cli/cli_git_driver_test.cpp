// The diff driver of the README: `git diff` of a stored printout shows the comparison.
#include <cstdio>

#include "cli_run.h"

namespace auswerten::test {
namespace {

// The driver's command as the README gives it: git appends the path, the old file, its hash and
// mode, the new file, its hash and mode.
constexpr const char* DIFF_BEFEHL =
    "sh -c 'printf \"%s\\n\" \"$1\"; auswerten-cli --compare \"$2\" \"$5\"; [ $? -le 1 ]' auswerten-diff";

class GitTreiber : public CliTest {
 protected:
  // The command's standard output and error, run in the scratch folder; code its exit code.
  std::string Shell(const std::string& befehl, int& code) const {
    const std::string ganz = "cd '" + ordner_.string() + "' && PATH='" +
                             fs::path(AUSWERTEN_CLI).parent_path().string() + "':\"$PATH\" " + befehl + " 2>&1";
    std::string aus;
    FILE* p = ::popen(ganz.c_str(), "r");
    if (!p) return aus;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
    const int status = ::pclose(p);
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return aus;
  }
  std::string Shell(const std::string& befehl) const {
    int code = 0;
    std::string aus = Shell(befehl, code);
    EXPECT_EQ(code, 0) << befehl << "\n" << aus;
    return aus;
  }
};

TEST_F(GitTreiber, GitDiffZeigtDenVergleich) {
  int code = 0;
  Shell("git --version", code);
  if (code != 0) GTEST_SKIP() << "git fehlt";
  const std::string druck =
      "LISTE MODULE\nModul: KM1 Keller\nObjekt: Licht1 Decke\nMakro: Licht1_M1\nWENN T = EIN DANN\n"
      "  Licht1 := EIN\nENDEWENN\nModul: KM2 Flur\n";
  Shell("git init -q && git config user.email t@example.org && git config user.name Test");
  Shell(std::string("git config diff.auswerten.command \"") + [] {
    std::string befehl;
    for (const char* c = DIFF_BEFEHL; *c; ++c) {
      if (*c == '"' || *c == '\\' || *c == '$') befehl += '\\';
      befehl += *c;
    }
    return befehl;
  }() + "\"");
  DateiSchreiben(ordner_ / ".gitattributes", "*.txt diff=auswerten\n");
  DateiSchreiben(ordner_ / "druck.txt", druck);
  Shell("git add -A && git commit -qm eins");
  // Only the order and a line's indentation change here, and one macro line.
  std::string neu =
      "LISTE MODULE\nModul: KM2 Flur\nModul: KM1 Keller\nObjekt: Licht1 Decke\nMakro: Licht1_M1\n"
      "WENN T = EIN DANN\nLicht1 := AUS\nENDEWENN\n";
  DateiSchreiben(ordner_ / "druck.txt", neu);
  Shell("git commit -qam zwei");
  const std::string diff = Shell("git diff HEAD~1 HEAD");
  EXPECT_EQ(diff,
            "druck.txt\n"
            "1 Block anders: 0 neu, 0 entfernt, 0 umbenannt, 0 verschoben, 1 ge\xC3\xA4ndert; 3 gleich\n"
            "Kopf alt: LISTE MODULE\n"
            "Kopf neu: LISTE MODULE\n"
            "\n"
            "ge\xC3\xA4ndert Makro \"Licht1_M1\" (alt Zeile 4, neu Zeile 5)\n"
            "@@ alt Zeile 4 neu Zeile 5 @@\n"
            "       4      5  Makro: Licht1_M1\n"
            "       5      6  WENN T = EIN DANN\n"
            "-      6           Licht1 := EIN\n"
            "+             7  Licht1 := AUS\n"
            "       7      8  ENDEWENN\n");
  // A file that is no printout stops git with the tool's message, as an unreadable file should.
  DateiSchreiben(ordner_ / "druck.txt", std::string("\0\1\2\3binär", 10));
  Shell("git commit -qam drei");
  const std::string kaputt = Shell("git diff HEAD~1 HEAD", code);
  EXPECT_NE(code, 0);
  EXPECT_NE(kaputt.find("kann den neuen Ausdruck nicht lesen"), std::string::npos) << kaputt;
}

}  // namespace
}  // namespace auswerten::test
