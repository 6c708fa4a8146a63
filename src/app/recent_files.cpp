#include "app/recent_files.h"

#include <QFileInfo>
#include <QMenu>
#include <QMimeDatabase>
#include <QSettings>

#include "app/desktop_recent.h"

namespace auswerten::app {

namespace {

const QString SCHLUESSEL = QStringLiteral("zuletzt/dateien");

// The same store as the window's placement (window_memory).
QSettings Speicher() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("auswerten"),
                   QStringLiteral("auswerten"));
}

}  // namespace

ZuletztGeoeffnet::ZuletztGeoeffnet(QMenu& menue, QString xbel, QObject* parent)
    : QObject(parent), menue_(menue), xbel_(std::move(xbel)) {
  MenueFuellen();
}

QStringList ZuletztGeoeffnet::Dateien() const {
  QStringList dateien = Speicher().value(SCHLUESSEL).toStringList();
  dateien.removeAll(QString());
  return dateien.mid(0, ZULETZT_HOECHSTENS);
}

void ZuletztGeoeffnet::Merken(const QString& datei) {
  const QString pfad = QFileInfo(datei).absoluteFilePath();
  QStringList dateien = Dateien();
  dateien.removeAll(pfad);
  dateien.prepend(pfad);
  Speicher().setValue(SCHLUESSEL, dateien.mid(0, ZULETZT_HOECHSTENS));
  MenueFuellen();
  // The desktop's list is a courtesy to the file dialogs: a list that cannot be written costs
  // the user nothing here.
  DesktopZuletztEintragen(pfad, QMimeDatabase().mimeTypeForFile(pfad).name(), xbel_);
}

void ZuletztGeoeffnet::MenueFuellen() {
  menue_.clear();
  const QStringList dateien = Dateien();
  int nummer = 0;
  for (const QString& datei : dateien) {
    ++nummer;
    // "&1 ..." to "&8 ...": a key for each; an "&" in a path stands for itself.
    QString text = datei;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* a = menue_.addAction(QStringLiteral("&%1 %2").arg(nummer).arg(text));
    a->setObjectName(QStringLiteral("Zuletzt%1").arg(nummer));
    connect(a, &QAction::triggered, this, [this, datei] { emit Oeffnen(datei); });
  }
  menue_.setEnabled(!dateien.isEmpty());
}

}  // namespace auswerten::app
