#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/main_window.h"
#include "app/memory.h"

int main(int argc, char* argv[]) {
  auswerten::app::SpeicherEinstellen();
  // The icon lives in the window library, which is linked statically.
  Q_INIT_RESOURCE(app);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("auswerten"));
  QApplication::setDesktopFileName(QStringLiteral("auswerten"));
  // The toolkit's own dialogs (open file, message boxes) speak German like the rest of the window.
  QTranslator qtDeutsch;
  if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtDeutsch);
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("auswerten"), QIcon(QStringLiteral(":/auswerten.png"))));
  auswerten::app::TForm1 Form1;
  Form1.show();
  return app.exec();
}
