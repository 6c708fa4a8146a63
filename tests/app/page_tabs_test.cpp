// Every page with a tab can be reached with the mouse at any width the window allows: its tab is in
// view, or the row's scroll arrows bring it there.
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

using SeitenReiter = FensterTest;

// The tab's middle, when no scroll arrow covers it and it lies inside the row.
bool Klickbar(const QTabBar& leiste, int index) {
  const QPoint mitte = leiste.tabRect(index).center();
  if (!leiste.rect().contains(mitte)) return false;
  for (const QToolButton* pfeil : leiste.findChildren<QToolButton*>())
    if (pfeil->isVisible() && pfeil->geometry().contains(mitte)) return false;
  return true;
}

TEST_F(SeitenReiter, JedeSeiteErreichbarAuchImSchmalenFenster) {
  fenster_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
  QTabWidget& dock = *fenster_->PageDock();
  QTabBar& leiste = *dock.tabBar();
  for (const int breite : {1400, 700, fenster_->minimumSizeHint().width()}) {
    SCOPED_TRACE(breite);
    fenster_->resize(breite, 436);
    QApplication::processEvents();
    // From the last page back to the first and forth again, as a user would go.
    std::vector<int> reihenfolge;
    for (int i = dock.count() - 1; i >= 0; --i) reihenfolge.push_back(i);
    for (int i = 0; i < dock.count(); ++i) reihenfolge.push_back(i);
    dock.setCurrentIndex(0);
    for (const int index : reihenfolge) {
      if (!dock.isTabVisible(index)) continue;
      SCOPED_TRACE(dock.tabText(index).toStdString());
      // Arrows are clicked towards the tab until it is in view; each click must change something.
      for (int klicks = 0; !Klickbar(leiste, index) && klicks < dock.count(); ++klicks) {
        const bool rechts = leiste.tabRect(index).center().x() > leiste.width() / 2;
        QToolButton* pfeil = nullptr;
        for (QToolButton* b : leiste.findChildren<QToolButton*>())
          if (b->isVisible() && (b->arrowType() == (rechts ? Qt::RightArrow : Qt::LeftArrow))) pfeil = b;
        ASSERT_NE(pfeil, nullptr) << "no arrow towards the tab";
        ASSERT_TRUE(pfeil->isEnabled()) << "the arrow towards the tab is greyed";
        QTest::mouseClick(pfeil, Qt::LeftButton);
      }
      ASSERT_TRUE(Klickbar(leiste, index));
      QTest::mouseClick(&leiste, Qt::LeftButton, {}, leiste.tabRect(index).center());
      EXPECT_EQ(dock.currentIndex(), index);
      // A shortened caption shows in full under the mouse.
      EXPECT_EQ(leiste.tabToolTip(index), leiste.tabText(index));
    }
  }
}

}  // namespace
}  // namespace auswerten::app::test
