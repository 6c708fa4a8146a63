// Where the main window opens: its size as designed, but never larger than the free area of its
// screen, frame included, and centred on that area.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace auswerten::app {

// 1918 x 545 pixels at 120 pixels per inch, in device-independent pixels (96 per inch).
inline constexpr QSize ENTWURFS_GROESSE{1534, 436};

// The client area for a window of the wished size whose frame adds the margins, on the area free
// for windows.
QRect Einpassen(QSize wunsch, const QRect& verfuegbar, const QMargins& rahmen);

// Places the window so on the screen it opens on, and again once its frame is known.
void FensterEinpassen(QWidget& fenster, QSize wunsch = ENTWURFS_GROESSE);

}  // namespace auswerten::app
