#include "search/find_replace_dialog.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "search/scintilla_search_target.h"

namespace auswerten::search {
namespace {

class SuchDialog : public ::testing::Test {
 protected:
  SuchDialog() {
    editor.setObjectName("ZielMemo");
    editor.setUtf8(true);
    dialog.MeldungsausgabeSetzen([this](const QString& text) { meldungen.push_back(text); });
    dialog.SetSrchCmp(&editor, 1);
  }

  template <typename T = QWidget>
  T* Teil(const char* name) {
    auto* teil = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(teil, nullptr) << name;
    return teil;
  }
  QComboBox* Liste() { return Teil<QComboBox>("Find_Liste"); }
  // Clicked near the left edge: a check box reacts only on its box and caption, not on the whole width.
  void Klick(const char* name) {
    auto* knopf = Teil<QAbstractButton>(name);
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
  }
  void Text(const std::string& text, long anker, long cursor) {
    editor.setText(QString::fromStdString(text));
    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(anker), cursor);
  }
  std::pair<long, long> Auswahl() {
    return {editor.SendScintilla(QsciScintillaBase::SCI_GETANCHOR),
            editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)};
  }
  void Suchtext(const QString& text) { Liste()->setEditText(text); }
  void ErsetzenMit(const QString& text) {
    Klick("xbxRplc");
    Teil<QLineEdit>("edtRplc")->setText(text);
  }

  QsciScintilla editor;
  TfrmFindRplc dialog;
  std::vector<QString> meldungen;
};

TEST_F(SuchDialog, AufbauWieEntworfen) {
  const struct {
    const char* name;
    QString text;
    bool aktiv, versteckt, angehakt;
  } teile[] = {
      {"btnFindFst", "suchen", true, false, false},
      {"btnFindNxt", "weiter", true, false, false},
      {"xbxRplc", "E&rsetzen mit", true, false, false},
      // As designed: only the replacement field starts disabled; the replace buttons follow the
      // check box from its first change on.
      {"btnRplcAll", "alles ersetzten", true, false, false},
      {"btnRplcFst", "suchen", true, false, false},
      {"btnRplcNxt", "ersetzten", true, true, false},
      {"nurImBereichChk", "&Ausgewählter Text", true, false, false},
      {"GrossKleinschriftBeachtenChk", "&Klein-/Großschreibung beachten", true, false, false},
      {"nurGanzeWoerterBeachten", "nur ganze &Wörter", true, false, false},
      {"VorwaertsSuchen", "&Vorwärts suchen", true, false, true},
      {"RadioButton2", "&Rückwärts suchen", true, false, false},
      {"btnRplcFst1", "&beenden", true, false, false},
  };
  for (const auto& t : teile) {
    auto* knopf = Teil<QAbstractButton>(t.name);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), t.text) << t.name;
    EXPECT_EQ(knopf->isEnabled(), t.aktiv) << t.name;
    EXPECT_EQ(knopf->isHidden(), t.versteckt) << t.name;
    EXPECT_EQ(knopf->isChecked(), t.angehakt) << t.name;
  }
  EXPECT_EQ(Teil<QLabel>("Label1")->text(), "Suchtext");
  EXPECT_EQ(Teil<QGroupBox>("GroupBox1")->title(), " Einstellungen ");
  EXPECT_EQ(Teil<QGroupBox>("GroupBox2")->title(), " Richtung ");
  EXPECT_EQ(Teil<QCheckBox>("nurImBereichChk")->parent(), Teil("GroupBox1"));
  EXPECT_EQ(Teil<QToolButton>("sbtnDir")->parent(), Teil("GroupBox2"));
  EXPECT_EQ(Teil<QPushButton>("btnRplcFst1")->parent(), Teil("Panel1"));
  EXPECT_TRUE(Liste()->isEditable());
  EXPECT_EQ(Liste()->count(), 0);
  EXPECT_FALSE(Teil<QLineEdit>("edtRplc")->isEnabled());
  EXPECT_EQ(Teil<QStatusBar>("sbar")->findChildren<QLabel*>().size(), 3);
  for (QLabel* feld : Teil<QStatusBar>("sbar")->findChildren<QLabel*>()) EXPECT_EQ(feld->width(), 150);

  const auto flags = dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(dialog.isModal());
}

// The dialog opens at its designed size and may be made smaller (and larger) by the user; at its
// smallest every control is still whole inside it.
TEST_F(SuchDialog, GroesseVeraenderbarBisAufDieBedienelemente) {
  EXPECT_EQ(dialog.size(), QSize(625, 325));
  const QSize kleinste = dialog.minimumSize().expandedTo(dialog.minimumSizeHint());
  EXPECT_LT(kleinste.width(), 625);
  EXPECT_LT(kleinste.height(), 325);
  EXPECT_GT(dialog.maximumWidth(), 625);
  dialog.show();
  dialog.resize(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(dialog.size(), kleinste);
  for (QWidget* teil : dialog.findChildren<QWidget*>()) {
    if (!teil->isVisible() || teil->isWindow()) continue;
    const QRect lage(teil->mapTo(&dialog, QPoint()), teil->size());
    EXPECT_TRUE(dialog.rect().contains(lage)) << teil->objectName().toStdString();
  }
}

TEST_F(SuchDialog, RichtungsbilderZeigenNachUntenUndOben) {
  const QImage runter = dialog.Bild(0).toImage();
  const QImage hoch = dialog.Bild(1).toImage();
  ASSERT_EQ(runter.size(), QSize(16, 16));
  ASSERT_EQ(hoch.size(), QSize(16, 16));
  // The arrow's head is wide, its stem narrow: the head of "down" is in the lower half.
  EXPECT_GT(runter.pixelColor(3, 10).alpha(), 0);
  EXPECT_EQ(runter.pixelColor(3, 5).alpha(), 0);
  EXPECT_GT(hoch.pixelColor(3, 5).alpha(), 0);
  EXPECT_EQ(hoch.pixelColor(3, 10).alpha(), 0);
}

TEST_F(SuchDialog, TitelNenntDenEditor) {
  EXPECT_EQ(dialog.windowTitle(), " Suchen in: ---[ZielMemo]---");
  EXPECT_EQ(dialog.Seitenindex(), 1);
}

TEST_F(SuchDialog, TippenUndAuswaehlenEntfernenDenHakenBeiErsetzen) {
  Text("eins", 0, 0);
  Suchtext("eins");
  Klick("btnFindFst");  // puts "eins" into the history
  Suchtext("x");
  for (bool ausDerListe : {false, true}) {
    Klick("xbxRplc");
    ASSERT_TRUE(Teil<QCheckBox>("xbxRplc")->isChecked());
    ASSERT_TRUE(Teil<QLineEdit>("edtRplc")->isEnabled());
    if (ausDerListe) {
      Liste()->setCurrentIndex(0);
      EXPECT_EQ(Liste()->currentText(), "eins");
    } else {
      QTest::keyClicks(Liste()->lineEdit(), "y");
    }
    EXPECT_FALSE(Teil<QCheckBox>("xbxRplc")->isChecked());
    for (const char* name : {"edtRplc", "btnRplcFst", "btnRplcAll"}) EXPECT_FALSE(Teil(name)->isEnabled()) << name;
    Suchtext("x");
  }
}

TEST_F(SuchDialog, RichtungKommtVonDenOptionsfeldern) {
  Klick("RadioButton2");
  EXPECT_EQ(dialog.Richtung(), 1);
  EXPECT_EQ(Teil<QToolButton>("sbtnDir")->icon().pixmap(16).toImage(), dialog.Bild(1).toImage());
  Klick("sbtnDir");  // toggles its look only
  EXPECT_EQ(dialog.Richtung(), 1);
  EXPECT_TRUE(Teil<QToolButton>("sbtnDir")->isChecked());
  Klick("VorwaertsSuchen");
  EXPECT_EQ(dialog.Richtung(), 0);
  EXPECT_EQ(Teil<QToolButton>("sbtnDir")->icon().pixmap(16).toImage(), dialog.Bild(0).toImage());
}

TEST_F(SuchDialog, SuchenVonObenWeiterAbCursorDannMeldung) {
  Text("x eins zwei eins", 12, 12);
  Suchtext("eins");
  Klick("btnFindFst");
  EXPECT_EQ(Auswahl(), std::make_pair(2L, 6L));
  Klick("btnFindNxt");
  EXPECT_EQ(Auswahl(), std::make_pair(12L, 16L));
  EXPECT_EQ(dialog.Statusfeld(0), " Start: 7/1");
  EXPECT_EQ(dialog.Statusfeld(1), " Cursor: 17/1");
  EXPECT_EQ(dialog.Statusfeld(2), " gefunden: 1");
  Klick("btnFindNxt");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0], "Wert ---[eins]--- nicht gefunden.");
  EXPECT_EQ(Auswahl(), std::make_pair(12L, 16L));
  EXPECT_EQ(dialog.Statusfeld(0), " Start: 7/1");
}

TEST_F(SuchDialog, WeiterOhneAuswahlDurchsuchtAllesUndRueckwaertsAbEnde) {
  Text("eins zwei eins", 9, 9);
  Suchtext("eins");
  Klick("btnFindNxt");
  EXPECT_EQ(Auswahl(), std::make_pair(0L, 4L));
  Klick("RadioButton2");
  Text("eins zwei eins", 9, 9);
  Klick("btnFindNxt");
  EXPECT_EQ(Auswahl(), std::make_pair(14L, 10L));
  // With a selection, backwards from the caret towards the beginning.
  Klick("btnFindNxt");
  EXPECT_EQ(Auswahl(), std::make_pair(4L, 0L));
}

TEST_F(SuchDialog, OptionenAusDenHaken) {
  const struct {
    const char* haken;
    std::string text;
    long anker, cursor;
    QString suche;
    std::pair<long, long> erwartet;
  } faelle[] = {
      {"nurGanzeWoerterBeachten", "abc ab", 0, 0, "ab", {4, 6}},
      {"GrossKleinschriftBeachtenChk", "Ab ab", 0, 0, "ab", {3, 5}},
      {"nurImBereichChk", "ab x ab x ab", 3, 9, "ab", {5, 7}},
  };
  for (const auto& f : faelle) {
    Text(f.text, f.anker, f.cursor);
    Klick(f.haken);
    Suchtext(f.suche);
    Klick("btnFindFst");
    EXPECT_EQ(Auswahl(), f.erwartet) << f.haken;
    Klick(f.haken);
  }
}

TEST_F(SuchDialog, StatusZaehltUmlauteAlsZweiBytes) {
  Text(
      "\xC3\xA4"
      "b\nx",
      0, 0);
  Suchtext("b");
  Klick("btnFindFst");
  EXPECT_EQ(dialog.Statusfeld(0), " Start: 1/1");
  EXPECT_EQ(dialog.Statusfeld(1), " Cursor: 4/1");
  EXPECT_EQ(dialog.Statusfeld(2), " gefunden: 1");
}

TEST_F(SuchDialog, HistorieOhneDoppelteGrossKlein) {
  Text("Äpfel und äpfel", 0, 0);
  for (const char* suche : {"Äpfel", "äPFEL", "und", "ÄPFEL"}) {
    Suchtext(QString::fromUtf8(suche));
    Klick("btnFindFst");
  }
  ASSERT_EQ(Liste()->count(), 2);
  EXPECT_EQ(Liste()->itemText(0), "Äpfel");
  EXPECT_EQ(Liste()->itemText(1), "und");
  // A failed search adds nothing.
  Suchtext("Birne");
  Klick("btnFindFst");
  EXPECT_EQ(Liste()->count(), 2);
}

// What was typed is searched as typed, also once the field has lost the focus with a history entry
// of another letter case in the list.
TEST_F(SuchDialog, GetipptesBleibtUndFindetMitGrossKleinNurSich) {
  dialog.show();
  Text("WENN x wenn", 0, 0);
  Suchtext("WENN");
  Klick("btnFindFst");
  ASSERT_EQ(Liste()->count(), 1);
  QLineEdit& feld = *Liste()->lineEdit();
  feld.clear();
  QTest::keyClicks(&feld, "wenn");
  Klick("GrossKleinschriftBeachtenChk");
  QFocusEvent weg(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(&feld, &weg);
  EXPECT_EQ(Liste()->currentText(), "wenn");
  Klick("btnFindFst");
  EXPECT_EQ(Auswahl(), std::make_pair(7L, 11L));
  EXPECT_EQ(Liste()->currentText(), "wenn");
  // The history still offers its entry, in the case it was first entered with.
  ASSERT_EQ(Liste()->count(), 1);
  EXPECT_EQ(Liste()->itemText(0), "WENN");
}

// Esc in the open history list closes the list only; the next Esc closes the dialog. The keys
// come in through the window system, as the user's do.
TEST_F(SuchDialog, EscImOffenenVerlaufSchliesstNurDenVerlauf) {
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  Text("eins", 0, 0);
  Suchtext("eins");
  Klick("btnFindFst");
  Liste()->showPopup();
  QWidget* verlauf = QApplication::activePopupWidget();
  ASSERT_NE(verlauf, nullptr);
  QTest::keyPress(verlauf->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(verlauf->isVisible());
  QTest::keyRelease(dialog.windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SuchDialog, AllesErsetzenZaehltUndIstEinSchritt) {
  Text("a a a", 0, 0);
  Suchtext("a");
  ErsetzenMit("b");
  Klick("btnRplcAll");
  EXPECT_EQ(editor.text(), "b b b");
  EXPECT_EQ(dialog.Statusfeld(2), " gefunden: 3");
  // Recording the search text in the history is no change by the user.
  EXPECT_TRUE(Teil<QCheckBox>("xbxRplc")->isChecked());
  EXPECT_EQ(Liste()->currentText(), "a");
  editor.undo();
  EXPECT_EQ(editor.text(), "a a a");
}

TEST_F(SuchDialog, EinmalErsetzenUndLeerLoescht) {
  Text("a-b-c", 2, 2);
  Suchtext("-");
  ErsetzenMit("+");
  // The selection ends at the caret: replacing starts from there.
  editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, 2UL, 1L);
  Klick("btnRplcFst");
  EXPECT_EQ(editor.text(), "a+b-c");
  Teil<QLineEdit>("edtRplc")->clear();
  Klick("btnRplcAll");
  EXPECT_EQ(editor.text(), "a+bc");
  EXPECT_EQ(dialog.Statusfeld(2), " gefunden: 1");
}

TEST_F(SuchDialog, LeererSuchtextTutNichts) {
  Text("abc", 0, 0);
  Klick("btnFindFst");
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(dialog.Statusfeld(2), "");
}

TEST_F(SuchDialog, MeldungIstReinerText) {
  const auto fenster = TfrmFindRplc::Meldungsfenster(&dialog, "Wert ---[<b>x</b>]--- nicht gefunden.");
  EXPECT_EQ(fenster->textFormat(), Qt::PlainText);
  EXPECT_EQ(fenster->text(), "Wert ---[<b>x</b>]--- nicht gefunden.");
}

// Enter in the search field is "suchen" (from the top), the dialog's default button, whichever
// button was pressed last.
TEST_F(SuchDialog, EnterImSuchtextIstSuchen) {
  dialog.show();
  Suchtext("eins");
  for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
    Text("x eins zwei eins", 0, 0);
    Klick("btnFindFst");
    Klick("btnFindNxt");
    EXPECT_EQ(Auswahl(), std::make_pair(12L, 16L));
    Liste()->setFocus();
    QTest::keyClick(Liste()->lineEdit(), taste);
    EXPECT_EQ(Auswahl(), std::make_pair(2L, 6L));
  }
  EXPECT_TRUE(meldungen.empty());
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SuchDialog, F3SuchtAbCursorEscSchliesstBeimLoslassen) {
  dialog.show();
  EXPECT_EQ(dialog.focusWidget(), Liste());
  Text("eins zwei eins", 0, 1);
  Suchtext("eins");
  QTest::keyClick(Liste()->lineEdit(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Auswahl(), std::make_pair(0L, 1L));
  QTest::keyClick(Liste()->lineEdit(), Qt::Key_F3);
  EXPECT_EQ(Auswahl(), std::make_pair(10L, 14L));
  QTest::keyPress(Liste()->lineEdit(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyRelease(Liste()->lineEdit(), Qt::Key_Escape, Qt::ControlModifier);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SuchDialog, SchliessenVerstecktUndBehaeltAlles) {
  dialog.show();
  Text("eins", 0, 0);
  Suchtext("eins");
  Klick("btnFindFst");
  Klick("btnRplcFst1");
  EXPECT_FALSE(dialog.isVisible());
  dialog.show();
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  dialog.show();
  EXPECT_EQ(Liste()->currentText(), "eins");
  EXPECT_EQ(Liste()->count(), 1);
  EXPECT_EQ(dialog.Statusfeld(2), " gefunden: 1");
  EXPECT_EQ(dialog.GebundenerEditor(), &editor);
}

}  // namespace
}  // namespace auswerten::search

namespace auswerten::search {
namespace {

// The first opening is centred over the main window; after that the dialog opens where the user
// left it, also when the main window moved meanwhile, and where a kept place says (a new start).
TEST(SuchDialogFenster, OeffnetErstMittigDannWoErWar) {
  QWidget hauptfenster;
  hauptfenster.setGeometry(100, 80, 900, 700);
  hauptfenster.show();
  TfrmFindRplc dialog(&hauptfenster);
  dialog.show();
  const QPoint abstand = dialog.frameGeometry().center() - hauptfenster.frameGeometry().center();
  EXPECT_LE(abstand.manhattanLength(), 2);
  dialog.move(40, 30);
  const QRect gelassen = dialog.geometry();
  dialog.close();
  hauptfenster.move(300, 200);
  dialog.show();
  EXPECT_EQ(dialog.geometry(), gelassen);
  EXPECT_EQ(dialog.Lage(), gelassen);

  TfrmFindRplc neu(&hauptfenster);
  EXPECT_FALSE(neu.Lage());
  neu.LageVorgeben(QRect(50, 60, 600, 280));
  neu.show();
  EXPECT_EQ(neu.geometry(), QRect(50, 60, 600, 280));
}

// The component answers every change notice by counting the characters up to the change; one
// notice per replacement would make replacing everything in a long text quadratic.
TEST(ScintillaSuchZiel, AllesErsetzenMeldetSichEinmalAlsAenderung) {
  QsciScintilla editor;
  editor.setUtf8(true);
  std::string text;
  for (int i = 0; i < 500; ++i) text += "a b\n";
  editor.setText(QString::fromStdString(text));
  QSignalSpy meldungen(&editor, &QsciScintillaBase::SCN_MODIFIED);
  QSignalSpy textGeaendert(&editor, &QsciScintilla::textChanged);
  QSignalSpy zeilenGeaendert(&editor, &QsciScintilla::linesChanged);
  ScintillaSuchZiel ziel(editor);
  SuchOptionen alle;
  alle.GanzerBereich = alle.AllesErsetzen = true;
  EXPECT_EQ(SuchenUndErsetzen(ziel, "a", "x\ny", alle, {1, 1}), 500u);
  EXPECT_EQ(editor.lines(), 1001);
  EXPECT_LT(meldungen.count(), 10);
  // Who follows the text or the line count still learns of the change.
  EXPECT_GE(textGeaendert.count(), 1);
  EXPECT_GE(zeilenGeaendert.count(), 1);
  editor.undo();
  EXPECT_EQ(editor.text().toStdString(), text);
  // Later single edits are reported as before.
  meldungen.clear();
  editor.insertAt(QStringLiteral("z"), 0, 0);
  EXPECT_GE(meldungen.count(), 1);
}

}  // namespace
}  // namespace auswerten::search
