// text_to_pdf [--zeilen N] [--bild] TEXT PDF: prints a printout text file into a PDF.
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <string>

#include "text_to_pdf.h"

// Returns 2 for a wrong call and 1 when a file cannot be read or written.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  auswerten::test::PdfDruck druck;
  QStringList argumente = app.arguments().mid(1);
  // The last two arguments are always the files, so "--zeilen" without a number before them ends
  // up as an unknown option.
  while (argumente.size() > 2) {
    const QString a = argumente.takeFirst();
    if (a == QStringLiteral("--bild")) {
      druck.alsBild = true;
    } else if (a == QStringLiteral("--zeilen") && argumente.size() > 2) {
      druck.zeilenJeSeite = argumente.takeFirst().toUInt();
    } else {
      std::fprintf(stderr, "text_to_pdf: unknown option %s\n", qPrintable(a));
      return 2;
    }
  }
  // toUInt yields 0 for text that is not a number, so that is rejected here too.
  if (argumente.size() != 2 || druck.zeilenJeSeite == 0) {
    std::fprintf(stderr, "usage: text_to_pdf [--zeilen N] [--bild] TEXT PDF\n");
    return 2;
  }
  QFile ein(argumente[0]);
  if (!ein.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "text_to_pdf: %s: %s\n", qPrintable(argumente[0]), qPrintable(ein.errorString()));
    return 1;
  }
  std::vector<std::string> zeilen;
  for (QByteArray z : ein.readAll().split('\n')) {
    if (z.endsWith('\r')) z.chop(1);
    zeilen.push_back(z.toStdString());
  }
  // A final newline leaves an empty last piece; with 60 full lines it would open a second page.
  if (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
  if (!auswerten::test::TextAlsPdf(zeilen, argumente[1], druck)) {
    std::fprintf(stderr, "text_to_pdf: cannot write %s\n", qPrintable(argumente[1]));
    return 1;
  }
  return 0;
}
