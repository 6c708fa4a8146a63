// The menu bar: "Datei", "Export" and "Suchen" with their entries and separators.
#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace auswerten::app {

// Each entry is named after its caption; the comments give the form's names.
struct Menues {
  QMenu* Datei = nullptr;             // MenuItem1
  QAction* Oeffnen = nullptr;         // MenuItem4
  QMenu* ZuletztGeoeffnet = nullptr;  // the last files opened
  QAction* Drucken = nullptr;         // the page shown, Ctrl+P
  QAction* VergleichenMit = nullptr;  // "vergleichen mit ...": an older printout against the source
  QAction* Beenden = nullptr;         // MenuItem3
  QMenu* Export = nullptr;            // MenuItem5
  std::array<QAction*, 6> exporte{};  // MenuItem6, 7, 9, 10, 11, 12 in menu order
  QAction* ExporteAutomatischOeffnen = nullptr;
  QMenu* Suchen = nullptr;  // MenuItem2, its entries hidden
  QAction* Suchen_Menue = nullptr;
  QAction* Weitersuchen_Menue = nullptr;
};

Menues MenuesAnlegen(QMenuBar& leiste);

}  // namespace auswerten::app
