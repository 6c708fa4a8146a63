// The option page's groups at any width of the window: side by side, or wrapped into rows, never
// overlapping and never needing a horizontal scroll bar while the widest group fits.
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "app/option_page.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

using OptionsseiteLayout = FensterTest;

TEST_F(OptionsseiteLayout, GruppenBrechenUmStattSeitlichZuRollen) {
  fenster_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
  fenster_->PageDock()->setCurrentWidget(fenster_->PageDock()->findChild<QWidget*>(QStringLiteral("OptionPage")));
  auto* rollen = fenster_->findChild<QScrollArea*>(QStringLiteral("OptionRollen"));
  ASSERT_NE(rollen, nullptr);
  const QList<QGroupBox*> gruppen = fenster_->Optionsseite()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(gruppen.size(), 4);
  int einzeiligBreite = 0;
  int breitesteGruppe = 0;
  for (const QGroupBox* g : gruppen) {
    einzeiligBreite += g->sizeHint().width();
    breitesteGruppe = std::max(breitesteGruppe, g->sizeHint().width());
  }
  // Widths of the page: room for all groups in one row, a little less, and the narrowest window.
  const struct {
    int seitenBreite;  // 0: as narrow as the window goes
    bool eineReihe;
  } faelle[] = {
      {einzeiligBreite + 200, true},
      {einzeiligBreite - 50, false},
      {0, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.seitenBreite);
    if (f.seitenBreite == 0) {
      fenster_->resize(fenster_->minimumSizeHint().width(), 500);
      QApplication::processEvents();
      ASSERT_GE(rollen->viewport()->width(), breitesteGruppe);
    }
    // The window is resized until the page has the width (the vertical scroll bar comes and goes).
    for (int i = 0; f.seitenBreite > 0 && i < 3 && rollen->viewport()->width() != f.seitenBreite; ++i) {
      fenster_->resize(fenster_->width() + f.seitenBreite - rollen->viewport()->width(), 500);
      QApplication::processEvents();
    }
    if (f.seitenBreite > 0) {
      ASSERT_EQ(rollen->viewport()->width(), f.seitenBreite);
    }
    EXPECT_EQ(rollen->horizontalScrollBar()->maximum(), 0);
    QSet<int> reihen;
    for (const QGroupBox* g : gruppen) {
      SCOPED_TRACE(g->title().toStdString());
      const QRect r = g->geometry();
      reihen.insert(r.top());
      EXPECT_GE(r.left(), 0);
      EXPECT_LE(r.right(), rollen->viewport()->width());
      // A group shows all its captions.
      EXPECT_GE(r.width(), g->minimumSizeHint().width());
      EXPECT_GE(r.height(), g->minimumSizeHint().height());
      for (const QGroupBox* andere : gruppen) {
        if (andere != g) {
          EXPECT_FALSE(r.intersects(andere->geometry())) << andere->title().toStdString();
        }
      }
    }
    EXPECT_EQ(reihen.size() == 1, f.eineReihe);
    // The page is as tall as its rows, so the last one can be scrolled into view.
    int unten = 0;
    for (const QGroupBox* g : gruppen) unten = std::max(unten, g->geometry().bottom());
    EXPECT_GT(fenster_->Optionsseite()->height(), unten);
  }
}

}  // namespace
}  // namespace auswerten::app::test
