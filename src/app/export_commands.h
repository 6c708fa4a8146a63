// The "Export" menu: one page or all pages, as text, HTML or RTF, into the export folder.
#pragma once

#include <QString>
#include <QStringList>

#include "export/export_format.h"

class QWidget;

namespace auswerten::app {

class TForm1;

// Writes the page's editor (nothing for a page without one). The written file is opened when
// MitStart is set; a file that could not be written is added to fehlgeschlagen, with the reason.
void ExportSeite(TForm1& form, QWidget* Sheet_, ExportFormat format, bool MitStart, QStringList& fehlgeschlagen);

// The page in one format: ".TXT", ".HTML" or ".RTF".
void Export_Nach_Text(TForm1& form, QWidget* Sheet_, bool MitStart, QStringList& fehlgeschlagen);
void Export_Nach_HTM(TForm1& form, QWidget* Sheet_, bool MitStart, QStringList& fehlgeschlagen);
void Export_Nach_RTF(TForm1& form, QWidget* Sheet_, bool MitStart, QStringList& fehlgeschlagen);

// The page shown, or every page in page order; one message lists the files that failed and why.
void ExportAktuell(TForm1& form, ExportFormat format);
void ExportAlles(TForm1& form, ExportFormat format);

}  // namespace auswerten::app
