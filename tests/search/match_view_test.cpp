// A match the find dialog selects is never left under the dialog: the editor scrolls it into the
// part of its view the dialog leaves free, or the dialog moves aside where no such part is.
#include "search/match_view.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>
#include <string>

#include "search/find_replace_dialog.h"

namespace auswerten::search {
namespace {

TEST(TrefferFreilegen, ErsteZeileLegtDenTrefferFrei) {
  const QRect sicht(0, 0, 800, 600);
  constexpr int zeile = 20;
  const struct {
    const char* fall;
    QRect dialog;
    int trefferOben;
    int ersteZeile;
  } faelle[] = {
      {"mehr Platz darueber", {100, 250, 600, 300}, 300, 100},
      {"mehr Platz darunter", {100, 50, 600, 300}, 200, 100},
      {"Treffer am unteren Rand", {100, 300, 600, 300}, 580, 100},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QRect treffer(300, f.trefferOben, 40, zeile);
    const std::optional<int> neu = ErsteZeileFuerTreffer(sicht, f.dialog, treffer, zeile, f.ersteZeile);
    ASSERT_TRUE(neu);
    const QRect danach = treffer.translated(0, (f.ersteZeile - *neu) * zeile);
    EXPECT_TRUE(sicht.contains(danach));
    EXPECT_FALSE(f.dialog.intersects(danach));
  }
  // Not covered: nothing to do. Covered with no free band a line fits in: the dialog must move.
  EXPECT_FALSE(ErsteZeileFuerTreffer(sicht, {100, 250, 600, 300}, {300, 100, 40, zeile}, zeile, 5));
  EXPECT_FALSE(ErsteZeileFuerTreffer(sicht, {100, -10, 600, 620}, {300, 100, 40, zeile}, zeile, 5));
  // Near the start of the text the view cannot go before its first line.
  EXPECT_EQ(ErsteZeileFuerTreffer(sicht, {100, 0, 600, 300}, {300, 40, 40, zeile}, zeile, 0), 0);
}

TEST(TrefferFreilegen, DialogWeichtAusWoPlatzIst) {
  const QRect schirm(0, 0, 1280, 720);
  const struct {
    QRect dialog;
    QRect treffer;
  } faelle[] = {
      {{100, 200, 600, 300}, {300, 300, 40, 20}},  // room below
      {{100, 500, 600, 200}, {300, 600, 40, 20}},  // room above only
  };
  for (const auto& f : faelle) {
    const std::optional<QPoint> ecke = DialogAusweichen(f.dialog, f.treffer, schirm);
    ASSERT_TRUE(ecke);
    const QRect neu(*ecke, f.dialog.size());
    EXPECT_TRUE(schirm.contains(neu));
    EXPECT_FALSE(neu.intersects(f.treffer));
  }
  const QRect treffer(300, 300, 40, 20);
  EXPECT_FALSE(DialogAusweichen({100, 200, 600, 300}, {300, 100, 40, 20}, schirm));  // not covered
  EXPECT_FALSE(DialogAusweichen({0, 0, 1280, 700}, treffer, schirm));                // no room anywhere
}

// An editor of 200 lines at 0,0 (900 x 700), "ziel" at the end of the lines `mitZiel` picks, and
// the find dialog over it at `dialogFlaeche`, looking for "ziel".
class TrefferImEditor : public ::testing::Test {
 protected:
  void Aufbauen(bool (*mitZiel)(int), const QRect& dialogFlaeche) {
    editor_.setUtf8(true);
    editor_.setGeometry(0, 0, 900, 700);
    std::string text;
    for (int i = 0; i < 200; ++i) text += "Zeile " + std::to_string(i) + (mitZiel(i) ? " ziel" : "") + "\n";
    editor_.setText(QString::fromStdString(text));
    editor_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor_));
    dialog_ = std::make_unique<TfrmFindRplc>(&editor_);
    dialog_->MeldungsausgabeSetzen([](const QString&) {});
    dialog_->SetSrchCmp(&editor_, 0);
    dialog_->show();
    dialog_->setGeometry(dialogFlaeche);
    dialog_->findChild<QComboBox*>(QStringLiteral("Find_Liste"))->setEditText(QStringLiteral("ziel"));
  }
  void Suchen(bool weiter) { dialog_->findChild<QPushButton*>(weiter ? "btnFindNxt" : "btnFindFst")->click(); }

  QsciScintilla editor_;
  std::unique_ptr<TfrmFindRplc> dialog_;  // the editor's child, gone before it
};

// The real dialog over a real editor: whichever line the match is on, once found it is not under
// the dialog.
TEST_F(TrefferImEditor, GefundenerTrefferLiegtNichtUnterDemDialog) {
  Aufbauen([](int i) { return i % 40 == 17; }, {200, 250, 500, 260});
  for (int mal = 0; mal < 5; ++mal) {
    SCOPED_TRACE(mal);
    Suchen(mal > 0);
    const long von = editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    ASSERT_NE(von, editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
    const QPoint ecke = editor_.viewport()->mapToGlobal(
        QPoint(static_cast<int>(editor_.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, von)),
               static_cast<int>(editor_.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, von))));
    const QRect treffer(ecke,
                        QSize(30, static_cast<int>(editor_.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL))));
    EXPECT_FALSE(dialog_->frameGeometry().intersects(treffer));
    EXPECT_TRUE(QRect(editor_.viewport()->mapToGlobal(QPoint()), editor_.viewport()->size()).contains(treffer));
  }
}

// A match the dialog beside the editor does not cover stays where it is: the view does not scroll.
TEST_F(TrefferImEditor, UnverdeckterTrefferBleibtStehen) {
  Aufbauen([](int i) { return i == 20; }, {950, 0, 300, 260});
  Suchen(false);
  ASSERT_NE(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART),
            editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
  EXPECT_EQ(editor_.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0);
}

// A dialog nearly as tall as a small screen, over a match near the text's start: neither a band of
// the view nor the screen beside the match has room until the match goes to the view's top.
TEST(TrefferFreilegen, AufKleinemSchirmRueckenTrefferUndDialogAuseinander) {
  QsciScintilla editor;
  editor.setUtf8(true);
  std::string text;
  for (int i = 0; i < 200; ++i)
    text += "Zeile " + std::to_string(i) + (i == 12 ? std::string(40, ' ') + "ziel" : "") + "\n";
  editor.setText(QString::fromStdString(text));
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  const QRect schirm = editor.screen()->availableGeometry();
  editor.setGeometry(schirm.adjusted(0, schirm.height() / 10, 0, 0));
  TfrmFindRplc dialog(&editor);
  dialog.MeldungsausgabeSetzen([](const QString&) {});
  dialog.SetSrchCmp(&editor, 0);
  dialog.show();
  dialog.setGeometry(
      schirm.adjusted(schirm.width() / 8, schirm.height() / 20, -schirm.width() / 8, -schirm.height() / 6));
  QCoreApplication::processEvents();
  dialog.findChild<QComboBox*>(QStringLiteral("Find_Liste"))->setEditText(QStringLiteral("ziel"));
  dialog.findChild<QPushButton*>("btnFindFst")->click();
  const long von = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
  ASSERT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(von)), 12);
  const QPoint ecke = editor.viewport()->mapToGlobal(
      QPoint(static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, von)),
             static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, von))));
  const QRect treffer(ecke, QSize(30, static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL))));
  EXPECT_FALSE(dialog.frameGeometry().intersects(treffer)) << dialog.frameGeometry().y() << " " << treffer.y();
  EXPECT_TRUE(QRect(editor.viewport()->mapToGlobal(QPoint()), editor.viewport()->size()).contains(treffer));
  EXPECT_TRUE(schirm.contains(dialog.frameGeometry()));
}

}  // namespace
}  // namespace auswerten::search
