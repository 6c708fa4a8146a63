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

// argumente[0] is the program. The toolkit's own options (-platform NAME, -style NAME, ...) are
// accepted and skipped, so the arguments can be checked before the toolkit starts. Messages are
// German.
FensterAufruf FensterArgumenteLesen(const QStringList& argumente);

QString FensterHilfe();
// "auswerten" and the project version.
QString FensterVersion();

}  // namespace auswerten::app
