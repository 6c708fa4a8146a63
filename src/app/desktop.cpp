/*
 * Shows messages and opens documents through replaceable functions, using the desktop itself where
 * none is set. The setters and the two calls share function-local statics, made on first use and
 * empty until then.
 */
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

QString OeffnerFehlt() { return QStringLiteral("das Programm des Desktops zum Öffnen lässt sich nicht starten"); }

bool OeffneDokument(const QString& pfad) {
  // An installed opener has the last word: when it gives false, the desktop's service is not
  // tried.
  if (Oeffner()) return Oeffner()(pfad);
  // The desktop's default program, started without a shell; the call does not wait for it.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

void SetzeMeldungsAnzeige(MeldungsAnzeige anzeige) { Anzeige() = std::move(anzeige); }
void SetzeDokumentOeffner(DokumentOeffner oeffner) { Oeffner() = std::move(oeffner); }

}  // namespace auswerten::app
