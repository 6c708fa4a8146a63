// The check page in the window: filled by Start, its findings marked in the listing, and jumps
// from a finding to its source and listing line, also into a folded listing.
#include <QHelpEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include "app/check_marks.h"
#include "app/folding.h"
#include "app/navigation.h"
#include "app_test_support.h"
#include "engine/checks.h"

namespace auswerten::app::test {
namespace {

using Sci = QsciScintillaBase;

// Lines from 1: the WENN in line 5 stays open, line 9 calls a name nothing defines.
const char* const DRUCK =
    "LISTE MODULE\n"
    "Modul: M1 Keller\n"
    "Objekt: A Licht\n"
    "Makro: M\n"
    "WENN a DANN\n"
    "  x := 1\n"
    "Objekt: B Licht\n"
    "Makro: N\n"
    "AUFRUFEN Fremd\n";

class PruefSeite : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    ZeigenUndStarten(DRUCK);
  }
};

TEST_F(PruefSeite, BefundeMitSprungUndMarkeInDerListe) {
  // The page stands after "Umlaute" and "Umstellung".
  QTabWidget* seiten = fenster_->PageDock();
  const int umlaute = seiten->indexOf(seiten->findChild<QWidget*>(QStringLiteral("UmlauteSheet")));
  ASSERT_GE(umlaute, 0);
  EXPECT_EQ(seiten->widget(umlaute + 2)->objectName(), QStringLiteral("PruefungSheet"));
  EXPECT_EQ(seiten->tabText(umlaute + 2), QStringLiteral("Prüfung"));

  Editor& pruefung = Memo("PruefungMemo");
  ASSERT_EQ(pruefung.lines(), 4);  // two findings, the summary, and the final line break
  EXPECT_TRUE(Zeile("PruefungMemo", 0).startsWith(QStringLiteral(" Q-Zeile:=    5\t Z-Zeile:= ")));
  EXPECT_TRUE(
      Zeile("PruefungMemo", 0)
          .endsWith(QStringLiteral("\tM1\tA\tFehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen")));
  EXPECT_TRUE(Zeile("PruefungMemo", 1).startsWith(QStringLiteral(" Q-Zeile:=    9\t")));
  EXPECT_EQ(Zeile("PruefungMemo", 2), QStringLiteral("1 Fehler und 1 Hinweis in 2 Makros"));
  const int z =
      Zeile("PruefungMemo", 0).section(QLatin1Char('\t'), 1, 1).section(QStringLiteral(":="), 1).trimmed().toInt() - 1;
  EXPECT_TRUE(Zeile("ZielMemo", z).endsWith(QStringLiteral("WENN a DANN")));

  // The listing marks both lines.
  Editor& ziel = Memo("ZielMemo");
  EXPECT_TRUE(ziel.markersAtLine(z) & (1u << BEFUND_MARKER));
  const int marken = [&] {
    int n = 0;
    for (int i = 0; i < ziel.lines(); ++i) n += (ziel.markersAtLine(i) & (1u << BEFUND_MARKER)) != 0;
    return n;
  }();
  EXPECT_EQ(marken, 2);
  auto* befunde = ziel.findChild<BefundMarken*>();
  ASSERT_NE(befunde, nullptr);
  EXPECT_EQ(befunde->BefundeIn(z), QStringLiteral("Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen"));
  EXPECT_EQ(befunde->BefundeIn(0), QString());

  // F12 to the source line, Shift+F12 to the listing line, which opens where it was folded.
  seiten->setCurrentWidget(seiten->widget(umlaute + 2));
  pruefung.setCursorPosition(0, 0);
  QTest::keyClick(&pruefung, Qt::Key_F12);
  EXPECT_EQ(Cursorzeile("QuellMemo"), 4);
  seiten->setCurrentWidget(seiten->widget(umlaute + 2));
  AllesFalten(ziel);
  ASSERT_EQ(ziel.SendScintilla(Sci::SCI_GETLINEVISIBLE, z), 0);
  pruefung.setCursorPosition(0, 0);
  QTest::keyClick(&pruefung, Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_EQ(Cursorzeile("ZielMemo"), z);
  EXPECT_NE(ziel.SendScintilla(Sci::SCI_GETLINEVISIBLE, z), 0);
  // The summary leads nowhere.
  EXPECT_EQ(fenster_->Sprungnavigation()->QuellzeileVon(&pruefung, 2), KEINE_ZEILE);

  // A run without findings clears the page and the marks.
  Memo("QuellMemo").SetzeText("LISTE MODULE\nModul: M1 Keller\n");
  fenster_->UebernehmeBtnClick();
  EXPECT_EQ(Zeile("PruefungMemo", 0), QStringLiteral("keine Befunde"));
  for (int i = 0; i < ziel.lines(); ++i) EXPECT_FALSE(ziel.markersAtLine(i) & (1u << BEFUND_MARKER)) << i;
}

// The mouse resting on a mark shows its findings; on the text of the line or on a margin without a
// mark it shows none.
TEST_F(PruefSeite, MausAufDerMarkeZeigtDenBefund) {
  Editor& ziel = Memo("ZielMemo");
  int z = -1;
  for (int i = 0; i < ziel.lines() && z < 0; ++i)
    if (ziel.markersAtLine(i) & (1u << BEFUND_MARKER)) z = i;
  ASSERT_GE(z, 0);
  ziel.setCursorPosition(0, 0);
  const auto zeigt = [&](int x, int zeile) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const long pos = ziel.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
    const int y = static_cast<int>(ziel.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos)) + 2;
    QHelpEvent hilfe(QEvent::ToolTip, QPoint(x, y), ziel.viewport()->mapToGlobal(QPoint(x, y)));
    QCoreApplication::sendEvent(ziel.viewport(), &hilfe);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  const int rand = static_cast<int>(ziel.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0UL)) +
                   static_cast<int>(ziel.SendScintilla(Sci::SCI_GETMARGINWIDTHN, 1UL));
  ASSERT_GT(rand, 2);
  EXPECT_EQ(zeigt(rand - 2, z), QStringLiteral("Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen"));
  EXPECT_EQ(zeigt(rand - 2, 0), QString());
  EXPECT_EQ(zeigt(rand + 40, z), QString());
}

// The marks stay when the listing is coloured and go with their lines when it is edited: lines put
// in above move the finding down, lines taken out hand theirs to the line where the cut begins.
TEST_F(PruefSeite, BefundFolgtSeinerZeileNachAenderungen) {
  Editor& ziel = Memo("ZielMemo");
  auto* befunde = ziel.findChild<BefundMarken*>();
  ASSERT_NE(befunde, nullptr);
  std::vector<int> markiert;
  for (int i = 0; i < ziel.lines(); ++i)
    if (ziel.markersAtLine(i) & (1u << BEFUND_MARKER)) markiert.push_back(i);
  ASSERT_EQ(markiert.size(), 2u);
  const int wenn = markiert[0], aufruf = markiert[1];
  ASSERT_TRUE(Zeile("ZielMemo", wenn).endsWith(QStringLiteral("WENN a DANN")));
  // Colouring the lines (as showing them does) leaves the marks where they are.
  ziel.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
  EXPECT_TRUE(ziel.markersAtLine(wenn) & (1u << BEFUND_MARKER));
  EXPECT_TRUE(ziel.markersAtLine(aufruf) & (1u << BEFUND_MARKER));
  const QString offen = QStringLiteral("Fehler: WENN ohne ENDEWENN, bleibt bis zum Ende des Makros offen");
  const QString fremd = QStringLiteral("Hinweis: Aufruf von \"Fremd\": kein Objekt und kein Makro dieses Namens");
  ASSERT_EQ(befunde->BefundeIn(aufruf), fremd);

  ziel.setCursorPosition(0, 0);
  ziel.insert(QStringLiteral("neu 1\nneu 2\n"));
  EXPECT_EQ(befunde->BefundeIn(wenn), QString());
  EXPECT_EQ(befunde->BefundeIn(wenn + 2), offen);
  EXPECT_EQ(befunde->BefundeIn(aufruf + 2), fremd);

  // The text from the WENN to the line after the call taken out: the lines gone hand their
  // markers to the line where the cut begins, which shows both findings.
  ziel.setSelection(wenn + 2, 0, aufruf + 3, 0);
  ziel.removeSelectedText();
  EXPECT_EQ(befunde->BefundeIn(wenn + 2), offen + QLatin1Char('\n') + fremd);
  EXPECT_EQ(befunde->BefundeIn(wenn + 1), QString());
}

// Thousands of findings: the listing comes at once and its marks in the next turns; text put in
// before they are all there moves them with their lines all the same.
TEST_F(PruefSeite, VieleBefundeMarkenFolgenUndWandernMit) {
  std::string druck = "LISTE MODULE\nModul: M1 Keller\nObjekt: A Licht\nMakro: M\n";
  constexpr int AUFRUFE = 5000;
  for (int i = 0; i < AUFRUFE; ++i) druck += "AUFRUFEN Fremd" + std::to_string(i) + "\n";
  Memo("QuellMemo").SetzeText(druck);
  fenster_->UebernehmeBtnClick();
  Editor& ziel = Memo("ZielMemo");
  auto* befunde = ziel.findChild<BefundMarken*>();
  ASSERT_NE(befunde, nullptr);
  const auto markiert = [&] {
    std::vector<int> z;
    for (int i = 0; i < ziel.lines(); ++i)
      if (ziel.markersAtLine(i) & (1u << BEFUND_MARKER)) z.push_back(i);
    return z;
  };
  ASSERT_FALSE(befunde->AlleGesetzt());
  const int letzte = [&] {
    for (int i = ziel.lines() - 1; i >= 0; --i)
      if (Zeile("ZielMemo", i).contains(QStringLiteral("Fremd%1").arg(AUFRUFE - 1))) return i;
    return -1;
  }();
  ASSERT_GT(letzte, 0);

  ziel.setCursorPosition(0, 0);
  ziel.insert(QStringLiteral("neu\n"));
  EXPECT_TRUE(befunde->AlleGesetzt());
  const std::vector<int> nachher = markiert();
  ASSERT_EQ(nachher.size(), static_cast<std::size_t>(AUFRUFE));
  EXPECT_EQ(nachher.back(), letzte + 1);
  EXPECT_EQ(
      befunde->BefundeIn(letzte + 1),
      QStringLiteral("Hinweis: Aufruf von \"Fremd%1\": kein Objekt und kein Makro dieses Namens").arg(AUFRUFE - 1));

  // Without an edit the turns set them.
  fenster_->UebernehmeBtnClick();
  ASSERT_FALSE(befunde->AlleGesetzt());
  EXPECT_TRUE(QTest::qWaitFor([&] { return befunde->AlleGesetzt(); }));
  EXPECT_EQ(markiert().size(), static_cast<std::size_t>(AUFRUFE));
}

}  // namespace
}  // namespace auswerten::app::test
