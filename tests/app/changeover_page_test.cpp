// The change-over page in the window: filled by Start, after "Umlaute", with jumps from a clash
// and a use to the source line and to the listing line.
#include <QTabWidget>
#include <QTest>

#include "app/navigation.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

// Lines from 1: "Tür" is used in line 5, its new name "Tuer" exists in line 6.
const char* const DRUCK =
    "LISTE MODULE\n"
    "Modul: M1 Keller\n"
    "Objekt: Tür Eingang\n"
    "Makro: M\n"
    "WENN Tür = EIN DANN\n"
    "Objekt: Tuer Hinten\n";

class UmstellungsSeite : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    ZeigenUndStarten(DRUCK);
  }
};

TEST_F(UmstellungsSeite, AbschnittMitSpruengen) {
  QTabWidget* seiten = fenster_->PageDock();
  const int umlaute = seiten->indexOf(seiten->findChild<QWidget*>(QStringLiteral("UmlauteSheet")));
  ASSERT_GE(umlaute, 0);
  EXPECT_EQ(seiten->widget(umlaute + 1)->objectName(), QStringLiteral("UmstellungSheet"));
  EXPECT_EQ(seiten->tabText(umlaute + 1), QStringLiteral("Umstellung"));

  Editor& seite = Memo("UmstellungMemo");
  ASSERT_EQ(seite.lines(), 5);  // the section's three lines, the summary, the final line break
  EXPECT_EQ(Zeile("UmstellungMemo", 0), QStringLiteral("Objekt \"Tür\" -> \"Tuer\""));
  EXPECT_EQ(Zeile("UmstellungMemo", 1), QStringLiteral("  Fehler: \"Tuer\" gibt es schon (Quellzeile 6)"));
  EXPECT_EQ(Zeile("UmstellungMemo", 2), QStringLiteral("  Quellzeile 5: WENN Tür = EIN DANN"));
  EXPECT_EQ(Zeile("UmstellungMemo", 3), QStringLiteral("1 Name, 1 Konflikt, 1 Zeile zu ändern"));

  for (const auto& [zeile, quelle] : {std::pair{1, 5}, std::pair{2, 4}, std::pair{0, 2}}) {
    seiten->setCurrentWidget(seiten->widget(umlaute + 1));
    seite.setCursorPosition(zeile, 0);
    QTest::keyClick(&seite, Qt::Key_F12);
    EXPECT_EQ(Cursorzeile("QuellMemo"), quelle) << zeile;
  }
  seiten->setCurrentWidget(seiten->widget(umlaute + 1));
  seite.setCursorPosition(2, 0);
  QTest::keyClick(&seite, Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_TRUE(Zeile("ZielMemo", Cursorzeile("ZielMemo")).contains(QStringLiteral("WENN"))) << Cursorzeile("ZielMemo");
  EXPECT_EQ(fenster_->Sprungnavigation()->QuellzeileVon(&seite, 3), KEINE_ZEILE);
}

}  // namespace
}  // namespace auswerten::app::test
