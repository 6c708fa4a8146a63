// The desktop's list of recently used files (the freedesktop.org XBEL file that file dialogs and
// file managers read): a file the window opened goes in with this program as its user.
#pragma once

#include <QDateTime>
#include <QString>

namespace auswerten::app {

// $XDG_DATA_HOME/recently-used.xbel.
QString DesktopZuletztDatei();

// Enters the file (an absolute path) into the XBEL file at xbel, as used now. An entry of the file
// that is there already is updated, with the other programs' parts of it kept; every other
// entry stays as it was. A file that is no XBEL list, or that cannot be read, is left untouched:
// false then.
bool DesktopZuletztEintragen(const QString& datei, const QString& mimeTyp, const QString& xbel,
                             const QDateTime& jetzt = QDateTime::currentDateTimeUtc());

}  // namespace auswerten::app
