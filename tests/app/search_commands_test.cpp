// The search command of the window: Ctrl+F and the "Suchen" menu open and close the find/replace
// dialog for the page shown; a page change re-binds it while it is visible.
#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include "app_test_support.h"
#include "search/find_replace_dialog.h"

namespace auswerten::app::test {
namespace {

constexpr int SEITE_ZIEL_PAGE = 1;
constexpr int SEITE_AUFRUFE = 5;
constexpr int SEITE_OPTION = 10;
constexpr int SEITE_HINWEISE = 14;

class SuchBefehl : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    dialog_ = fenster_->findChild<search::TfrmFindRplc*>();
    ASSERT_NE(dialog_, nullptr);
    dialog_->MeldungsausgabeSetzen([this](const QString& text) { meldungen_ << text; });
  }
  void Seite(int index) { fenster_->PageDock()->setCurrentIndex(index); }
  // Ctrl+F (or another key) pressed in the control of the page shown that would have the focus.
  void Taste(Qt::Key taste, Qt::KeyboardModifiers mods) {
    QWidget* ziel = fenster_->HoleMemoAusTabSheet(fenster_->PageDock()->currentWidget());
    QTest::keyClick(ziel ? ziel : fenster_->PageDock()->currentWidget(), taste, mods);
  }
  void StrgF() { Taste(Qt::Key_F, Qt::ControlModifier); }
  QString Titel(const char* editor) { return QStringLiteral(" Suchen in: ---[%1]---").arg(QLatin1String(editor)); }

  search::TfrmFindRplc* dialog_ = nullptr;
};

TEST_F(SuchBefehl, EinDialogVersteckteNachDemStart) {
  EXPECT_EQ(fenster_->findChildren<search::TfrmFindRplc*>().size(), 1);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->parentWidget(), fenster_.get());
}

TEST_F(SuchBefehl, StrgFSchaltetAufEditorseiten) {
  Seite(SEITE_ZIEL_PAGE);
  StrgF();
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(dialog_->windowTitle(), Titel("ZielMemo"));
  EXPECT_EQ(dialog_->GebundenerEditor(), &Memo("ZielMemo"));
  EXPECT_EQ(dialog_->Seitenindex(), SEITE_ZIEL_PAGE);
  StrgF();
  EXPECT_FALSE(dialog_->isVisible());
  Seite(SEITE_AUFRUFE);
  StrgF();
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(dialog_->windowTitle(), Titel("AufrufMemo"));
}

// The toolkit may build every key event in the same place; a new press must never be taken for
// the previous one travelling on to the parents.
TEST_F(SuchBefehl, StrgFAmSelbenOrtZweimalSchaltetZweimal) {
  Seite(SEITE_ZIEL_PAGE);
  QWidget* editor = fenster_->HoleMemoAusTabSheet(fenster_->PageDock()->currentWidget());
  QKeyEvent ueberschreiben(QEvent::ShortcutOverride, Qt::Key_F, Qt::ControlModifier, QStringLiteral("f"));
  QKeyEvent druck(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, QStringLiteral("f"));
  QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_F, Qt::ControlModifier, QStringLiteral("f"));
  for (const bool sichtbar : {true, false}) {
    QApplication::sendEvent(editor, &ueberschreiben);
    QApplication::sendEvent(editor, &druck);
    QApplication::sendEvent(editor, &loslassen);
    EXPECT_EQ(dialog_->isVisible(), sichtbar);
  }
}

TEST_F(SuchBefehl, StrgFOhneEditorTutNichts) {
  for (int seite : {SEITE_OPTION, SEITE_HINWEISE}) {
    Seite(seite);
    StrgF();
    EXPECT_FALSE(dialog_->isVisible()) << seite;
  }
  Seite(SEITE_ZIEL_PAGE);
  StrgF();
  Seite(SEITE_OPTION);
  StrgF();
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(dialog_->GebundenerEditor(), &Memo("ZielMemo"));
}

TEST_F(SuchBefehl, NurStrgFAllein) {
  Seite(SEITE_ZIEL_PAGE);
  for (auto mods : {Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier,
                    Qt::KeyboardModifiers(Qt::NoModifier)}) {
    Taste(Qt::Key_F, mods);
    EXPECT_FALSE(dialog_->isVisible()) << mods;
  }
}

TEST_F(SuchBefehl, MenueSuchenSchaltet) {
  Seite(SEITE_AUFRUFE);
  emit fenster_->Menue().Suchen->aboutToShow();
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(dialog_->windowTitle(), Titel("AufrufMemo"));
  emit fenster_->Menue().Suchen->aboutToShow();
  EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(SuchBefehl, SeitenwechselBindetNurSichtbarUndNurAnEditoren) {
  Seite(SEITE_ZIEL_PAGE);
  StrgF();
  Seite(SEITE_AUFRUFE);
  EXPECT_EQ(dialog_->windowTitle(), Titel("AufrufMemo"));
  EXPECT_EQ(dialog_->GebundenerEditor(), &Memo("AufrufMemo"));
  EXPECT_EQ(dialog_->Seitenindex(), SEITE_AUFRUFE);
  Seite(SEITE_OPTION);
  EXPECT_EQ(dialog_->GebundenerEditor(), &Memo("AufrufMemo"));
  dialog_->close();
  Seite(SEITE_ZIEL_PAGE);
  EXPECT_EQ(dialog_->GebundenerEditor(), &Memo("AufrufMemo"));
  EXPECT_EQ(dialog_->windowTitle(), Titel("AufrufMemo"));
  StrgF();
  EXPECT_EQ(dialog_->GebundenerEditor(), &Memo("ZielMemo"));
}

// The dialog takes the focus only when the search command opens it. After a click into the main
// window the keys stay there, also when the window system shows the dialog's window anew (restored
// or mapped again by a window manager), and Ctrl+F there hides the dialog.
TEST_F(SuchBefehl, KlickInsHauptfensterBehaeltDenFokus) {
  fenster_->show();
  fenster_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
  Editor& quelle = Memo("QuellMemo");
  StrgF();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_));
  EXPECT_EQ(dialog_->focusWidget(), dialog_->findChild<QComboBox*>(QStringLiteral("Find_Liste")));

  // The click: the window system activates the main window, the editor takes the focus.
  fenster_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
  QTest::mouseClick(quelle.viewport(), Qt::LeftButton, {}, QPoint(40, 10));
  QShowEvent wiederGezeigt;
  QSpontaneKeyEvent::setSpontaneous(&wiederGezeigt);
  QApplication::sendEvent(dialog_, &wiederGezeigt);
  // A dialog that activated itself now would have queued its activation with the window system;
  // one pass of the event loop delivers it.
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), fenster_.get());
  EXPECT_EQ(QApplication::focusWidget(), &quelle);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
  EXPECT_EQ(quelle.Text(), "abc");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(SuchBefehl, SucheImGebundenenEditorMitF3UndEsc) {
  Memo("ZielMemo").SetzeText("eins zwei eins\n");
  Seite(SEITE_ZIEL_PAGE);
  StrgF();
  auto* liste = dialog_->findChild<QComboBox*>(QStringLiteral("Find_Liste"));
  auto* ersetzen = dialog_->findChild<QCheckBox*>(QStringLiteral("xbxRplc"));
  ersetzen->click();
  ASSERT_TRUE(ersetzen->isChecked());
  QTest::keyClicks(liste->lineEdit(), "eins");
  EXPECT_FALSE(ersetzen->isChecked());
  QTest::keyClick(liste->lineEdit(), Qt::Key_F3);
  EXPECT_EQ(Memo("ZielMemo").AuswahlText(), "eins");
  EXPECT_EQ(Memo("ZielMemo").Cursor().spalte, 5);
  QTest::keyClick(liste->lineEdit(), Qt::Key_F3);
  EXPECT_EQ(Memo("ZielMemo").Cursor().spalte, 15);
  QTest::keyClick(liste->lineEdit(), Qt::Key_F3);
  EXPECT_EQ(meldungen_, QStringList{QStringLiteral("Wert ---[eins]--- nicht gefunden.")});
  QTest::keyClick(liste->lineEdit(), Qt::Key_Escape);
  EXPECT_FALSE(dialog_->isVisible());
  // Ctrl+F typed in the dialog is not the window's.
  StrgF();
  QTest::keyClick(liste->lineEdit(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(dialog_->isVisible());
}

}  // namespace
}  // namespace auswerten::app::test
