// Where the export commands write.
#pragma once

#include <QString>

namespace auswerten::app {

// PRGPFAD + "Export/" when that folder exists or can be created, else PRGPFAD; when the chosen
// folder cannot be written (an installed program), dokumente + "/Export/", created. Ends with "/".
QString ExportOrdnerBestimmen(const QString& PRGPFAD, const QString& dokumente);

// The folder of the running program, with a trailing "/".
QString ProgrammOrdner();

}  // namespace auswerten::app
