// Times the RTF and HTML writers on a generated formatted listing of 100,000 lines (about 2.5 MB),
// from the editor's text to the written file. Usage: export_bench [listing-file [output-folder]]
// writes the listing to listing-file (for a comparison with other tools) and the exports to the
// output folder (default: the system's temporary folder). Prints the best of several runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "export/writers.h"
#include "files/atomic_file.h"

namespace {

using namespace auswerten;

// A listing as the formatting run writes it: macros indented by their nesting, module and object
// headers, strings, numbers, umlauts and a few symbols.
ZeilenListe ErzeugeListing(int anzahl) {
  static const char* const kVorlagen[] = {
      "MAKRO %d Küche Licht Decke",
      "  WENN Bewegung_%d IST EINGESCHALTET DANN",
      "    SETZEWERT Dimmer_%d = 75",
      "    WARTE 00:0%d:30",
      "  SONST",
      "    AUSSCHALTEN Licht_Flur_%d",
      "  ENDEWENN",
      "MODUL %d: \"Heizung Bad\" 21°C",
      "OBJEKT %d Rollladen Süd Wohnzimmer",
      "  SCHREIBEDATEI(\"log.txt\", %d)",
      "  STARTE Timer_%d",
  };
  ZeilenListe z;
  char puffer[96];
  const int n = static_cast<int>(sizeof kVorlagen / sizeof kVorlagen[0]);
  for (int i = 0; i < anzahl; ++i) {
    std::snprintf(puffer, sizeof puffer, kVorlagen[i % n], i % 10 == 0 ? i : i % 9);
    z.Append(puffer);
  }
  return z;
}

double Sekunden(void (*schreiber)(const ExportQuelle&, const std::string&, bool&, std::string*),
                const ExportQuelle& quelle, const std::string& pfad) {
  double beste = 1e9;
  for (int lauf = 0; lauf < 7; ++lauf) {
    bool ok = false;
    const auto start = std::chrono::steady_clock::now();
    schreiber(quelle, pfad, ok, nullptr);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
    if (!ok) {
      std::fprintf(stderr, "export to %s failed\n", pfad.c_str());
      std::exit(1);
    }
    beste = std::min(beste, dauer.count());
  }
  return beste;
}

}  // namespace

int main(int argc, char** argv) {
  const ZeilenListe listing = ErzeugeListing(100000);
  const std::string text = listing.Text();
  if (argc > 1) {
    AtomareDatei datei(argv[1]);
    datei.Schreiben(text);
    if (!datei.Einsetzen()) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
  }
  const std::filesystem::path ordner = argc > 2 ? argv[2] : std::filesystem::temp_directory_path();
  const ExportQuelle quelle{&listing, &highlight::SynAnySyn1(), 0xFFFFFF};
  std::printf("listing: %d lines, %zu bytes\n", listing.Count(), text.size());
  std::printf("ours RTF:  %.3f s\n", Sekunden(ExportNachRTF, quelle, (ordner / "export_bench.RTF").string()));
  std::printf("ours HTML: %.3f s\n", Sekunden(ExportNachHTML, quelle, (ordner / "export_bench.HTML").string()));
  return 0;
}
