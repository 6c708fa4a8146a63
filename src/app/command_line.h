// The window program's command line: a file to open at start, --help and --version.
#pragma once

#include <QString>
#include <QStringList>

namespace auswerten::app {

struct FensterAufruf {
  bool hilfe = false;
  bool version = false;
  QString datei;   // empty: start with an empty source page
  QString fehler;  // not empty: the arguments are wrong
};

// argumente[0] is the program. Parses with the toolkit's parser; its own options (-platform ...)
// are unknown here until QApplication has taken them out.
FensterAufruf FensterArgumenteLesen(const QStringList& argumente);

QString FensterHilfe();
// "auswerten" and the project version.
QString FensterVersion();

}  // namespace auswerten::app
