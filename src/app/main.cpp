#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "app/command_line.h"
#include "app/main_window.h"
#include "engine/standard_descriptors.h"

namespace {

QStringList RoheArgumente(int argc, char* argv[]) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  return argumente;
}

int Ausgeben(const QString& text, std::FILE* ziel, int code) {
  std::fputs(text.toLocal8Bit().constData(), ziel);
  return std::fflush(ziel) == 0 ? code : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace auswerten::app;
  auswerten::StandardKanaeleOeffnen();
  // --help and --version answer before the toolkit starts: they need no display.
  if (const FensterAufruf vorab = FensterArgumenteLesen(RoheArgumente(argc, argv)); vorab.hilfe || vorab.version)
    return Ausgeben(vorab.hilfe ? FensterHilfe() : FensterVersion(), stdout, 0);

  // The icon lives in the window library, which is linked statically.
  Q_INIT_RESOURCE(app);
  QApplication app(argc, argv);
  const FensterAufruf aufruf = FensterArgumenteLesen(QApplication::arguments());
  if (!aufruf.fehler.isEmpty())
    return Ausgeben(QStringLiteral("auswerten: %1\nVerwendung: auswerten [OPTION]... [DATEI]\n").arg(aufruf.fehler),
                    stderr, 2);
  QApplication::setApplicationName(QStringLiteral("auswerten"));
  QApplication::setDesktopFileName(QStringLiteral("auswerten"));
  // The toolkit's own dialogs (open file, message boxes) speak German like the rest of the window.
  QTranslator qtDeutsch;
  if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtDeutsch);
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("auswerten"), QIcon(QStringLiteral(":/auswerten.png"))));
  TForm1 Form1;
  Form1.show();
  // A file named on the command line ("open with" on the desktop) is opened as "&öffnen" would.
  if (!aufruf.datei.isEmpty()) Form1.QuelleLaden(aufruf.datei);
  return app.exec();
}
