/*
 * Holds back Qt's log messages while a guard lives and writes them to stderr when it ends. The
 * constructor puts Halten in place of the previous handler, and Halten collects into one file-wide
 * list, so two guards must not overlap. A fatal message takes another path: Halten prints
 * Meldung() and ends the process at once, and the held messages are not printed.
 */
#include "app/display_guard.h"

#include <cstdio>
#include <cstdlib>

namespace auswerten::app {

namespace {

QStringList* zurueckgehalten = nullptr;

void Halten(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
  if (art != QtFatalMsg) {
    if (zurueckgehalten) *zurueckgehalten << qFormatLogMessage(art, kontext, text);
    return;
  }
  const QByteArray meldung = AnzeigeWache::Meldung().toLocal8Bit();
  std::fputs(meldung.constData(), stderr);
  std::fflush(stderr);
  // Qt would abort after the handler; nothing of ours is open yet.
  std::_Exit(KEINE_ANZEIGE);
}

}  // namespace

AnzeigeWache::AnzeigeWache() : vorher_(qInstallMessageHandler(Halten)) { zurueckgehalten = new QStringList; }

AnzeigeWache::~AnzeigeWache() {
  // The previous handler comes back before the list is freed, so Halten can no longer append to
  // it.
  qInstallMessageHandler(vorher_);
  const QStringList texte = *zurueckgehalten;
  delete zurueckgehalten;
  zurueckgehalten = nullptr;
  for (const QString& t : texte) std::fprintf(stderr, "%s\n", t.toLocal8Bit().constData());
}

QString AnzeigeWache::Meldung() {
  const QString anzeige = qEnvironmentVariable("DISPLAY");
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  QString wo;
  // DISPLAY is named first: with ":0" there and "wayland-0" in the other, the message names ":0".
  if (anzeige.isEmpty() && wayland.isEmpty())
    wo = QStringLiteral("DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt");
  else
    wo = QStringLiteral("keine Verbindung zur Anzeige \"%1\"").arg(anzeige.isEmpty() ? wayland : anzeige);
  return QStringLiteral(
             "auswerten: das Fenster kann nicht starten, es gibt keine Anzeige (%1).\n"
             "Ohne Fenster formatiert auswerten-cli einen Ausdruck (siehe auswerten-cli --help).\n")
      .arg(wo);
}

}  // namespace auswerten::app
