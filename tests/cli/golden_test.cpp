// The views of the sample printouts, byte for byte against tests/data (scripts/bless renews them).
#include <set>

#include "cli_run.h"

namespace auswerten::test {
namespace {

using Referenz = CliTest;

std::set<std::string> Dateinamen(const fs::path& ordner) {
  std::set<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner)) namen.insert(eintrag.path().filename().string());
  namen.erase(".gitattributes");
  return namen;
}

TEST_F(Referenz, BeispielausdruckeErgebenDieGespeichertenAnsichten) {
  for (const std::string name : {"modulliste", "objektliste"}) {
    const fs::path beispiel = fs::path(AUSWERTEN_QUELLORDNER) / "examples" / (name + ".txt");
    const fs::path erwartet = fs::path(AUSWERTEN_QUELLORDNER) / "tests" / "data" / name;
    const auto e = Aufruf({"--out", name, beispiel.string()});
    ASSERT_EQ(e.code, 0) << e.fehler;
    ASSERT_EQ(Dateinamen(ordner_ / name), Dateinamen(erwartet)) << name;
    for (const auto& datei : Dateinamen(erwartet))
      EXPECT_TRUE(DateiInhalt(ordner_ / name / datei) == DateiInhalt(erwartet / datei)) << name << "/" << datei;
  }
}

}  // namespace
}  // namespace auswerten::test
