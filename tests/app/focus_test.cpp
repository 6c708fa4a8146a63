// Where the keys go when the window opens and after a file is opened: into the source editor, so
// that a paste or typing right away lands in the printout.
#include <QPushButton>
#include <QTest>

#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

using FokusTest = FensterTest;

TEST_F(FokusTest, QuelleHatDenFokusBeimStartUndNachDemOeffnen) {
  fenster_->show();
  fenster_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
  EXPECT_EQ(QApplication::focusWidget(), &Memo("QuellMemo"));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Modul"));
  EXPECT_EQ(Memo("QuellMemo").Text(), "Modul");

  // The open dialog hands the focus back to where it was; the loaded text takes it.
  fenster_->findChild<QPushButton*>(QStringLiteral("UebernehmeBtn"))->setFocus();
  const QString datei = prg_.path() + QStringLiteral("/quelle.txt");
  ASSERT_TRUE(DateiSchreiben(datei, "Modul: A1 Test\n"));
  ASSERT_TRUE(fenster_->QuelleLaden(datei));
  EXPECT_EQ(QApplication::focusWidget(), &Memo("QuellMemo"));
}

}  // namespace
}  // namespace auswerten::app::test
