#include <QApplication>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("auswerten"));
  QApplication::setDesktopFileName(QStringLiteral("auswerten"));
  auswerten::app::TForm1 Form1;
  Form1.show();
  return app.exec();
}
