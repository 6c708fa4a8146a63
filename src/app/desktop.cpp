#include "app/desktop.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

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
constexpr qsizetype FEHLERAUSGABE_BYTES = 4096;

// What the desktop's opener says by its exit status; for a status it does not document, its own
// last words (English) follow in brackets.
QString OeffnerGrund(int status, const QString& ausgabe) {
  switch (status) {
    case 2:
      return QStringLiteral("das Programm zum Öffnen findet es nicht");
    case 3:
      return QStringLiteral("auf diesem Desktop ist kein Programm für diese Art Dokument eingerichtet");
    case 4:
      return QStringLiteral("das Programm zum Öffnen ist gescheitert");
    default:
      break;
  }
  const QString grund = QStringLiteral("das Programm zum Öffnen endete mit dem Fehler %1").arg(status);
  const QString zeile = ausgabe.trimmed().section(QLatin1Char('\n'), -1).left(300);
  return zeile.isEmpty() ? grund : QStringLiteral("%1 (%2)").arg(grund, zeile);
}

// The desktop's opener, watched until it ends: it stays on (the document's program may run in it
// until closed) when the window goes, and tells when it could not open the document.
bool MitXdgOpen(const QString& programm, const QString& pfad, const OeffnenGescheitert& gescheitert) {
  auto* oeffner = new QProcess();
  oeffner->setProgram(programm);
  // As a URL, so no path can pass for an option.
  oeffner->setArguments({QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded)});
  oeffner->setStandardOutputFile(QProcess::nullDevice());
  oeffner->setStandardInputFile(QProcess::nullDevice());
  // Only the end of what it writes on standard error is kept: a document's program may run in it
  // for hours and talk all the time.
  auto fehlerausgabe = std::make_shared<QByteArray>();
  QObject::connect(oeffner, &QProcess::readyReadStandardError, oeffner, [oeffner, fehlerausgabe] {
    *fehlerausgabe += oeffner->readAllStandardError();
    if (fehlerausgabe->size() > FEHLERAUSGABE_BYTES) *fehlerausgabe = fehlerausgabe->right(FEHLERAUSGABE_BYTES);
  });
  QObject::connect(oeffner, &QProcess::finished, oeffner,
                   [oeffner, gescheitert, fehlerausgabe](int status, QProcess::ExitStatus art) {
                     *fehlerausgabe += oeffner->readAllStandardError();
                     if (gescheitert && (art != QProcess::NormalExit || status != 0))
                       gescheitert(art != QProcess::NormalExit
                                       ? OeffnerFehlt()
                                       : OeffnerGrund(status, QString::fromLocal8Bit(*fehlerausgabe)));
                     oeffner->deleteLater();
                   });
  oeffner->start();
  if (oeffner->waitForStarted()) return true;
  delete oeffner;
  return false;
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

bool OeffneDokument(const QString& pfad, const OeffnenGescheitert& gescheitert) {
  if (Oeffner()) return Oeffner()(pfad);
  // The desktop's default program, started without a shell; the call does not wait for it. The
  // toolkit would start the same opener but forget it, and a failure would go unseen.
  if (const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open")); !xdgOpen.isEmpty())
    return MitXdgOpen(xdgOpen, pfad, gescheitert);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

void SetzeMeldungsAnzeige(MeldungsAnzeige anzeige) { Anzeige() = std::move(anzeige); }
void SetzeDokumentOeffner(DokumentOeffner oeffner) { Oeffner() = std::move(oeffner); }

}  // namespace auswerten::app
