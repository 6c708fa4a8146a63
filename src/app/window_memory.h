// What the window keeps between starts, in the toolkit's settings store: where the main window and
// the find dialog were (area, maximised) and the folder a file was last opened from. The options
// are not kept: every start begins with their described defaults.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace auswerten::app {

struct Fensterlage {
  QRect flaeche;  // the window's own area, frame not included, as when not maximised
  bool maximiert = false;
};

// The placement kept under the name; nothing when none is kept or when it fits none of the screens
// as they are now (a screen gone, a smaller resolution): then the window opens as on a first start.
std::optional<Fensterlage> LageLesen(const QString& name);
void LageSchreiben(const QString& name, const Fensterlage& lage);
// The placement of a window as it stands.
Fensterlage LageVon(const QWidget& fenster);

// A kept area fits when it lies whole on one of the screens.
bool PasstAufEinenSchirm(const QRect& flaeche, const QList<QRect>& schirme);

// The folder of the last file opened; empty when none is kept.
QString LetzterOrdnerLesen();
void LetzterOrdnerSchreiben(const QString& ordner);

}  // namespace auswerten::app
