// The pages of the page control, built from the page table.
#pragma once

#include <QString>
#include <map>
#include <memory>

#include "highlight/compare_highlighter.h"

class QTabWidget;
class QPushButton;

namespace auswerten::app {

class Editor;
class OptionSeite;

struct SeitenInhalt {
  std::map<QString, Editor*> editoren;  // by object name
  OptionSeite* optionen = nullptr;
  QPushButton* LoeVerweiseAusMakro = nullptr;
  // The colours of "Vergleich", which marks the changed words of the report it shows.
  std::unique_ptr<highlight::VergleichsHighlighter> vergleichsFarben;
};

// Adds the thirteen pages in page order; pages whose tab is hidden get no tab.
SeitenInhalt SeitenAnlegen(QTabWidget& PageDock);

}  // namespace auswerten::app
