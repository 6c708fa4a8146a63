// Drives the real window offscreen: Start on a generated printout of N lines until "ZielPage" is
// shown. Reports the time, the largest gap between two turns of the event loop (wall clock, and the
// window thread's CPU time, which load on the machine does not stretch), the CPU time and page
// faults of the whole process during Start, and peak memory.
//   gui_bench [lines ...]   (default: 100000 1000000 1000000n)
// "1000000n" is the printout whose blocks have names of their own (few findings of the checks),
// "1000000" the one that repeats its names (a finding on every fifth line), "1000000u" the named
// one with an object name with an umlaut and two uses of it in every block (bench/printouts.sh
// umlauts: the change-over page has three lines a block).
// An argument ending in .pdf opens that PDF printout through "&öffnen" instead and reports the same
// for reading it into the source editor.
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <span>
#include <string>

#include "app/check_marks.h"
#include "app/editor.h"
#include "app/folding.h"
#include "app/main_window.h"
#include "engine/formatting_run.h"

namespace {

using namespace auswerten;

enum class Art : std::uint8_t { Gleich, Benannt, Umlaute };

// As bench/printouts.sh makes them: Benannt, each block has names of its own; Gleich, every module,
// object and macro has the same name and every fifth line is a finding of the checks.
ZeilenListe Ausdruck(std::int32_t zeilen, Art art) {
  static const char* const gleich[] = {"Modul: Aktor %d",
                                       "Objekt: Licht K\xC3\xBC"
                                       "che %d",
                                       "Makro: Abend %d", "  AUFRUFEN Nacht %d"};
  static const char* const eigen[] = {"Modul: Aktor%d Verteiler",
                                      "Objekt: Licht_K\xC3\xBC"
                                      "che%d Decke",
                                      "Makro: Abend%d", "  AUFRUFEN Abend%d"};
  const char* const* const namen = art == Art::Gleich ? gleich : eigen;
  const char* const umlaute[] = {
      "Modul: Aktor%d Verteiler",
      "Typ: Schaltaktor 8fach",
      "Adresse: %d",
      "Objekt: Licht_K\xC3\xBC"
      "che%d Decke",
      "Verbunden mit Anschluss Licht %d",
      "Makro: Abend%d",
      "Ausf\xC3\xBChrung bei Sonnenuntergang",
      "WENN Licht_K\xC3\xBC"
      "che%d = EINGESCHALTET DANN",
      "  EINSCHALTEN Taster%d",
      "  Zaehler := Zaehler + 1",
      "  WARTE 5",
      "  AUFRUFEN Abend%d",
      "SONST",
      "  AUSSCHALTEN Licht_K\xC3\xBC"
      "che%d",
      "ENDEWENN",
      "Objekt: Taster%d Eingang",
  };
  const char* const block[] = {
      namen[0],
      "Typ: Schaltaktor 8fach",
      "Adresse: %d",
      namen[1],
      "Verbunden mit Anschluss Licht %d",
      namen[2],
      "Ausf\xC3\xBChrung bei Sonnenuntergang",
      "WENN Licht K\xC3\xBC"
      "che %d = EINGESCHALTET DANN",
      "  EINSCHALTEN Licht %d",
      "  Zaehler := Zaehler + 1",
      "  WARTE 5",
      namen[3],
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
  const auto teile = art == Art::Umlaute ? std::span<const char* const>(umlaute) : std::span<const char* const>(block);
  for (std::int32_t i = 0; liste.Count() < zeilen; ++i)
    for (const char* z : teile) {
      if (liste.Count() >= zeilen) break;
      std::snprintf(puffer, sizeof puffer, z, i);
      liste.Append(puffer);
    }
  return liste;
}

long Seitenfehler() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_minflt + r.ru_majflt;
}

long SpitzeMiB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024;
}

// The CPU time of the whole process, worker threads included.
double ProzessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Luecken {
  qint64 dauerMs = 0;
  double wandMs = 0;  // the largest wall-clock gap between two turns of the event loop
  double cpuMs = 0;   // the largest CPU time of this thread between two turns (load on the machine aside)
};

// The gaps between turns of the event loop while fn runs from inside the loop.
template <typename Fn>
Luecken GroessteLuecken(QObject* kontext, Fn fn) {
  Luecken l;
  qint64 letzte = -1;
  double letzteCpu = 0;
  QElapsedTimer uhr;
  auto* verteiler = QAbstractEventDispatcher::instance();
  const auto verbindung = QObject::connect(verteiler, &QAbstractEventDispatcher::awake, [&] {
    const qint64 jetzt = uhr.nsecsElapsed();
    const double cpu = ThreadCpuMs();
    if (letzte >= 0) {
      l.wandMs = std::max(l.wandMs, static_cast<double>(jetzt - letzte) / 1e6);
      l.cpuMs = std::max(l.cpuMs, cpu - letzteCpu);
    }
    letzte = jetzt;
    letzteCpu = cpu;
  });
  QTimer::singleShot(0, kontext, [&] {
    uhr.start();
    letzte = 0;
    letzteCpu = ThreadCpuMs();
    fn();
    l.dauerMs = uhr.elapsed();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  });
  QApplication::exec();
  QObject::disconnect(verbindung);
  return l;
}

// Start sets the marks of its findings in the listing in the window's next turns, a round a turn.
// A turn taken for a key would count a round as the key's, so they are waited for first.
void MarkenAbwarten(app::TForm1& fenster) {
  auto* marken = fenster.Memo(QStringLiteral("ZielMemo"))->findChild<app::BefundMarken*>();
  QElapsedTimer uhr;
  uhr.start();
  int runden = 0;
  for (; marken && !marken->AlleGesetzt(); ++runden) QCoreApplication::processEvents();
  std::printf(" the listing's marks set in %d more turns, %lld ms;", runden, static_cast<long long>(uhr.elapsed()));
}

// Typing into the source, unfolded and with every block folded: a key as the user presses it, with
// the repaint it causes, at the end of the first line and of a module line in the middle. The first
// key at a place is reported apart: the editor component moves its gap there, a copy of the text
// between the last edit and the caret.
void TippenMessen(app::TForm1& fenster, std::int32_t n) {
  app::Editor& quelle = *fenster.Memo(QStringLiteral("QuellMemo"));
  fenster.PageDock()->setCurrentIndex(0);
  quelle.setFocus();
  QCoreApplication::processEvents();
  int modul = n / 2;
  while (modul < quelle.lines() && !quelle.text(modul).startsWith(QStringLiteral("Modul:"))) ++modul;
  QElapsedTimer uhr;
  const auto tippen = [&](const char* wie) {
    for (const int zeile : {0, modul}) {
      quelle.setCursorPosition(zeile, static_cast<int>(quelle.text(zeile).trimmed().size()));
      const int vorher = static_cast<int>(quelle.text(zeile).size());
      double erste = 0;
      double summe = 0;
      double groesste = 0;
      constexpr int TASTEN = 50;
      for (int i = 0; i < TASTEN; ++i) {
        QKeyEvent druecken(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        uhr.restart();
        QCoreApplication::sendEvent(&quelle, &druecken);
        QCoreApplication::sendEvent(&quelle, &loslassen);
        quelle.viewport()->repaint();
        QCoreApplication::processEvents();
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        if (i == 0) {
          erste = ms;
          continue;
        }
        summe += ms;
        groesste = std::max(groesste, ms);
      }
      const bool getippt = quelle.text(zeile).size() == vorher + TASTEN;
      std::printf(" %s at line %d: the first key %.2f ms, then %.3f ms a key on average, %.2f at most%s;", wie,
                  zeile + 1, erste, summe / (TASTEN - 1), groesste, getippt ? "" : " (NOT typed)");
    }
  };
  std::printf("%9d lines:", n);
  MarkenAbwarten(fenster);
  std::printf(" typing");
  tippen("unfolded");
  uhr.start();
  app::AllesFalten(quelle);
  QCoreApplication::processEvents();
  std::printf(" folding all %lld ms;", static_cast<long long>(uhr.elapsed()));
  tippen("folded");
  std::printf("\n");
  std::fflush(stdout);
}

void Messen(std::int32_t n, Art art) {
  const ZeilenListe quelle = Ausdruck(n, art);

  QElapsedTimer uhr;
  uhr.start();
  const double engineCpuVorher = ThreadCpuMs();
  {
    Ansichten a;
    LaufZustand z;
    UebernehmeBtnClick(quelle, Optionen{}, a, z);
  }
  const qint64 nurEngine = uhr.elapsed();
  const double nurEngineCpu = ThreadCpuMs() - engineCpuVorher;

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

  qint64 bisZielPage = 0;
  const double cpuVorher = ProzessCpuMs();
  const long fehlerVorher = Seitenfehler();
  const Luecken l = GroessteLuecken(&fenster, [&] {
    uhr.restart();
    fenster.UebernehmeBtnClick();
    if (fenster.PageDock()->currentWidget()->objectName() == QStringLiteral("ZielPage")) bisZielPage = uhr.elapsed();
  });
  const double cpu = ProzessCpuMs() - cpuVorher;
  const long fehler = Seitenfehler() - fehlerVorher;

  std::printf(
      "%9d lines%s: Start until ZielPage %6lld ms (engine alone %6lld ms, CPU %4.0f ms), largest event-loop gap %5.1f "
      "ms "
      "wall "
      "(%5.1f ms CPU), Start CPU time of all threads %4.0f ms and %ld page faults, peak memory %ld MiB; setting the "
      "source editor "
      "%lld ms, reading it %lld ms\n",
      n,
      art == Art::Benannt   ? " (named)"
      : art == Art::Umlaute ? " (umlauts)"
                            : "",
      static_cast<long long>(bisZielPage), static_cast<long long>(nurEngine), nurEngineCpu, l.wandMs, l.cpuMs, cpu,
      fehler, SpitzeMiB(), static_cast<long long>(schreiben), static_cast<long long>(lesen));
  std::fflush(stdout);
  TippenMessen(fenster, n);
}

void MessenPdf(const QString& pdf) {
  QTemporaryDir prg;
  app::TForm1 fenster(prg.path() + QStringLiteral("/"), prg.path());
  fenster.resize(1400, 640);
  fenster.show();
  QCoreApplication::processEvents();
  bool geladen = false;
  const Luecken l = GroessteLuecken(&fenster, [&] { geladen = fenster.QuelleLaden(pdf); });
  std::printf("%s: %s, %d lines in %lld ms, largest event-loop gap %5.1f ms wall (%5.1f ms CPU), peak memory %ld MiB\n",
              qPrintable(pdf), geladen ? "opened" : "NOT opened",
              fenster.Memo(QStringLiteral("QuellMemo"))->Zeilen().Count(), static_cast<long long>(l.dauerMs), l.wandMs,
              l.cpuMs, SpitzeMiB());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) {
      const QString a = QString::fromLocal8Bit(argv[i]);
      if (a.endsWith(QStringLiteral(".pdf")))
        MessenPdf(a);
      else
        Messen(std::atoi(argv[i]), a.endsWith(QLatin1Char('n'))   ? Art::Benannt
                                   : a.endsWith(QLatin1Char('u')) ? Art::Umlaute
                                                                  : Art::Gleich);
    }
  } else {
    Messen(100000, Art::Gleich);
    Messen(1000000, Art::Gleich);
    Messen(1000000, Art::Benannt);
  }
  return 0;
}
