// The views of the sample printouts, byte for byte against tests/data: each folder there is one
// case, its file `aufruf` the batch tool's arguments (one a line, the printout last, relative to
// the source folder), the other files what the tool must write. A file that differs is reported
// as `path:LINE: is different` at its first differing line, and what was written lands beside it
// as `path.new`; scripts/bless renews the references.
#include <algorithm>
#include <set>

#include "cli_run.h"

namespace auswerten::test {
namespace {

using Referenz = CliTest;

const fs::path DATEN = fs::path(AUSWERTEN_QUELLORDNER) / "tests" / "data";

// The files of a folder, without the case's arguments and what an earlier mismatch left.
std::set<std::string> Dateinamen(const fs::path& ordner) {
  std::set<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner)) {
    const std::string name = eintrag.path().filename().string();
    if (name != "aufruf" && !name.ends_with(".new")) namen.insert(name);
  }
  return namen;
}

// The line (from 1) of the first byte where the two texts differ.
std::size_t ErsteAndereZeile(const std::string& erwartet, const std::string& ist) {
  const auto [e, i] = std::mismatch(erwartet.begin(), erwartet.end(), ist.begin(), ist.end());
  return 1 + static_cast<std::size_t>(std::count(erwartet.begin(), e, '\n'));
}

TEST_F(Referenz, BeispielausdruckeErgebenDieGespeichertenAnsichten) {
  std::size_t faelle = 0;
  for (const auto& fall : fs::directory_iterator(DATEN)) {
    if (!fs::exists(fall.path() / "aufruf")) continue;
    ++faelle;
    const std::string name = fall.path().filename().string();
    std::vector<std::string> argumente = {"--out", name};
    for (const std::string& a : Zeilen(DateiInhalt(fall.path() / "aufruf"))) argumente.push_back(a);
    argumente.back() = (fs::path(AUSWERTEN_QUELLORDNER) / argumente.back()).string();
    const auto e = Aufruf(argumente);
    ASSERT_EQ(e.code, 0) << name << ": " << e.fehler;

    const std::set<std::string> erwartet = Dateinamen(fall.path());
    std::set<std::string> alle = Dateinamen(ordner_ / name);
    alle.insert(erwartet.begin(), erwartet.end());
    for (const std::string& datei : alle) {
      const fs::path referenz = fall.path() / datei;
      const fs::path neu = referenz.string() + ".new";
      if (!fs::exists(ordner_ / name / datei)) {
        ADD_FAILURE() << referenz.string() << ":1: is different: not written";
        continue;
      }
      const std::string ist = DateiInhalt(ordner_ / name / datei);
      const std::string soll = erwartet.count(datei) ? DateiInhalt(referenz) : std::string();
      if (erwartet.count(datei) && ist == soll) {
        fs::remove(neu);
        continue;
      }
      DateiSchreiben(neu, ist);
      ADD_FAILURE() << referenz.string() << ":" << ErsteAndereZeile(soll, ist) << ": is different"
                    << (erwartet.count(datei) ? "" : " (written, but there is no reference)")
                    << "; written: " << neu.string();
    }
  }
  EXPECT_NE(faelle, 0u) << "no case in " << DATEN.string();
}

}  // namespace
}  // namespace auswerten::test
