#include "app/desktop.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace auswerten::app {

namespace {
MeldungsAnzeige& Anzeige() {
  static MeldungsAnzeige anzeige;
  return anzeige;
}
DokumentOeffner& Oeffner() {
  static DokumentOeffner oeffner;
  return oeffner;
}
}  // namespace

void ZeigeMeldung(QWidget* eltern, const QString& titel, const QString& text) {
  if (Anzeige()) {
    Anzeige()(eltern, titel, text);
    return;
  }
  QMessageBox::warning(eltern, titel, text);
}

void OeffneDokument(const QString& pfad) {
  if (Oeffner()) {
    Oeffner()(pfad);
    return;
  }
  // The desktop's default program, started without a shell; the call does not wait for it.
  QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

void SetzeMeldungsAnzeige(MeldungsAnzeige anzeige) { Anzeige() = std::move(anzeige); }
void SetzeDokumentOeffner(DokumentOeffner oeffner) { Oeffner() = std::move(oeffner); }

}  // namespace auswerten::app
