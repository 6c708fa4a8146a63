// "vergleichen mit ...": the report on its page, F12 from it to the source and to the older
// printout, the next and previous change, and an unreadable older printout.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include "app/navigation.h"
#include "app_test_support.h"
#include "highlight/highlighter.h"

namespace auswerten::app::test {
namespace {

// NEU and ALT have nine lines each and differ in two: the sixth (AUS against EIN) and the ninth
// (Neu against Alt). The tests count on these places: index 5 for the editors' zero-based lines, 6
// and 9 for the numbers shown in the report. Adding or moving a line here shifts them all.
const std::string NEU =
    "LISTE MODULE\nModul: KM1 Keller\nObjekt: Licht1 Decke\nMakro: Licht1_M1\nWENN T = EIN DANN\n"
    "  Licht1 := AUS\nENDEWENN\nModul: KM2 Flur\nTyp: Neu\n";
const std::string ALT =
    "LISTE MODULE\nModul: KM1 Keller\nObjekt: Licht1 Decke\nMakro: Licht1_M1\nWENN T = EIN DANN\n"
    "  Licht1 := EIN\nENDEWENN\nModul: KM2 Flur\nTyp: Alt\n";

// Puts NEU into the source editor and ALT into a file, but neither compares nor starts a run; each
// test does what it needs itself through VergleichLaden and UebernehmeBtnClick.
class VergleichMit : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    fenster_->resize(1000, 700);
    fenster_->show();
    // A fatal failure in SetUp keeps the test body from running, so no key is sent to a window
    // that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
    ZeilenListe quelle;
    quelle.SetzeText(NEU);
    Memo("QuellMemo").SetzeZeilen(quelle);
    alt_ = prg_.path() + QStringLiteral("/alt.txt");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before VergleichLaden reads it.
    std::ofstream(alt_.toStdString()) << ALT;
  }
  QString Seite() const { return fenster_->PageDock()->currentWidget()->objectName(); }
  // QScintilla returns a line together with its line end, which would spoil the comparisons with
  // whole lines.
  QString Text(const char* memo, int zeile) { return Memo(memo).text(zeile).remove(QLatin1Char('\n')); }
  // Gives the first line with this beginning, or -1 when there is none; callers that use the
  // result as a caret line check it first.
  int ZeileMit(const char* memo, const QString& anfang) {
    for (int i = 0; i < Memo(memo).lines(); ++i)
      if (Text(memo, i).startsWith(anfang)) return i;
    return -1;
  }
  QString alt_;
};

TEST_F(VergleichMit, BerichtUndSpruengeInBeideAusdrucke) {
  ASSERT_TRUE(fenster_->VergleichLaden(alt_));
  EXPECT_EQ(Seite(), QStringLiteral("VergleichSheet"));
  EXPECT_EQ(Text("VergleichMemo", 0),
            QString::fromUtf8("2 Blöcke anders: 0 neu, 0 entfernt, 0 umbenannt, 0 verschoben, 2 geändert; 2 gleich"));
  QTabWidget& dock = *fenster_->PageDock();
  EXPECT_TRUE(dock.isTabVisible(dock.indexOf(dock.findChild<QWidget*>(QStringLiteral("VergleichAltSheet")))));
  EXPECT_TRUE(Memo("AlterAusdruckMemo").isReadOnly());

  // F12 on an added line: to its line in the source; on a removed one: to the older printout.
  Editor& bericht = Memo("VergleichMemo");
  // The first "+" and the first "-" line both belong to the changed sixth line, AUS and EIN, so
  // both jumps below must end at index 5, each in its own printout.
  const int plus = ZeileMit("VergleichMemo", QStringLiteral("+"));
  const int minus = ZeileMit("VergleichMemo", QStringLiteral("-"));
  ASSERT_GE(plus, 0);
  ASSERT_GE(minus, 0);
  bericht.setCursorPosition(plus, 0);
  QTest::keyClick(&bericht, Qt::Key_F12);
  EXPECT_EQ(Seite(), QStringLiteral("QuellPage"));
  EXPECT_EQ(Cursorzeile("QuellMemo"), 5);
  // Alt+Left takes the jump back, so the next F12 starts from the report again.
  QTest::keyClick(&Memo("QuellMemo"), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Seite(), QStringLiteral("VergleichSheet"));
  bericht.setCursorPosition(minus, 0);
  QTest::keyClick(&bericht, Qt::Key_F12);
  EXPECT_EQ(Seite(), QStringLiteral("VergleichAltSheet"));
  EXPECT_EQ(Cursorzeile("AlterAusdruckMemo"), 5);
  EXPECT_EQ(Text("AlterAusdruckMemo", 5), QStringLiteral("  Licht1 := EIN"));

  // F7 and Shift+F7: from change to change (the start of each run of "-" and "+" lines).
  QTest::keyClick(&Memo("AlterAusdruckMemo"), Qt::Key_Left, Qt::AltModifier);
  bericht.setCursorPosition(0, 0);
  QTest::keyClick(&bericht, Qt::Key_F7);
  EXPECT_EQ(Cursorzeile("VergleichMemo"), minus);
  QTest::keyClick(&bericht, Qt::Key_F7);
  const int zweite = Cursorzeile("VergleichMemo");
  // The "+" line belongs to the run that began at minus, so the second F7 must pass over it and
  // stop at the "-" of the next change.
  EXPECT_GT(zweite, plus);
  EXPECT_TRUE(Text("VergleichMemo", zweite).startsWith(QLatin1Char('-')))
      << Text("VergleichMemo", zweite).toStdString();
  QTest::keyClick(&bericht, Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_EQ(Cursorzeile("VergleichMemo"), minus);

  // A run keeps the report and its jumps.
  fenster_->UebernehmeBtnClick();
  bericht.setCursorPosition(plus, 0);
  EXPECT_TRUE(fenster_->Sprungnavigation()->ZurQuellzeile(&bericht, plus));
  EXPECT_EQ(Cursorzeile("QuellMemo"), 5);
}

// The changed words of a changed line are marked on the page.
TEST_F(VergleichMit, GeaenderteWorteMarkiert) {
  ASSERT_TRUE(fenster_->VergleichLaden(alt_));
  Editor& bericht = Memo("VergleichMemo");
  // Looks up the line by its beginning and turns the character index of the word's first
  // occurrence into the byte position that SCI_GETSTYLEAT expects.
  auto StilBei = [&](const char* anfang, const QString& wort) {
    const int zeile = ZeileMit("VergleichMemo", QString::fromLatin1(anfang));
    const long pos = bericht.positionFromLineIndex(zeile, static_cast<int>(Text("VergleichMemo", zeile).indexOf(wort)));
    return static_cast<highlight::TokenArt>(bericht.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos));
  };
  // Scintilla styles text only as far as it is needed for display; colouring up to the end (-1)
  // makes the styles readable on every line.
  bericht.SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
  // The padding is part of the search: the old line number ends in column 8, the new one in column
  // 15.
  EXPECT_EQ(StilBei("-      6", QStringLiteral("EIN")), highlight::TokenArt::EntferntesWort);
  EXPECT_EQ(StilBei("+             6", QStringLiteral("AUS")), highlight::TokenArt::NeuesWort);
  // Licht1 stands in both versions of the line, so it keeps its ordinary identifier style although
  // the line has changed.
  EXPECT_EQ(StilBei("+             6", QStringLiteral("Licht1")), highlight::TokenArt::Bezeichner);
  EXPECT_EQ(StilBei("+             9", QStringLiteral("Neu")), highlight::TokenArt::NeuesWort);
}

// The window's export of the report is the batch tool's, marks included.
TEST_F(VergleichMit, ExportWieVomStapelwerkzeug) {
  fenster_->UebernehmeBtnClick();  // the kind of printout, which names the files
  ASSERT_TRUE(fenster_->VergleichLaden(alt_));
  const QString neu = prg_.path() + QStringLiteral("/neu.txt");
  // The batch tool reads files, so it gets the same text that the source editor holds.
  std::ofstream(neu.toStdString()) << NEU;
  QTemporaryDir cliOrdner;
  QProcess cli;
  cli.start(QStringLiteral(AUSWERTEN_CLI), {QStringLiteral("--compare"), QStringLiteral("--out"), cliOrdner.path(),
                                            QStringLiteral("--format"), QStringLiteral("html,rtf"), alt_, neu});
  ASSERT_TRUE(cli.waitForFinished(60000));
  // Exit code 1 is the expected result for these two differing printouts, not a failure of the
  // tool.
  ASSERT_EQ(cli.exitCode(), 1) << cli.readAllStandardError().toStdString();
  fenster_->Menue().exporte[1]->trigger();  // alles nach HTML
  fenster_->Menue().exporte[3]->trigger();  // alles nach RTF
  // Only the batch tool's files are looked up in the window's folder; other views exported there
  // are not compared.
  for (const QString& datei : QDir(cliOrdner.path()).entryList(QDir::Files)) {
    SCOPED_TRACE(datei.toStdString());
    QFile a(cliOrdner.path() + QLatin1Char('/') + datei);
    QFile b(fenster_->TMPPFAD() + datei);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray inhalt = a.readAll();
    // Equal files could both lack the marks, so each must also contain its format's own: the class
    // name in HTML or the underline in RTF.
    EXPECT_TRUE(inhalt.contains("neues-wort") || inhalt.contains("\\ul "));
    EXPECT_EQ(b.readAll(), inhalt);
  }
  // Without this count an empty folder would pass, since the loop would compare nothing.
  EXPECT_EQ(QDir(cliOrdner.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(VergleichMit, UnlesbarerAlterAusdruckLaesstAllesStehen) {
  const QString kaputt = prg_.path() + QStringLiteral("/kaputt.pdf");
  // The file begins like a PDF but has no PDF structure after its first line.
  std::ofstream(kaputt.toStdString()) << "%PDF-1.4\nkein PDF\n";
  EXPECT_FALSE(fenster_->VergleichLaden(kaputt));
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(
      meldungen_.front().startsWith(QStringLiteral("Der alte Ausdruck \"%1\" kann nicht gelesen werden:").arg(kaputt)))
      << meldungen_.front().toStdString();
  // Nothing was compared before, so the report must still be empty, with the source page in front
  // and its text unchanged.
  EXPECT_EQ(Memo("VergleichMemo").length(), 0);
  EXPECT_EQ(Seite(), QStringLiteral("QuellPage"));
  EXPECT_EQ(Memo("QuellMemo").text().toStdString(), NEU);
}

}  // namespace
}  // namespace auswerten::app::test
