// Shared set-up of the window tests: one application object, a window whose program folder is a
// temporary folder, and recorders in place of the message box and the desktop's open service.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/desktop.h"
#include "app/editor.h"
#include "app/main_window.h"
#include "input/input_file.h"
#include "text/line_list.h"

namespace auswerten::app::test {

inline QApplication& App() {
  // What the window keeps between starts goes to a folder of the test's own, never into the
  // user's settings; each test process begins without any.
  static const QTemporaryDir einstellungen;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
  QStandardPaths::setTestModeEnabled(true);
  // Nor does a test find what an earlier one in the same process left.
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("auswerten"), QStringLiteral("auswerten"))
      .clear();
  // Never destroyed: Qt objects must not be torn down by static destructors.
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Under ThreadSanitizer the address space is mostly the sanitizer's shadow memory: no limit on it
// can stand for a machine without memory, so the tests that set one are skipped there.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool SPEICHERGRENZE_MOEGLICH = false;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr bool SPEICHERGRENZE_MOEGLICH = false;
#else
inline constexpr bool SPEICHERGRENZE_MOEGLICH = true;
#endif
#else
inline constexpr bool SPEICHERGRENZE_MOEGLICH = true;
#endif

// Lets the process allocate only `mehr` bytes beyond its present address space while it lives, so
// a large allocation fails as it would on a machine without the memory. The address space that
// worker threads run earlier in the process hold in reserve for their allocations stays usable, so
// a test with a limit needs a process of its own (ctest runs every test in one).
//
// The limit counts what is reserved, not what is used: a new thread takes its whole stack and a
// malloc arena of its own (128 MiB while it is aligned). Qt paints large areas in a pool of up to
// eight threads started on demand, and when a start fails the painting thread waits for ever for
// the task that never runs. Under the limit new threads therefore get a small stack and share the
// arenas there are, so that the pool fits into a few MiB of what the test allows.
class SpeicherGrenze {
 public:
  explicit SpeicherGrenze(std::size_t mehr) {
    ::pthread_getattr_default_np(&threadsVorher_);
    pthread_attr_t klein;
    ::pthread_attr_init(&klein);
    ::pthread_attr_setstacksize(&klein, std::size_t{2} << 20);
    ::pthread_setattr_default_np(&klein);
    ::pthread_attr_destroy(&klein);
    ::mallopt(M_ARENA_MAX, 1);
    ::getrlimit(RLIMIT_AS, &vorher_);
    std::size_t seiten = 0;
    std::ifstream("/proc/self/statm") >> seiten;
    rlimit grenze = vorher_;
    grenze.rlim_cur = static_cast<rlim_t>(seiten * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + mehr);
    ::setrlimit(RLIMIT_AS, &grenze);
  }
  ~SpeicherGrenze() {
    ::setrlimit(RLIMIT_AS, &vorher_);
    // glibc's own bound, which mallopt cannot be asked for.
    ::mallopt(M_ARENA_MAX, 8 * static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
    ::pthread_setattr_default_np(&threadsVorher_);
    ::pthread_attr_destroy(&threadsVorher_);
  }
  SpeicherGrenze(const SpeicherGrenze&) = delete;
  SpeicherGrenze& operator=(const SpeicherGrenze&) = delete;

 private:
  rlimit vorher_{};
  pthread_attr_t threadsVorher_{};
};

// Writes the bytes as the file's whole content; false when that fails.
inline bool DateiSchreiben(const QString& pfad, std::string_view inhalt) {
  QFile f(pfad);
  return f.open(QIODevice::WriteOnly) &&
         f.write(inhalt.data(), static_cast<qint64>(inhalt.size())) == static_cast<qint64>(inhalt.size());
}

inline std::string Fixture(const char* name) { return std::string(AUSWERTEN_QUELLORDNER) + "/tests/fixtures/" + name; }

inline ZeilenListe FixtureZeilen(const char* name) {
  ZeilenListe z;
  const Ergebnis gelesen = EingabeDateiLesen(Fixture(name), z);
  EXPECT_TRUE(gelesen.Ok()) << gelesen.Grund();
  return z;
}

class FensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(prg_.isValid());
    ASSERT_TRUE(dokumente_.isValid());
    SetzeMeldungsAnzeige([this](QWidget*, const QString&, const QString& text) { meldungen_ << text; });
    SetzeDokumentOeffner([this](const QString& pfad) {
      geoeffnet_ << pfad;
      return oeffnerStartet_;
    });
    fenster_ = std::make_unique<TForm1>(prg_.path() + QStringLiteral("/"), dokumente_.path());
  }
  void TearDown() override {
    fenster_.reset();
    SetzeMeldungsAnzeige({});
    SetzeDokumentOeffner({});
  }

  Editor& Memo(const char* name) {
    Editor* e = fenster_->Memo(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return *e;
  }
  // The caret's line in the editor (from 0).
  int Cursorzeile(const char* memo) {
    int zeile = 0, spalte = 0;
    Memo(memo).getCursorPosition(&zeile, &spalte);
    return zeile;
  }
  // Line `zeile` of the editor, without its line break.
  QString Zeile(const char* memo, int zeile) { return Memo(memo).text(zeile).remove(QLatin1Char('\n')); }
  // The window shown at 1000 x 700 and the printout started.
  void ZeigenUndStarten(const char* druck) {
    fenster_->resize(1000, 700);
    fenster_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
    Memo("QuellMemo").SetzeText(druck);
    fenster_->UebernehmeBtnClick();
  }
  QString Export(const char* datei) const { return fenster_->TMPPFAD() + QString::fromLatin1(datei); }

  // Calls fenster_->QuelleLaden(pfad) while a timer checks at every turn of the event loop that the
  // window is locked as during a run (Start disabled, the source read-only), and calls waehrend
  // then. Returns QuelleLaden's result; `gesperrtGesehen` counts the turns that saw the lock.
  bool LadenUnterBeobachtung(const QString& pfad, int& gesperrtGesehen, const std::function<void()>& waehrend = {}) {
    auto* start = fenster_->findChild<QPushButton*>(QStringLiteral("UebernehmeBtn"));
    gesperrtGesehen = 0;
    QTimer beobachter;
    beobachter.setInterval(0);
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
      if (!fenster_->LaufAktiv()) return;
      ++gesperrtGesehen;
      EXPECT_FALSE(start->isEnabled());
      EXPECT_TRUE(Memo("QuellMemo").isReadOnly());
      if (waehrend) waehrend();
    });
    beobachter.start();
    const bool geladen = fenster_->QuelleLaden(pfad);
    beobachter.stop();
    EXPECT_FALSE(fenster_->LaufAktiv());
    EXPECT_TRUE(start->isEnabled());
    return geladen;
  }

  QTemporaryDir prg_;
  QTemporaryDir dokumente_;
  QStringList meldungen_;
  QStringList geoeffnet_;
  bool oeffnerStartet_ = true;  // false: the desktop's opening program cannot be started
  std::unique_ptr<TForm1> fenster_;
};

}  // namespace auswerten::app::test
