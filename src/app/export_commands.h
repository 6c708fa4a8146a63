// The "Export" menu: one page or all pages, as text, HTML or RTF, into the export folder.
#pragma once

#include <QString>
#include <QStringList>

#include "export/export_format.h"

class QWidget;

namespace auswerten::app {

class TForm1;

// What the pages of one command came to.
struct ExportErgebnis {
  int geschrieben = 0;
  QStringList fehlgeschlagen;  // each file that could not be written, with the reason
  QStringList nichtGeoeffnet;  // written, but the opening program could not be started
};

// Writes the page's editor (nothing for a page without one). The written file is opened when
// MitStart is set.
void ExportSeite(TForm1& form, QWidget* Sheet_, ExportFormat format, bool MitStart, ExportErgebnis& ergebnis);

// The page in one format: ".TXT", ".HTML" or ".RTF". The menu commands choose the format by
// choosing one of these.
void Export_Nach_Text(TForm1& form, QWidget* Sheet_, bool MitStart, ExportErgebnis& ergebnis);
void Export_Nach_HTM(TForm1& form, QWidget* Sheet_, bool MitStart, ExportErgebnis& ergebnis);
void Export_Nach_RTF(TForm1& form, QWidget* Sheet_, bool MitStart, ExportErgebnis& ergebnis);
using SeitenExportFunktion = void (*)(TForm1&, QWidget*, bool, ExportErgebnis&);

// The page shown, or every page in page order, each through seitenExport. Afterwards the status
// text says how many files went where, and one message lists the files that failed and why, one
// more those not opened.
void ExportAktuell(TForm1& form, SeitenExportFunktion seitenExport);
void ExportAlles(TForm1& form, SeitenExportFunktion seitenExport);

}  // namespace auswerten::app
