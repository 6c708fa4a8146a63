// The window's file habits: the recent files, files dropped on it, printing the page shown.
#include <QFileInfo>
#include <QPrintDialog>
#include <QTabWidget>

#include "app/desktop.h"
#include "app/desktop_recent.h"
#include "app/editor.h"
#include "app/file_drop.h"
#include "app/main_window.h"
#include "app/printing.h"
#include "app/recent_files.h"
#include "app/window_memory.h"

namespace auswerten::app {

// Needs menues_ and editoren_ filled beforehand; an editor put into the map later would not be
// watched for drops.
void TForm1::DateibefehleVerbinden() {
  zuletzt_ = new ZuletztGeoeffnet(*menues_.ZuletztGeoeffnet, DesktopZuletztDatei(), this);
  connect(zuletzt_, &ZuletztGeoeffnet::Oeffnen, this, [this](const QString& datei) {
    // A file chosen during a run is dropped, not queued.
    if (!laufAktiv_) DateiOeffnen(datei);
  });
  ablage_ = new DateiAblage(this);
  ablage_->Beobachten(*this);
  for (const auto& [name, editor] : editoren_) ablage_->Beobachten(*editor->viewport());
  connect(ablage_, &DateiAblage::Abgelegt, this, [this](const QString& datei) {
    if (!laufAktiv_) DateiOeffnen(datei);
  });
  connect(menues_.Drucken, &QAction::triggered, this, &TForm1::DruckenClick);
}

// The folder is kept even when loading then fails. datei_ and the recent files are updated here
// only after QuelleLaden succeeds.
bool TForm1::DateiOeffnen(const QString& pfad) {
  LetzterOrdnerSchreiben(QFileInfo(pfad).absolutePath());
  if (!QuelleLaden(pfad)) return false;
  datei_ = QFileInfo(pfad).absoluteFilePath();
  zuletzt_->Merken(datei_);
  return true;
}

void TForm1::DruckenClick() {
  Editor* editor = HoleMemoAusTabSheet(PageDock_->currentWidget());
  // Without an editor, or during a run, the command ends before a dialog opens.
  if (!editor || laufAktiv_) return;
  // The ampersand marks a tab's shortcut key and would show in print: "&Kopf" becomes "Kopf". Only
  // the returned copy of the caption changes.
  Druck drucker(DruckKopf(datei_, PageDock_->tabText(PageDock_->currentIndex()).remove(QLatin1Char('&'))));
  QPrintDialog dialog(&drucker, this);
  dialog.setObjectName(QStringLiteral("DruckDialog"));
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  // Cancelling ends quietly; only a failed print is reported.
  if (dialog.exec() != QDialog::Accepted) return;
  if (!EditorDrucken(*editor, drucker))
    ZeigeMeldung(this, QStringLiteral("Drucken"), QStringLiteral("Die Seite konnte nicht gedruckt werden."));
}

}  // namespace auswerten::app
