// The pages of the page control, built from the page table.
#pragma once

#include <QString>
#include <cstdint>
#include <map>

class QTabWidget;
class QPushButton;

namespace auswerten::app {

class Editor;
class OptionSeite;

// ZielMemo shows the menu-bar grey; the batch tool uses the same value so both export alike.
inline constexpr std::uint32_t ZIELMEMO_HINTERGRUND_APP = 0xF0F0F0;

struct SeitenInhalt {
  std::map<QString, Editor*> editoren;  // by object name
  OptionSeite* optionen = nullptr;
  QPushButton* LoeVerweiseAusMakro = nullptr;
};

// Adds the thirteen pages in page order; pages whose tab is hidden get no tab.
SeitenInhalt SeitenAnlegen(QTabWidget& PageDock);

}  // namespace auswerten::app
