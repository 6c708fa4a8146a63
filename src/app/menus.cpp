/*
 * Builds the whole menu bar in one pass and returns a struct of plain pointers to its menus and
 * actions. Nothing is connected here, so wiring the commands is left to the caller. The helpers
 * add entries, separators and titles and give each its object name; the order of the calls is the
 * order on screen.
 */
#include "app/menus.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace auswerten::app {

namespace {

QAction* Eintrag(QMenu& menue, const char* name, const QString& text) {
  // The menu becomes the action's parent, so the returned pointer is valid only as long as the
  // menu lives.
  QAction* a = menue.addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

void Trenner(QMenu& menue, const char* name) { menue.addSeparator()->setObjectName(QString::fromLatin1(name)); }

QMenu* Titel(QMenuBar& leiste, const char* name, const QString& text) {
  QMenu* m = leiste.addMenu(text);
  m->setObjectName(QString::fromLatin1(name));
  // A title is two objects, the menu and the action that stands for it in the bar. The suffix
  // keeps a lookup of "MenuItem1" from matching both.
  m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("_Titel"));
  return m;
}

}  // namespace

Menues MenuesAnlegen(QMenuBar& leiste) {
  leiste.setObjectName(QStringLiteral("MainMenu1"));
  Menues m;
  m.Datei = Titel(leiste, "MenuItem1", QStringLiteral("Datei"));
  m.Oeffnen = Eintrag(*m.Datei, "MenuItem4", QStringLiteral("&öffnen"));
  // Titel only adds to a menu bar, so this submenu of "Datei" gets its two names by hand in the
  // same pattern. It is left empty here.
  m.ZuletztGeoeffnet = m.Datei->addMenu(QStringLiteral("zuletzt geöffnet"));
  m.ZuletztGeoeffnet->setObjectName(QStringLiteral("ZuletztGeoeffnet"));
  m.ZuletztGeoeffnet->menuAction()->setObjectName(QStringLiteral("ZuletztGeoeffnet_Titel"));
  m.Drucken = Eintrag(*m.Datei, "Drucken", QStringLiteral("drucken"));
  m.Drucken->setShortcut(QKeySequence::Print);
  m.VergleichenMit = Eintrag(*m.Datei, "VergleichenMit", QStringLiteral("vergleichen mit ..."));
  Trenner(*m.Datei, "Separator4");
  m.Beenden = Eintrag(*m.Datei, "MenuItem3", QStringLiteral("beenden"));

  m.Export = Titel(leiste, "MenuItem5", QStringLiteral("Export"));
  // Even indexes export the current page and odd ones everything, with index / 2 choosing the
  // format: exporte[3] is "alles" in the second format.
  m.exporte[0] = Eintrag(*m.Export, "MenuItem6", QStringLiteral("aktuelles nach HTML"));
  m.exporte[1] = Eintrag(*m.Export, "MenuItem7", QStringLiteral("alles nach HTML"));
  Trenner(*m.Export, "Separator7");
  m.exporte[2] = Eintrag(*m.Export, "MenuItem9", QStringLiteral("aktuelles nach RTL"));
  m.exporte[3] = Eintrag(*m.Export, "MenuItem10", QStringLiteral("alles nach RTL"));
  Trenner(*m.Export, "Separator8");
  m.exporte[4] = Eintrag(*m.Export, "MenuItem11", QStringLiteral("aktuelles nach Text"));
  m.exporte[5] = Eintrag(*m.Export, "MenuItem12", QStringLiteral("alles nach Text"));
  Trenner(*m.Export, "Separator1");
  m.ExporteAutomatischOeffnen =
      Eintrag(*m.Export, "ExporteAutomatischOeffnen", QStringLiteral("Export(e) automatisch öffnen"));
  m.ExporteAutomatischOeffnen->setCheckable(true);
  m.ExporteAutomatischOeffnen->setChecked(false);

  m.Suchen = Titel(leiste, "MenuItem2", QStringLiteral("Suchen"));
  m.Suchen_Menue = Eintrag(*m.Suchen, "Suchen_Menue", QStringLiteral("Suchen_Menue"));
  // Hidden entries take no place in the menu, but their actions remain reachable through the
  // struct.
  m.Suchen_Menue->setVisible(false);
  m.Weitersuchen_Menue = Eintrag(*m.Suchen, "Weitersuchen_Menue", QStringLiteral("Weitersuchen_Menue"));
  m.Weitersuchen_Menue->setVisible(false);
  return m;
}

}  // namespace auswerten::app
