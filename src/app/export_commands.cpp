#include "app/export_commands.h"

#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <new>

#include "app/desktop.h"
#include "app/editor.h"
#include "app/main_window.h"
#include "engine/messages.h"
#include "export/file_naming.h"

namespace auswerten::app {

namespace {

bool AutomatischOeffnen(const TForm1& form) { return form.Menue().ExporteAutomatischOeffnen->isChecked(); }

void FehlerMelden(TForm1& form, const QStringList& fehlgeschlagen) {
  if (fehlgeschlagen.isEmpty()) return;
  ZeigeMeldung(
      &form, QStringLiteral("Export"),
      QStringLiteral("Diese Dateien konnten nicht geschrieben werden:\n") + fehlgeschlagen.join(QLatin1Char('\n')));
}

}  // namespace

void ExportSeite(TForm1& form, QWidget* Sheet_, ExportFormat format, bool MitStart, QStringList& fehlgeschlagen) {
  const Editor* memo = form.HoleMemoAusTabSheet(Sheet_);
  if (!memo) return;
  const QString name = QString::fromStdString(ExportDateiName(
      form.TMPPFAD().toStdString(), form.HW_PanelCaption().toStdString(), memo->Name().toStdString(), Endung(format)));

  bool OK = false;
  std::string grund;
  try {
    const ZeilenListe zeilen = memo->Zeilen();
    const ExportQuelle quelle{&zeilen, &memo->Highlighter(), memo->Hintergrund()};
    ExportNach(format, quelle, QFile::encodeName(name).toStdString(), OK, &grund);
  } catch (const std::bad_alloc&) {
    grund = SPEICHER_FEHLT;  // taking the lines out of the editor
  }
  if (!OK) {
    if (grund == SPEICHER_FEHLT)
      fehlgeschlagen << QString::fromStdString(SpeicherFehlt("Export nach", name.toStdString()));
    else if (grund == SCHREIBGESCHUETZT)
      fehlgeschlagen << QStringLiteral("\"%1\" %2").arg(name, QString::fromStdString(grund));
    else
      fehlgeschlagen << QStringLiteral("\"%1\": %2").arg(name, QString::fromLocal8Bit(grund));
    return;
  }
  if (MitStart) OeffneDokument(name);
}

void Export_Nach_Text(TForm1& form, QWidget* Sheet_, bool MitStart, QStringList& fehlgeschlagen) {
  ExportSeite(form, Sheet_, ExportFormat::Text, MitStart, fehlgeschlagen);
}

void Export_Nach_HTM(TForm1& form, QWidget* Sheet_, bool MitStart, QStringList& fehlgeschlagen) {
  ExportSeite(form, Sheet_, ExportFormat::Html, MitStart, fehlgeschlagen);
}

void Export_Nach_RTF(TForm1& form, QWidget* Sheet_, bool MitStart, QStringList& fehlgeschlagen) {
  ExportSeite(form, Sheet_, ExportFormat::Rtf, MitStart, fehlgeschlagen);
}

namespace {

using SeitenExportFunktion = void (*)(TForm1&, QWidget*, bool, QStringList&);

SeitenExportFunktion SeitenExport(ExportFormat format) {
  switch (format) {
    case ExportFormat::Html:
      return &Export_Nach_HTM;
    case ExportFormat::Rtf:
      return &Export_Nach_RTF;
    case ExportFormat::Text:
      break;
  }
  return &Export_Nach_Text;
}

}  // namespace

void ExportAktuell(TForm1& form, ExportFormat format) {
  QStringList fehlgeschlagen;
  SeitenExport(format)(form, form.PageDock()->currentWidget(), AutomatischOeffnen(form), fehlgeschlagen);
  FehlerMelden(form, fehlgeschlagen);
}

void ExportAlles(TForm1& form, ExportFormat format) {
  QStringList fehlgeschlagen;
  for (int i = 0; i < form.PageDock()->count(); ++i)
    SeitenExport(format)(form, form.PageDock()->widget(i), AutomatischOeffnen(form), fehlgeschlagen);
  FehlerMelden(form, fehlgeschlagen);
}

void TForm1::aktuellHTML_MenuClick() { ExportAktuell(*this, ExportFormat::Html); }
void TForm1::allesHTML_MemuClick() { ExportAlles(*this, ExportFormat::Html); }
void TForm1::aktuellRTF_MenuClick() { ExportAktuell(*this, ExportFormat::Rtf); }
void TForm1::allesRTF_MenuClick() { ExportAlles(*this, ExportFormat::Rtf); }
void TForm1::aktuellText_MenuClick() { ExportAktuell(*this, ExportFormat::Text); }
void TForm1::allesText_MenuClick() { ExportAlles(*this, ExportFormat::Text); }

}  // namespace auswerten::app
