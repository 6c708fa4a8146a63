// The formatting run with and without recording where the lines came from: median seconds of
// RUNS runs each, alternating, and the ratio. Target: recording costs at most 10 % of the run.
//   origin_bench PRINTOUT [RUNS]     (printouts: bench/printouts.sh listing 1000000 > file)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/formatting_run.h"
#include "input/input_file.h"
#include "text/line_list.h"

namespace {

double Lauf(const auswerten::ZeilenListe& quelle, bool aufzeichnen) {
  auswerten::Ansichten ansichten;
  ansichten.herkunftAufzeichnen = aufzeichnen;
  auswerten::LaufZustand zustand;
  const auto anfang = std::chrono::steady_clock::now();
  auswerten::UebernehmeBtnClick(quelle, auswerten::Optionen{}, ansichten, zustand);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: origin_bench PRINTOUT [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  auswerten::ZeilenListe quelle;
  if (const auswerten::Ergebnis gelesen = auswerten::EingabeDateiLesen(argv[1], quelle); !gelesen) {
    std::fprintf(stderr, "%s\n", gelesen.MitPfad(argv[1]).c_str());
    return 1;
  }
  std::vector<double> ohne, mit;
  Lauf(quelle, true);  // warms the allocator and the caches
  for (int i = 0; i < runs; ++i) {
    ohne.push_back(Lauf(quelle, false));
    mit.push_back(Lauf(quelle, true));
  }
  const double o = Median(ohne), m = Median(mit);
  std::printf("%d lines, median of %d: run %.3f s, with recording %.3f s, +%.1f %%\n", quelle.Count(), runs, o, m,
              100.0 * (m - o) / o);
  return 0;
}
