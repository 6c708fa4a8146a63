// Where the export commands write.
#pragma once

#include <QString>

namespace auswerten::app {

// A program started from an install: its folder is not the build folder (which holds the marker
// file CMake writes beside the programs it builds, whatever the install prefix or the folder's
// name), or it belongs to someone else than the user. Such a folder is not a place for the user's
// files.
bool InstalliertesProgramm(const QString& PRGPFAD);

// For a program started from its build folder: PRGPFAD + "Export/" when that folder exists or can
// be created, else PRGPFAD; when the chosen folder cannot be written, dokumente + "/Export/",
// created. An installed program (see above) always takes dokumente + "/Export/" and creates
// nothing beside itself. Ends with "/".
QString ExportOrdnerBestimmen(const QString& PRGPFAD, const QString& dokumente);

// The folder of the running program, with a trailing "/".
QString ProgrammOrdner();

}  // namespace auswerten::app
