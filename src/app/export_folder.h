// Where the export commands write.
#pragma once

#include <QString>

namespace auswerten::app {

// The prefix this build installs to (CMAKE_INSTALL_PREFIX).
QString InstallPraefix();

// A program started from an install: its folder lies below the install prefix, or belongs to
// someone else than the user. Such a folder is the system's, not a place for the user's files.
bool InstalliertesProgramm(const QString& PRGPFAD, const QString& praefix);

// For a program started from a build or portable folder: PRGPFAD + "Export/" when that folder
// exists or can be created, else PRGPFAD; when the chosen folder cannot be written,
// dokumente + "/Export/", created. An installed program (see above) always takes
// dokumente + "/Export/" and creates nothing beside itself. Ends with "/".
QString ExportOrdnerBestimmen(const QString& PRGPFAD, const QString& dokumente,
                              const QString& praefix = InstallPraefix());

// The folder of the running program, with a trailing "/".
QString ProgrammOrdner();

}  // namespace auswerten::app
