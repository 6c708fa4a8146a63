// The pages of the page control, built from the page table.
#pragma once

#include <QString>
#include <map>

class QTabWidget;
class QPushButton;

namespace auswerten::app {

class Editor;
class OptionSeite;

struct SeitenInhalt {
  std::map<QString, Editor*> editoren;  // by object name
  OptionSeite* optionen = nullptr;
  QPushButton* LoeVerweiseAusMakro = nullptr;
};

// Adds the thirteen pages in page order; pages whose tab is hidden get no tab.
SeitenInhalt SeitenAnlegen(QTabWidget& PageDock);

}  // namespace auswerten::app
