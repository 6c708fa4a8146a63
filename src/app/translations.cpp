/*
 * Loads the German catalogues of Qt and of the editor component from Qt's translations folder,
 * installs those that load, and removes both in reverse order at the end.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace auswerten::app {

namespace {

void Laden(QTranslator& uebersetzung, const char* name) {
  // load() tries the full locale first, as in qtbase_de_DE, then shorter names such as qtbase_de.
  if (uebersetzung.load(QLocale(QLocale::German, QLocale::Germany), QString::fromLatin1(name), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&uebersetzung);
}

}  // namespace

DeutscheTexte::DeutscheTexte() {
  Laden(qt_, "qtbase");
  Laden(editor_, "qscintilla");
}

DeutscheTexte::~DeutscheTexte() {
  QCoreApplication::removeTranslator(&editor_);
  QCoreApplication::removeTranslator(&qt_);
}

}  // namespace auswerten::app
