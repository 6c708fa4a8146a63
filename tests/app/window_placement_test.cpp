// Where the main window opens: the designed size, never larger than the free area of its screen,
// frame included, and never off it, at any scale factor.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iostream>

#include "app/window_placement.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

TEST(Einpassen, GroesseUndLage) {
  const struct {
    const char* fall;
    QRect frei;
    QMargins rahmen;
    QRect lage;
  } faelle[] = {
      {"gross genug", {0, 0, 1920, 1050}, {}, {193, 307, 1534, 436}},
      {"schmal", {0, 0, 1280, 690}, {}, {0, 127, 1280, 436}},
      {"mit Rahmen", {0, 0, 1280, 690}, {4, 30, 4, 4}, {4, 140, 1272, 436}},
      {"Skalierung 1,5 auf 1600 x 900", {0, 0, 1067, 600}, {}, {0, 82, 1067, 436}},
      {"niedrig, zweiter Bildschirm", {1920, 0, 800, 400}, {2, 20, 2, 2}, {1922, 20, 796, 378}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QRect lage = Einpassen(ENTWURFS_GROESSE, f.frei, f.rahmen);
    EXPECT_EQ(lage, f.lage);
    EXPECT_TRUE(f.frei.contains(lage.marginsAdded(f.rahmen)));
  }
}

// The window on a real (offscreen) screen of the given size and scale, frame included: run in a
// process of its own, since screen and scale are fixed when the application starts.
TEST(FensterPasst, AufKleineUndSkalierteBildschirme) {
  App();
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const struct {
    int breite, hoehe;
    const char* skalierung;
  } schirme[] = {{1280, 720, "1"}, {1280, 720, "1.5"}, {1600, 900, "1.5"}, {800, 600, "1"}};
  for (const auto& s : schirme) {
    const QString fall = QStringLiteral("%1x%2 scale %3").arg(s.breite).arg(s.hoehe).arg(s.skalierung);
    SCOPED_TRACE(fall.toStdString());
    const QString konfig = ordner.filePath(QStringLiteral("schirm.json"));
    QFile datei(konfig);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "probe", "x": 0, "y": 0,)"
                               R"( "width": %1, "height": %2, "logicalDpi": 96}]})")
                    .arg(s.breite)
                    .arg(s.hoehe)
                    .toUtf8());
    datei.close();
    QProcess probe;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("AUSWERTEN_FENSTERPROBE"), QStringLiteral("%1x%2").arg(s.breite).arg(s.hoehe));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + konfig);
    umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(s.skalierung));
    probe.setProcessEnvironment(umgebung);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FensterPasst.DISABLED_Probe"),
                                                          QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString ausgabe = QString::fromLocal8Bit(probe.readAll());
    EXPECT_EQ(probe.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();
  }
}

// Run only by AufKleineUndSkalierteBildschirme, on the screen it sets up.
TEST(FensterPasst, DISABLED_Probe) {
  if (!qEnvironmentVariableIsSet("AUSWERTEN_FENSTERPROBE")) GTEST_SKIP() << "run by AufKleineUndSkalierteBildschirme";
  App();
  QTemporaryDir prg;
  TForm1 fenster(prg.path() + QStringLiteral("/"), prg.path());
  fenster.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  QCoreApplication::processEvents();
  const QRect frei = fenster.screen()->availableGeometry();
  const QRect aussen = fenster.frameGeometry();
  std::cout << "frei " << frei.x() << "," << frei.y() << " " << frei.width() << "x" << frei.height() << "; Fenster "
            << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x" << aussen.height() << "; innen "
            << fenster.width() << "x" << fenster.height() << "\n";
  EXPECT_NE(aussen, fenster.geometry()) << "the probe screen gives windows a frame";
  EXPECT_TRUE(frei.contains(aussen));
  // Also in the screen's own pixels, which the scale turns into fractions of a logical pixel.
  const QStringList schirm = qEnvironmentVariable("AUSWERTEN_FENSTERPROBE").split(QLatin1Char('x'));
  ASSERT_EQ(schirm.size(), 2);
  const qreal skala = fenster.devicePixelRatio();
  EXPECT_LE((aussen.x() + aussen.width()) * skala, schirm[0].toDouble());
  EXPECT_LE((aussen.y() + aussen.height()) * skala, schirm[1].toDouble());
  // As designed where there is room, else as large as the screen allows (less a rounding pixel).
  const QSize rahmen = aussen.size() - fenster.size();
  EXPECT_LE(fenster.width(), ENTWURFS_GROESSE.width());
  EXPECT_LE(fenster.height(), ENTWURFS_GROESSE.height());
  EXPECT_GE(fenster.width(), std::min(ENTWURFS_GROESSE.width(), frei.width() - rahmen.width() - 1));
  EXPECT_GE(fenster.height(), std::min(ENTWURFS_GROESSE.height(), frei.height() - rahmen.height() - 1));
}

}  // namespace
}  // namespace auswerten::app::test
