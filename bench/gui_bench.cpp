// Drives the real window offscreen: Start on a generated printout of N lines until "ZielPage" is
// shown. Reports the time, the largest gap between two turns of the event loop, and peak memory.
//   gui_bench [lines ...]   (default: 100000 1000000)
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/editor.h"
#include "app/main_window.h"
#include "app/memory.h"
#include "engine/formatting_run.h"

namespace {

using namespace auswerten;

ZeilenListe Ausdruck(std::int32_t zeilen) {
  static const char* const block[] = {
      "Modul: Aktor %d",
      "Typ: Schaltaktor 8fach",
      "Adresse: %d",
      "Objekt: Licht K\xC3\xBC"
      "che %d",
      "Verbunden mit Anschluss Licht %d",
      "Makro: Abend %d",
      "Ausf\xC3\xBChrung bei Sonnenuntergang",
      "WENN Licht K\xC3\xBC"
      "che %d = EINGESCHALTET DANN",
      "  EINSCHALTEN Licht %d",
      "  Zaehler := Zaehler + 1",
      "  WARTE 5",
      "  AUFRUFEN Nacht %d",
      "SONST",
      "  AUSSCHALTEN Licht %d",
      "ENDEWENN",
      "",
  };
  ZeilenListe liste;
  liste.Reservieren(static_cast<std::size_t>(zeilen), 24 * static_cast<std::size_t>(zeilen));
  liste.Append("Projekt: Benchmark");
  liste.Append("LISTE MODULE");
  char puffer[128];
  for (std::int32_t i = 0; liste.Count() < zeilen; ++i)
    for (const char* z : block) {
      if (liste.Count() >= zeilen) break;
      std::snprintf(puffer, sizeof puffer, z, i);
      liste.Append(puffer);
    }
  return liste;
}

long SpitzeMiB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024;
}

void Messen(std::int32_t n) {
  const ZeilenListe quelle = Ausdruck(n);

  QElapsedTimer uhr;
  uhr.start();
  {
    Ansichten a;
    LaufZustand z;
    UebernehmeBtnClick(quelle, Optionen{}, a, z);
  }
  const qint64 nurEngine = uhr.elapsed();

  QTemporaryDir prg;
  app::TForm1 fenster(prg.path() + QStringLiteral("/"), prg.path());
  fenster.resize(1400, 640);
  fenster.show();
  uhr.restart();
  fenster.Memo(QStringLiteral("QuellMemo"))->SetzeZeilen(quelle);
  const qint64 schreiben = uhr.restart();
  const ZeilenListe gelesen = fenster.Memo(QStringLiteral("QuellMemo"))->Zeilen();
  const qint64 lesen = uhr.elapsed();
  QCoreApplication::processEvents();

  // Every turn of the event loop wakes the dispatcher; the gaps between wake-ups are what the
  // user feels as a frozen window.
  qint64 letzte = -1;
  qint64 groessteLuecke = 0;
  QElapsedTimer lueckenUhr;
  auto* verteiler = QAbstractEventDispatcher::instance();
  const auto verbindung = QObject::connect(verteiler, &QAbstractEventDispatcher::awake, [&] {
    const qint64 jetzt = lueckenUhr.nsecsElapsed();
    if (letzte >= 0) groessteLuecke = std::max(groessteLuecke, jetzt - letzte);
    letzte = jetzt;
  });

  qint64 bisZielPage = 0;
  QTimer::singleShot(0, &fenster, [&] {
    lueckenUhr.start();
    letzte = 0;
    uhr.restart();
    fenster.UebernehmeBtnClick();
    if (fenster.PageDock()->currentWidget()->objectName() == QStringLiteral("ZielPage")) bisZielPage = uhr.elapsed();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  });
  QApplication::exec();
  QObject::disconnect(verbindung);

  std::printf(
      "%9d lines: Start until ZielPage %6lld ms (engine alone %6lld ms), largest event-loop gap %5.1f ms, "
      "peak memory %ld MiB; setting the source editor %lld ms, reading it %lld ms\n",
      n, static_cast<long long>(bisZielPage), static_cast<long long>(nurEngine),
      static_cast<double>(groessteLuecke) / 1e6, SpitzeMiB(), static_cast<long long>(schreiben),
      static_cast<long long>(lesen));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  // As the program does.
  app::SpeicherEinstellen();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) Messen(std::atoi(argv[i]));
  } else {
    Messen(100000);
    Messen(1000000);
  }
  return 0;
}
