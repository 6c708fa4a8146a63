#include <QApplication>
#include <QIcon>

#include "app/main_window.h"
#include "app/memory.h"

int main(int argc, char* argv[]) {
  auswerten::app::SpeicherEinstellen();
  // The icon lives in the window library, which is linked statically.
  Q_INIT_RESOURCE(app);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("auswerten"));
  QApplication::setDesktopFileName(QStringLiteral("auswerten"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("auswerten"), QIcon(QStringLiteral(":/auswerten.png"))));
  auswerten::app::TForm1 Form1;
  Form1.show();
  return app.exec();
}
