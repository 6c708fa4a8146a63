#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/display_guard.h"
#include "app/main_window.h"
#include "app/translations.h"
#include "files/standard_descriptors.h"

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

int FalscherAufruf(const QString& fehler) {
  return Ausgeben(QStringLiteral("auswerten: %1\nVerwendung: auswerten [OPTION]... [DATEI]\n").arg(fehler), stderr, 2);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace auswerten::app;
  auswerten::StandardKanaeleOeffnen();
  // The arguments are checked before the toolkit starts: --help, --version and a wrong argument
  // need no display.
  const FensterAufruf vorab = FensterArgumenteLesen(RoheArgumente(argc, argv));
  if (vorab.hilfe || vorab.version) return Ausgeben(vorab.hilfe ? FensterHilfe() : FensterVersion(), stdout, 0);
  if (!vorab.fehler.isEmpty()) return FalscherAufruf(vorab.fehler);

  // The icon lives in the window library, which is linked statically.
  Q_INIT_RESOURCE(app);
  std::optional<AnzeigeWache> wache(std::in_place);
  QApplication app(argc, argv);
  wache.reset();
  // The toolkit has taken its own options out now; what remains is ours.
  const FensterAufruf aufruf = FensterArgumenteLesen(QApplication::arguments());
  if (!aufruf.fehler.isEmpty()) return FalscherAufruf(aufruf.fehler);
  QApplication::setApplicationName(QStringLiteral("auswerten"));
  QApplication::setDesktopFileName(QStringLiteral("auswerten"));
  const DeutscheTexte deutsch;
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("auswerten"), QIcon(QStringLiteral(":/auswerten.png"))));
  TForm1 Form1;
  Form1.show();
  // A file named on the command line ("open with" on the desktop) is opened as "&öffnen" would.
  if (!aufruf.datei.isEmpty()) Form1.DateiOeffnen(aufruf.datei);
  return app.exec();
}
