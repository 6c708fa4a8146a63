// "zuletzt geöffnet" in the "Datei" menu: the last files opened, newest first, kept in the
// toolkit's settings store beside the window's placement and entered into the desktop's list of
// recently used files.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace auswerten::app {

inline constexpr int ZULETZT_HOECHSTENS = 8;

class ZuletztGeoeffnet final : public QObject {
  Q_OBJECT

 public:
  // menue: the submenu, filled here; xbel: the desktop's list (DesktopZuletztDatei()).
  ZuletztGeoeffnet(QMenu& menue, QString xbel, QObject* parent = nullptr);

  // A file opened: first in the list (once), the oldest beyond ZULETZT_HOECHSTENS dropped.
  void Merken(const QString& datei);
  QStringList Dateien() const;

 signals:
  // An entry chosen: the file to open.
  void Oeffnen(const QString& datei);

 private:
  void MenueFuellen();

  QMenu& menue_;
  QString xbel_;
};

}  // namespace auswerten::app
