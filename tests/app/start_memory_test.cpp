// Start on a printout whose output is a multiple of its input (deeply nested WENN blocks) with too
// little memory: the window shows the whole result or says that the memory is not enough, and goes
// on working. Each memory limit runs in a process of its own, so that a window that dies shows as a
// failed case instead of taking the tests with it.
#include <QProcess>
#include <QTest>

#include <iostream>
#include <string>

#include "app_test_support.h"
#include "engine/formatting_run.h"
#include "engine/views.h"

namespace auswerten::app::test {
namespace {

// 10,000 nested WENN without an end: about 0.6 MB in, a listing of about 40 MB.
std::string TiefVerschachtelt() {
  std::string text = "Projektdruck vom 12.03.2023\nLISTE MODULE\nMakro: Offen\n";
  for (int n = 3; n < 10000; ++n)
    text += "WENN Bedingung_Nummer_" + std::to_string(n) + "_ist_eingeschaltet = EIN DANN\n";
  return text;
}

TEST(StartOhneGenugSpeicher, ZeigtDasErgebnisOderMeldetUndBleibtBenutzbar) {
  if (!SPEICHERGRENZE_MOEGLICH) GTEST_SKIP() << "no memory limit under ThreadSanitizer";
  App();
  QStringList ausgaenge;
  // From too little for the run itself, through enough for the run but not for the editors'
  // documents, to enough for everything.
  for (const int mib : {24, 96, 128, 160, 1024}) {
    SCOPED_TRACE(mib);
    QProcess probe;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("AUSWERTEN_SPEICHERPROBE"), QString::number(mib));
    probe.setProcessEnvironment(umgebung);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=StartOhneGenugSpeicher.DISABLED_Probe"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QString ausgabe = QString::fromLocal8Bit(probe.readAll());
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << ausgabe.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();
    ausgaenge << (ausgabe.contains(QStringLiteral("Ausgang: Meldung")) ? QStringLiteral("Meldung")
                                                                       : QStringLiteral("Ergebnis"));
  }
  // The limits do reach the case they stand for: the smallest is too little, the largest enough.
  EXPECT_EQ(ausgaenge.constFirst(), QStringLiteral("Meldung"));
  EXPECT_EQ(ausgaenge.constLast(), QStringLiteral("Ergebnis"));
}

// Run only by the test above, under the limit it names.
TEST(StartOhneGenugSpeicher, DISABLED_Probe) {
  if (!qEnvironmentVariableIsSet("AUSWERTEN_SPEICHERPROBE")) GTEST_SKIP() << "run by ZeigtDasErgebnisOderMeldet...";
  App();
  QStringList meldungen;
  SetzeMeldungsAnzeige([&](QWidget*, const QString&, const QString& text) { meldungen << text; });
  QTemporaryDir prg;
  TForm1 fenster(prg.path() + QStringLiteral("/"), prg.path());
  Editor& quelle = *fenster.Memo(QStringLiteral("QuellMemo"));
  Editor& ziel = *fenster.Memo(QStringLiteral("ZielMemo"));
  ziel.SetzeText("vorher\n");
  std::size_t erwarteteZeilen = 0;
  {
    const std::string text = TiefVerschachtelt();
    quelle.SetzeText(text);
    Ansichten a;
    LaufZustand zustand;
    ZeilenListe q;
    q.SetzeText(text);
    UebernehmeBtnClick(q, Optionen{}, a, zustand);
    erwarteteZeilen = static_cast<std::size_t>(a[Ansicht::ZielMemo].zeilen.Count());
  }
  {
    const SpeicherGrenze grenze(static_cast<std::size_t>(qEnvironmentVariableIntValue("AUSWERTEN_SPEICHERPROBE"))
                                << 20);
    fenster.UebernehmeBtnClick();
  }
  EXPECT_FALSE(fenster.LaufAktiv());
  if (meldungen.isEmpty()) {
    std::cout << "Ausgang: Ergebnis\n";
    EXPECT_EQ(static_cast<std::size_t>(ziel.SendScintilla(QsciScintilla::SCI_GETLINECOUNT)), erwarteteZeilen + 1);
  } else {
    std::cout << "Ausgang: Meldung\n";
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Die Auswertung wurde abgebrochen: nicht genug Arbeitsspeicher"));
  }
  // Usable again: a small printout gives its listing.
  quelle.SetzeText("Modul: A1 Test\n");
  fenster.UebernehmeBtnClick();
  EXPECT_EQ(meldungen.size(), meldungen.isEmpty() ? 0 : 1);
  EXPECT_NE(ziel.Text().find("A1"), std::string::npos);
  SetzeMeldungsAnzeige({});
}

}  // namespace
}  // namespace auswerten::app::test
