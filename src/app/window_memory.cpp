/*
 * Stores window placements and the last folder in one INI file per user. Each call opens its own
 * QSettings object, which writes its changes out when it is destroyed at the latest, so nothing is
 * cached here. A placement is a group under the caller's name with two keys.
 */
#include "app/window_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace auswerten::app {

namespace {

// An INI file in the user's configuration folder: a plain text a user can read or delete.
QSettings Speicher() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("auswerten"),
                   QStringLiteral("auswerten"));
}

}  // namespace

// On a screen 1920 wide from x 0, an area 800 wide from x 1200 ends at 1999 and is refused.
bool PasstAufEinenSchirm(const QRect& flaeche, const QList<QRect>& schirme) {
  if (!flaeche.isValid()) return false;
  for (const QRect& schirm : schirme)
    if (schirm.contains(flaeche)) return true;
  return false;
}

std::optional<Fensterlage> LageLesen(const QString& name) {
  QSettings speicher = Speicher();
  speicher.beginGroup(name);
  // A missing key gives a null rectangle, which PasstAufEinenSchirm refuses, so a first start
  // needs no test of its own.
  const QRect flaeche = speicher.value(QStringLiteral("flaeche")).toRect();
  const bool maximiert = speicher.value(QStringLiteral("maximiert"), false).toBool();
  QList<QRect> schirme;
  for (const QScreen* schirm : QGuiApplication::screens()) schirme << schirm->geometry();
  if (!PasstAufEinenSchirm(flaeche, schirme)) return std::nullopt;
  return Fensterlage{flaeche, maximiert};
}

void LageSchreiben(const QString& name, const Fensterlage& lage) {
  QSettings speicher = Speicher();
  speicher.beginGroup(name);
  speicher.setValue(QStringLiteral("flaeche"), lage.flaeche);
  speicher.setValue(QStringLiteral("maximiert"), lage.maximiert);
}

Fensterlage LageVon(const QWidget& fenster) {
  // A maximised window keeps the area it goes back to.
  return {fenster.isMaximized() ? fenster.normalGeometry() : fenster.geometry(), fenster.isMaximized()};
}

QString LetzterOrdnerLesen() { return Speicher().value(QStringLiteral("oeffnen/ordner")).toString(); }

void LetzterOrdnerSchreiben(const QString& ordner) { Speicher().setValue(QStringLiteral("oeffnen/ordner"), ordner); }

}  // namespace auswerten::app
