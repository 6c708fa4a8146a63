// Opening PDF printouts in the window: the printed lines in the source editor, the same views as
// the batch tool, faults that keep the source, and a window that stays usable while pages are read.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "../pdf/raw_pdf.h"
#include "../pdf/text_to_pdf.h"
#include "app_test_support.h"
#include "engine/views.h"

namespace auswerten::app::test {
namespace {

using PdfOeffnen = FensterTest;
using auswerten::test::GedruckteZeilen;
using auswerten::test::OhneBlanksAmEnde;

QString Quelle(const char* relativ) { return QStringLiteral(AUSWERTEN_QUELLORDNER "/") + QString::fromLatin1(relativ); }

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<std::string> QuelleOhneBlanksAmEnde(Editor& quelle) {
  std::vector<std::string> zeilen = quelle.Zeilen().Zeilen();
  for (std::string& z : zeilen) z = OhneBlanksAmEnde(z);
  return zeilen;
}

// A PDF printed here reads back into the source editor as printed: columns, indentation, empty
// lines inside a page, umlauts, an empty page, a form feed inside a line starting a new page.
TEST_F(PdfOeffnen, QtPdfErgibtDieGedrucktenZeilen) {
  const std::vector<std::string> text = {
      "Modul: KM1   Keller     Hauptverteilung",
      "  WENN Taster1 = EIN DANN",
      "",
      "",
      "    Dimmer1:=80          Nachlauf    180",
      "Raum: K\xC3\xBC"
      "che  \xE2\x82\xAC 12,50  \xC3\x84nderung \xC3\x9F",
      "x",
      "\f",
      "\fSeite 3 von 9\fModul: EG3 Flur Eingang",
      "                        rechts",
  };
  const QString pdf = prg_.path() + QStringLiteral("/druck.pdf");
  ASSERT_TRUE(auswerten::test::TextAlsPdf(text, pdf, {.zeilenJeSeite = 6}));
  ASSERT_TRUE(fenster_->QuelleLaden(pdf)) << meldungen_.join('\n').toStdString();
  EXPECT_EQ(QuelleOhneBlanksAmEnde(Memo("QuellMemo")), GedruckteZeilen(auswerten::test::Druckseiten(text, 6)));
}

// "Start" on the opened PDF writes the same views as the batch tool on that PDF.
TEST_F(PdfOeffnen, StartGleichDemStapelwerkzeug) {
  const QString pdf = Quelle("examples/modulliste.pdf");
  QTemporaryDir cliOrdner;
  QProcess cli;
  cli.start(QStringLiteral(AUSWERTEN_CLI), {QStringLiteral("--out"), cliOrdner.path(), pdf});
  ASSERT_TRUE(cli.waitForFinished(60000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  const QStringList cliDateien = QDir(cliOrdner.path()).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(cliDateien.size(), static_cast<qsizetype>(ANZAHL_AUSDRUCK_ANSICHTEN));

  ASSERT_TRUE(fenster_->QuelleLaden(pdf));
  fenster_->UebernehmeBtnClick();
  fenster_->Menue().exporte[5]->trigger();  // "alles nach Text"
  EXPECT_TRUE(meldungen_.isEmpty()) << meldungen_.join('\n').toStdString();
  for (const QString& datei : cliDateien)
    EXPECT_EQ(Inhalt(fenster_->TMPPFAD() + datei), Inhalt(cliOrdner.path() + QStringLiteral("/") + datei))
        << datei.toStdString();
}

TEST_F(PdfOeffnen, PdfOhneAusdruckMeldetUndBehaeltDieQuelle) {
  const QString kaputt = prg_.path() + QStringLiteral("/kaputt.pdf");
  ASSERT_TRUE(DateiSchreiben(kaputt, "%PDF-1.5\nnur der Anfang"));
  const std::pair<QString, const char*> faelle[] = {
      {kaputt, "ist beschädigt"},
      {Quelle("tests/fixtures/pdf/password.pdf"), "ist mit einem Kennwort geschützt"},
      {Quelle("tests/fixtures/pdf/scanned.pdf"), "enthält keinen Text"},
      {Quelle("tests/fixtures/pdf/no_pages.pdf"), "enthält keine lesbaren Seiten"},
  };
  for (const auto& [pfad, grund] : faelle) {
    SCOPED_TRACE(pfad.toStdString());
    meldungen_.clear();
    Memo("QuellMemo").SetzeText("alter Text\n");
    EXPECT_FALSE(fenster_->QuelleLaden(pfad));
    ASSERT_EQ(meldungen_.size(), 1);
    EXPECT_TRUE(meldungen_[0].contains(pfad + QStringLiteral(": die PDF-Datei ") + QString::fromUtf8(grund)))
        << meldungen_[0].toStdString();
    EXPECT_EQ(Memo("QuellMemo").Text(), "alter Text\n");
    EXPECT_FALSE(fenster_->LaufAktiv());
  }
}

// "alles (*)" opens a PDF whatever it is called.
TEST_F(PdfOeffnen, DialogOeffnetPdfUnterJedemNamen) {
  const QString datei = prg_.path() + QStringLiteral("/ausdruck.dat");
  ASSERT_TRUE(QFile::copy(Quelle("examples/modulliste.pdf"), datei));
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    dlg->selectNameFilter(QStringLiteral("alles (*)"));
    dlg->selectFile(datei);
    static_cast<QDialog*>(dlg)->accept();
  });
  fenster_->Menue().Oeffnen->trigger();
  EXPECT_EQ(Memo("QuellMemo").Zeilen().Get(0), "Projektdruck vom 12.03.2023 14:22");
}

// While the pages are read the window shows the progress, handles events and is locked like
// during a run; closing it stops the reading, keeps the source and closes the window.
TEST_F(PdfOeffnen, VieleSeitenZeigenFortschrittUndBleibenBedienbar) {
  std::vector<std::string> text;
  for (int i = 0; i < 40 * 60; ++i) text.push_back("Zeile " + std::to_string(i) + "    Wert " + std::to_string(i % 7));
  const QString pdf = dokumente_.path() + QStringLiteral("/viele.pdf");
  ASSERT_TRUE(auswerten::test::TextAlsPdf(text, pdf));
  for (const bool schliessen : {false, true}) {
    SCOPED_TRACE(schliessen);
    SetUp();
    fenster_->show();
    Memo("QuellMemo").SetzeText("alter Text\n");
    auto* fortschritt = fenster_->findChild<QProgressBar*>(QStringLiteral("FortSchritt"));
    int gesperrtGesehen = 0;
    int hoechsterStand = 0;
    const bool geladen = LadenUnterBeobachtung(pdf, gesperrtGesehen, [&] {
      hoechsterStand = std::max(hoechsterStand, fortschritt->value());
      if (schliessen) fenster_->close();
    });
    EXPECT_GT(gesperrtGesehen, 0);
    EXPECT_GT(hoechsterStand, 0);
    EXPECT_EQ(fortschritt->value(), 0);
    EXPECT_EQ(geladen, !schliessen);
    EXPECT_EQ(fenster_->isVisible(), !schliessen);
    EXPECT_EQ(Memo("QuellMemo").Zeilen().Count(), schliessen ? 1 : static_cast<int>(text.size()));
    TearDown();
  }
}

// A PDF that makes the reader grow without end, opened by a window with little memory to spare:
// the reading ends with a message, the window keeps its source and stays usable; closing the
// window in the middle of that page stops the reading at once.
TEST_F(PdfOeffnen, BombeBringtDasFensterNichtZuFall) {
  if (auswerten::test::HELFER_OHNE_SPEICHERGRENZE || !SPEICHERGRENZE_MOEGLICH)
    GTEST_SKIP() << "no memory limit in this build";
  const QString bombe = prg_.path() + QStringLiteral("/bombe.pdf");
  ASSERT_TRUE(DateiSchreiben(bombe, auswerten::test::SpeicherBombe(1'000'000)));
  for (const bool schliessen : {false, true}) {
    SCOPED_TRACE(schliessen);
    SetUp();
    meldungen_.clear();
    fenster_->show();
    Memo("QuellMemo").SetzeText("alter Text\n");
    int gesperrtGesehen = 0;
    bool geladen = true;
    {
      const SpeicherGrenze grenze(std::size_t{256} << 20);
      geladen = LadenUnterBeobachtung(bombe, gesperrtGesehen, [&] {
        if (schliessen) fenster_->close();
      });
    }
    EXPECT_FALSE(geladen);
    EXPECT_GT(gesperrtGesehen, 0);
    EXPECT_EQ(Memo("QuellMemo").Text(), "alter Text\n");
    EXPECT_EQ(fenster_->isVisible(), !schliessen);
    if (schliessen) {
      EXPECT_TRUE(meldungen_.isEmpty()) << meldungen_.join('\n').toStdString();
    } else {
      ASSERT_EQ(meldungen_.size(), 1);
      EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("die PDF-Datei ist zu groß zum Lesen")))
          << meldungen_[0].toStdString();
    }
    TearDown();
  }
}

}  // namespace
}  // namespace auswerten::app::test
