// Jumps from the views to the source and the listing, back and forward, and after edits.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/navigation.h"
#include "app/status_line.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

class Sprung : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    // The designed height: the jumps' targets near the start of the text can still be centred.
    fenster_->resize(1000, 436);
    fenster_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
    ZeilenListe quelle;
    ASSERT_TRUE(EingabeDateiLesen(AUSWERTEN_QUELLORDNER "/examples/modulliste.txt", quelle));
    Memo("QuellMemo").SetzeZeilen(quelle);
    fenster_->UebernehmeBtnClick();
    nav_ = fenster_->Sprungnavigation();
    // The first module entry and the numbers it prints.
    const QString modul = Text("ModuleMemo", 0);
    const auto q = QRegularExpression(QStringLiteral("Q_Zeile: \\[(\\d+)\\]")).match(modul);
    const auto z = QRegularExpression(QStringLiteral("Z_Zeile: \\[(\\d+)\\]")).match(modul);
    ASSERT_TRUE(q.hasMatch() && z.hasMatch()) << modul.toStdString();
    quellzeile_ = q.captured(1).toInt() - 1;
    zielzeile_ = z.captured(1).toInt() - 1;
    quelltext_ = Text("QuellMemo", quellzeile_);
    zieltext_ = Text("ZielMemo", zielzeile_);
  }

  QString Text(const char* memo, int zeile) { return Memo(memo).text(zeile).remove(QLatin1Char('\n')); }
  QString Seite() const { return fenster_->PageDock()->currentWidget()->objectName(); }
  // The page shown, the caret line of its editor, the selection and that the line is in view.
  void ErwarteGezeigt(const char* seite, const char* memo, int zeile) {
    EXPECT_EQ(Seite(), QString::fromLatin1(seite));
    Editor& e = Memo(memo);
    EXPECT_EQ(Cursorzeile(memo), zeile) << memo;
    EXPECT_EQ(e.selectedText(), Text(memo, zeile)) << memo;
    const int oben = e.firstVisibleLine();
    const int sichtbar = static_cast<int>(e.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
    EXPECT_TRUE(oben <= zeile && zeile < oben + sichtbar) << oben << " " << sichtbar;
    EXPECT_GT(zeile - oben, sichtbar / 4) << "not centred";
  }
  // The jump entries of the context menu (the editor's own entries come first).
  QStringList Eintraege(const char* memo, int zeile, QStringList* gesperrt = nullptr) {
    std::unique_ptr<QMenu> menue(nav_->Kontextmenue(&Memo(memo), zeile));
    QStringList texte;
    for (QAction* a : menue->actions()) {
      if (a->isSeparator()) continue;
      texte << a->text();
      if (gesperrt && !a->isEnabled()) *gesperrt << a->text();
    }
    return texte;
  }
  void Ausloesen(const char* memo, int zeile, const QString& text) {
    std::unique_ptr<QMenu> menue(nav_->Kontextmenue(&Memo(memo), zeile));
    for (QAction* a : menue->actions())
      if (a->text() == text) return a->trigger();
    ADD_FAILURE() << "no entry " << text.toStdString();
  }

  Navigation* nav_ = nullptr;
  int quellzeile_ = 0, zielzeile_ = 0;
  QString quelltext_, zieltext_;
};

TEST_F(Sprung, VomModulZurQuelleUndZumZielZurueckUndVorUeberDieSeiten) {
  const QString zurQuelle = QStringLiteral("Zur Quellzeile %1").arg(quellzeile_ + 1);
  const QString zumZiel = QStringLiteral("Zur Zielzeile %1").arg(zielzeile_ + 1);
  QStringList gesperrt;
  const QStringList eintraege = Eintraege("ModuleMemo", 0, &gesperrt);
  EXPECT_TRUE(eintraege.contains(zurQuelle) && eintraege.contains(zumZiel)) << eintraege.join('|').toStdString();
  EXPECT_TRUE(eintraege.contains(QStringLiteral("&Copy")));  // the editor's own menu stays
  EXPECT_EQ(gesperrt.filter(QStringLiteral("Zur ")), QStringList{});
  EXPECT_TRUE(gesperrt.contains(QStringLiteral("Zurück")) && gesperrt.contains(QStringLiteral("Vor")));

  fenster_->PageDock()->setCurrentIndex(3);
  Ausloesen("ModuleMemo", 0, zurQuelle);
  ErwarteGezeigt("QuellPage", "QuellMemo", quellzeile_);
  EXPECT_TRUE(quelltext_.contains(QStringLiteral("MODUL"), Qt::CaseInsensitive)) << quelltext_.toStdString();

  QTest::keyClick(&Memo("QuellMemo"), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Seite(), QStringLiteral("ModuleSheet"));
  EXPECT_EQ(Cursorzeile("ModuleMemo"), 0);

  QTest::keyClick(&Memo("ModuleMemo"), Qt::Key_F12, Qt::ShiftModifier);
  ErwarteGezeigt("ZielPage", "ZielMemo", zielzeile_);
  EXPECT_TRUE(Text("ModuleMemo", 0).contains(zieltext_.trimmed())) << zieltext_.toStdString();
  // From the listing on to its source: a third stop.
  QTest::keyClick(&Memo("ZielMemo"), Qt::Key_F12);
  ErwarteGezeigt("QuellPage", "QuellMemo", quellzeile_);

  QTest::keyClick(&Memo("QuellMemo"), Qt::Key_Left, Qt::AltModifier);
  ErwarteGezeigt("ZielPage", "ZielMemo", zielzeile_);
  QTest::keyClick(&Memo("ZielMemo"), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Seite(), QStringLiteral("ModuleSheet"));
  EXPECT_FALSE(nav_->KannZurueck());
  QTest::keyClick(&Memo("ModuleMemo"), Qt::Key_Right, Qt::AltModifier);
  ErwarteGezeigt("ZielPage", "ZielMemo", zielzeile_);
  QTest::keyClick(&Memo("ZielMemo"), Qt::Key_Right, Qt::AltModifier);
  ErwarteGezeigt("QuellPage", "QuellMemo", quellzeile_);
  EXPECT_FALSE(nav_->KannVor());

  // Ctrl+click on the module line: to its source again.
  fenster_->PageDock()->setCurrentIndex(3);
  Editor& module = Memo("ModuleMemo");
  const long pos = module.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 0UL);
  const QPoint punkt(static_cast<int>(module.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos)) + 3,
                     static_cast<int>(module.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) + 3);
  QTest::mouseClick(module.viewport(), Qt::LeftButton, Qt::ControlModifier, punkt);
  ErwarteGezeigt("QuellPage", "QuellMemo", quellzeile_);

  // The next Start clears the way back.
  fenster_->UebernehmeBtnClick();
  EXPECT_FALSE(nav_->KannZurueck());
}

TEST_F(Sprung, ZieleFolgenAenderungenUeberIhnen) {
  Memo("QuellMemo").insertAt(QStringLiteral("neu 1\nneu 2\nneu 3\n"), 0, 0);
  // Two lines of the listing above the target go: from inside the first line into the third.
  Memo("ZielMemo").setSelection(0, 1, 2, 0);
  Memo("ZielMemo").removeSelectedText();
  // A new line in the view itself, above the module entry, which moves down to line 1.
  Memo("ModuleMemo").insertAt(QStringLiteral("eigene Zeile\n"), 0, 0);

  EXPECT_EQ(nav_->QuellzeileVon(&Memo("ModuleMemo"), 0), KEINE_ZEILE);
  Ausloesen("ModuleMemo", 1, QStringLiteral("Zur Quellzeile %1").arg(quellzeile_ + 4));
  ErwarteGezeigt("QuellPage", "QuellMemo", quellzeile_ + 3);
  EXPECT_EQ(Text("QuellMemo", quellzeile_ + 3), quelltext_);
  Ausloesen("ModuleMemo", 1, QStringLiteral("Zur Zielzeile %1").arg(zielzeile_ - 1));
  ErwarteGezeigt("ZielPage", "ZielMemo", zielzeile_ - 2);
  EXPECT_EQ(Text("ZielMemo", zielzeile_ - 2), zieltext_);

  // The source line itself deleted: the entry stays, disabled; Enter at a line end moves nothing above.
  Memo("QuellMemo").setSelection(quellzeile_ + 3, 0, quellzeile_ + 4, 0);
  Memo("QuellMemo").removeSelectedText();
  Memo("ZielMemo").insertAt(QStringLiteral("\n"), zielzeile_ - 2, Text("ZielMemo", zielzeile_ - 2).size());
  QStringList gesperrt;
  const QStringList eintraege = Eintraege("ModuleMemo", 1, &gesperrt);
  EXPECT_TRUE(gesperrt.contains(QStringLiteral("Zur Quellzeile"))) << eintraege.join('|').toStdString();
  EXPECT_TRUE(eintraege.contains(QStringLiteral("Zur Zielzeile %1").arg(zielzeile_ - 1)))
      << eintraege.join('|').toStdString();
  EXPECT_FALSE(nav_->ZurQuellzeile(&Memo("ModuleMemo"), 1));
  // F12 there says so, as the greyed entry does, and stays.
  fenster_->PageDock()->setCurrentIndex(3);
  Memo("ModuleMemo").setCursorPosition(1, 0);
  QTest::keyClick(&Memo("ModuleMemo"), Qt::Key_F12);
  EXPECT_EQ(fenster_->Statuszeile()->Meldung(), QStringLiteral("Die Quellzeile von Zeile 2 wurde gelöscht"));
  EXPECT_EQ(Seite(), QStringLiteral("ModuleSheet"));
}

TEST_F(Sprung, ZeilenOhneHerkunftBietenKeinenSprung) {
  // A separator line of the filtered view, the source itself, a listing line (which has no
  // listing line of its own) and an empty line of the listing.
  Editor& filter = Memo("FilterListeMemo");
  int leer = 0;
  while (leer < filter.lines() && !Text("FilterListeMemo", leer).isEmpty()) ++leer;
  ASSERT_LT(leer, filter.lines());
  for (const char* memo : {"FilterListeMemo", "QuellMemo"}) {
    const QStringList eintraege = Eintraege(memo, memo[0] == 'F' ? leer : quellzeile_);
    EXPECT_TRUE(eintraege.filter(QStringLiteral("Zur ")).isEmpty()) << memo << eintraege.join('|').toStdString();
    EXPECT_TRUE(eintraege.contains(QStringLiteral("&Copy"))) << memo;
  }
  EXPECT_EQ(Eintraege("ZielMemo", zielzeile_).filter(QStringLiteral("Zur ")),
            QStringList{QStringLiteral("Zur Quellzeile %1").arg(quellzeile_ + 1)});
  fenster_->PageDock()->setCurrentIndex(4);
  filter.setCursorPosition(leer, 0);
  // F12 and Shift+F12 there say so in the status text and go nowhere.
  QTest::keyClick(&filter, Qt::Key_F12);
  EXPECT_EQ(fenster_->Statuszeile()->Meldung(), QStringLiteral("Zeile %1 hat keine Quellzeile").arg(leer + 1));
  QTest::keyClick(&filter, Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_EQ(fenster_->Statuszeile()->Meldung(), QStringLiteral("Zeile %1 hat keine Zielzeile").arg(leer + 1));
  EXPECT_EQ(Seite(), QStringLiteral("gefiltertPage"));
  EXPECT_FALSE(nav_->KannZurueck());
}

// A right-click acts on the clicked line, an empty one or right of a line's end too: the caret goes
// there first, unless the click is inside the selection.
TEST_F(Sprung, RechtsklickWirktAufDieGeklickteZeile) {
  fenster_->PageDock()->setCurrentIndex(1);
  Editor& ziel = Memo("ZielMemo");
  int leer = 0;
  while (leer < ziel.lines() && !Text("ZielMemo", leer).isEmpty()) ++leer;
  ASSERT_LT(leer, ziel.lines());
  ASSERT_NE(leer, zielzeile_);
  // The jump entries of the menu that a right-click at x pixels into the line opens.
  const auto rechtsklick = [&](int zeile, int x) {
    ziel.setFirstVisibleLine(std::max(0, zeile - 2));
    const long pos = ziel.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile));
    const QPoint punkt(x,
                       static_cast<int>(ziel.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)) + 3);
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, punkt, ziel.viewport()->mapToGlobal(punkt));
    QApplication::sendEvent(ziel.viewport(), &ereignis);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menue) return QStringList{QStringLiteral("no menu")};
    QStringList texte;
    for (QAction* a : menue->actions())
      if (a->text().startsWith(QStringLiteral("Zur "))) texte << a->text();
    menue->close();
    return texte;
  };
  const int rechts = ziel.viewport()->width() - 20;
  const struct {
    int zeile, vorher, x;
  } faelle[] = {{leer, zielzeile_, 60}, {zielzeile_, leer, 60}, {zielzeile_, leer, rechts}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.zeile << " " << f.x);
    ziel.setCursorPosition(f.vorher, 0);
    EXPECT_EQ(rechtsklick(f.zeile, f.x), Eintraege("ZielMemo", f.zeile).filter(QStringLiteral("Zur ")));
    EXPECT_EQ(Cursorzeile("ZielMemo"), f.zeile);
  }
  // Inside the selection the selection stays, for the menu's Copy and Cut.
  ziel.setSelection(zielzeile_, 0, zielzeile_ + 1, 0);
  const QString auswahl = ziel.selectedText();
  rechtsklick(zielzeile_, 60);
  EXPECT_EQ(ziel.selectedText(), auswahl);

  // From the keyboard the menu is the caret line's, wherever the mouse is.
  ziel.setCursorPosition(zielzeile_, 0);
  QContextMenuEvent taste(QContextMenuEvent::Keyboard, QPoint(5, 5), ziel.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&ziel, &taste);
  auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menue, nullptr);
  QStringList texte;
  for (QAction* a : menue->actions())
    if (a->text().startsWith(QStringLiteral("Zur "))) texte << a->text();
  menue->close();
  EXPECT_EQ(texte, Eintraege("ZielMemo", zielzeile_).filter(QStringLiteral("Zur ")));
  EXPECT_EQ(Cursorzeile("ZielMemo"), zielzeile_);
}

}  // namespace
}  // namespace auswerten::app::test
