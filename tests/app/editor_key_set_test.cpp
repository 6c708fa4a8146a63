/*
 * Sends key clicks to a QScintilla editor set up by TastenbelegungEinrichten and checks what they
 * did to text, anchor and caret, and where it matters to selection mode, markers or scrolling.
 * Most keys are rows of one table: each row builds a fresh Probe, presses its keys in order and
 * compares the state afterwards. Separate tests cover what a row cannot express, such as the
 * number of change notices, positions that depend on the window height, and keys bound twice.
 * Positions are byte offsets into the UTF-8 text, not characters.
 */
#include "app/editor_key_set.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/editor_key_table.h"
#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

using Sci = QsciScintillaBase;

// SendScintilla is overloaded on its last two arguments. Fixing their types here selects the
// integer form, so callers can pass plain numbers or leave them out.
long Senden(const QsciScintilla& e, unsigned int nachricht, unsigned long w = 0, long l = 0) {
  return e.SendScintilla(nachricht, w, l);
}

struct Probe {
  Probe(const std::string& text, long anker, long cursor) {
    // UTF-8 and the line ending are set before any key is pressed: the byte positions count an
    // umlaut as two, and the rows for Return expect a single "\n".
    e.setUtf8(true);
    e.setEolMode(QsciScintilla::EolUnix);
    TastenbelegungEinrichten(e);
    // The size matters to the page keys and to SCI_LINESONSCREEN, which go by the height of the
    // text area.
    e.resize(400, 200);
    e.show();
    e.setText(QString::fromStdString(text));
    // The anchor comes first, then the caret; equal values mean a bare caret with no selection.
    e.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(anker), cursor);
    // Up and Down aim for a remembered horizontal position. This takes it from the caret just set,
    // so that Down from byte 2 ends at 12, the same column one line lower, and not at a column
    // remembered from before.
    e.SendScintilla(Sci::SCI_CHOOSECARETX);
  }
  // The clicks run one after the other on the same editor, so a mode, selection or clipboard
  // content left by one key is what the next one meets.
  void Druecken(const std::vector<QKeyCombination>& tasten) {
    for (const auto& t : tasten) QTest::keyClick(&e, t.key(), t.keyboardModifiers());
  }
  std::string Text() const { return e.text().toStdString(); }
  long Anker() const { return Senden(e, Sci::SCI_GETANCHOR); }
  long Cursor() const { return Senden(e, Sci::SCI_GETCURRENTPOS); }
  // Has to stay declared above e, because members are initialised in the order of their
  // declaration.
  QApplication& app = App();  // before the first widget
  QsciScintilla e;
};

const Qt::KeyboardModifiers S = Qt::ShiftModifier;
const Qt::KeyboardModifiers C = Qt::ControlModifier;
const Qt::KeyboardModifiers A = Qt::AltModifier;
QKeyCombination K(Qt::KeyboardModifiers m, Qt::Key k) { return QKeyCombination(m, k); }
QKeyCombination K(Qt::Key k) { return QKeyCombination(k); }

// Byte positions: "eins" 0-3, "zwei" 5-8, line break 9, "drei" 10-13, "vier" 15-18, line break 19,
// "fünf" 20-24 (the umlaut is two bytes), end 25.
const std::string T = "eins zwei\ndrei vier\nf\xC3\xBCnf";

// One row of the key table: the state before, the keys, and the state expected after them. Equal
// values in ankerDanach and cursorDanach demand that nothing is selected.
struct Zeile {
  // Becomes part of the test's name, so it has to be unique in the table and made of ASCII letters
  // and digits only, as GoogleTest requires.
  const char* name;
  std::string text;
  long anker, cursor;
  std::vector<QKeyCombination> tasten;
  std::string textDanach;
  long ankerDanach, cursorDanach;
  std::function<void(const QsciScintilla&)> pruefen = nullptr;
};

// A row is shown by its name, in the test's name and when it fails, not as its bytes.
void PrintTo(const Zeile& z, std::ostream* os) { *os << z.name; }

class Tastenbelegung : public ::testing::TestWithParam<Zeile> {};

TEST_P(Tastenbelegung, TasteWirkt) {
  const Zeile& z = GetParam();
  Probe ed(z.text, z.anker, z.cursor);
  ed.Druecken(z.tasten);
  EXPECT_EQ(ed.Text(), z.textDanach);
  EXPECT_EQ(ed.Anker(), z.ankerDanach);
  EXPECT_EQ(ed.Cursor(), z.cursorDanach);
  // An empty function counts as false, so rows without an extra check end with text, anchor and
  // caret.
  if (z.pruefen) z.pruefen(ed.e);
}

bool Rechteck(const QsciScintilla& e) { return Senden(e, Sci::SCI_SELECTIONISRECTANGLE) != 0; }
// The mode is a different question from Rechteck: it says how later movements will extend the
// selection, while Rechteck describes the selection there is now.
long Modus(const QsciScintilla& e) { return Senden(e, Sci::SCI_GETSELECTIONMODE); }
// A column block from anchor to caret, and the mode still column selection.
void ErwarteBlock(const QsciScintilla& e, long anker, long cursor) {
  // For anchor 1 and caret 12 in T the block runs from column 1 to column 2 over the first two
  // lines and so holds "i" and "r".
  EXPECT_TRUE(Rechteck(e));
  EXPECT_EQ(Modus(e), Sci::SC_SEL_RECTANGLE);
  EXPECT_EQ(Senden(e, Sci::SCI_GETRECTANGULARSELECTIONANCHOR), anker);
  EXPECT_EQ(Senden(e, Sci::SCI_GETRECTANGULARSELECTIONCARET), cursor);
}

// Results follow from the byte positions given at T. ZeileLoeschen starts at 12, inside "drei
// vier", removes bytes 10 to 19 with the line break and leaves the caret at 10, where "fünf" now
// begins. AllesAuswaehlen expects the anchor at the end, 25, and the caret at 0. The paste rows
// first move to the end with Ctrl+End, so that "ab" with "a" copied becomes "aba" and the caret
// stands at 3.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Tastenbelegung,
    ::testing::Values(
        Zeile{"Rechts", T, 0, 0, {K(Qt::Key_Right)}, T, 1, 1}, Zeile{"Links", T, 3, 3, {K(Qt::Key_Left)}, T, 2, 2},
        Zeile{"SeiteRunter", T, 0, 0, {K(Qt::Key_PageDown)}, T, 25, 25},
        Zeile{"SpalteBisSeitenanfang",
              T,
              12,
              12,
              {K(C | A | S, Qt::Key_PageUp)},
              T,
              12,
              2,
              [](const QsciScintilla& e) { EXPECT_TRUE(Rechteck(e)); }},
        Zeile{"RechtsAuswaehlen", T, 0, 0, {K(S, Qt::Key_Right)}, T, 0, 1},
        Zeile{"ZeileRunter", T, 2, 2, {K(Qt::Key_Down)}, T, 12, 12},
        Zeile{"ZeilenEnde", T, 0, 0, {K(Qt::Key_End)}, T, 9, 9},
        Zeile{"ZeilenAnfangAuswaehlen", T, 7, 7, {K(S, Qt::Key_Home)}, T, 7, 0},
        // Home goes to column 1, also in front of blanks.
        Zeile{"ZeilenAnfangVorLeerzeichen", "  ab", 3, 3, {K(Qt::Key_Home)}, "  ab", 0, 0},
        Zeile{"ZeilenAnfangVorLeerzeichenAuswaehlen", "  ab", 3, 3, {K(S, Qt::Key_Home)}, "  ab", 3, 0},
        Zeile{"SpaltenauswahlZeilenAnfang",
              "ab\n  cd",
              0,
              0,
              {K(A | S, Qt::Key_Down), K(A | S, Qt::Key_Home)},
              "ab\n  cd",
              0,
              3,
              [](const QsciScintilla& e) { EXPECT_EQ(Senden(e, Sci::SCI_GETRECTANGULARSELECTIONCARET), 3); }},
        Zeile{"WortRechts", T, 0, 0, {K(C, Qt::Key_Right)}, T, 5, 5},
        Zeile{"WortLinksAuswaehlen", T, 9, 9, {K(C | S, Qt::Key_Left)}, T, 9, 5},
        Zeile{"TextEnde", T, 0, 0, {K(C, Qt::Key_End)}, T, 25, 25},
        Zeile{"TextAnfangAuswaehlen", T, 12, 12, {K(C | S, Qt::Key_Home)}, T, 12, 0},
        Zeile{"SpaltenauswahlRunter",
              T,
              1,
              1,
              {K(A | S, Qt::Key_Down)},
              T,
              1,
              11,
              [](const QsciScintilla& e) { EXPECT_TRUE(Rechteck(e)); }},
        Zeile{"SpaltenauswahlBisTextende",
              T,
              1,
              1,
              {K(C | A | S, Qt::Key_End)},
              T,
              1,
              25,
              [](const QsciScintilla& e) { EXPECT_TRUE(Rechteck(e)); }},
        Zeile{"SpaltenModus",
              T,
              1,
              1,
              {K(C | S, Qt::Key_C), K(Qt::Key_Down)},
              T,
              1,
              11,
              [](const QsciScintilla& e) {
                // The Down key was pressed without Shift. That it still selected from 1 to 11
                // shows that the mode itself makes movements extend the selection.
                EXPECT_EQ(Modus(e), Sci::SC_SEL_RECTANGLE);
                EXPECT_TRUE(Rechteck(e));
              }},
        // In column mode every selecting movement makes a block, Shift with an arrow too.
        Zeile{"SpaltenModusMitUmschalt",
              T,
              1,
              1,
              {K(C | S, Qt::Key_C), K(S, Qt::Key_Down), K(S, Qt::Key_Right)},
              T,
              1,
              12,
              [](const QsciScintilla& e) { ErwarteBlock(e, 1, 12); }},
        Zeile{"SpaltenModusWort",
              T,
              1,
              1,
              {K(C | S, Qt::Key_C), K(S, Qt::Key_Down), K(C | S, Qt::Key_Right)},
              T,
              1,
              15,
              [](const QsciScintilla& e) { ErwarteBlock(e, 1, 15); }},
        Zeile{"SpaltenModusBisTextende",
              T,
              1,
              1,
              {K(C | S, Qt::Key_C), K(C | S, Qt::Key_End)},
              T,
              1,
              25,
              [](const QsciScintilla& e) { ErwarteBlock(e, 1, 25); }},
        Zeile{"ZeilenModus",
              T,
              1,
              1,
              {K(C | S, Qt::Key_L)},
              T,
              9,
              0,
              [](const QsciScintilla& e) { EXPECT_EQ(Modus(e), Sci::SC_SEL_LINES); }},
        Zeile{"NormalerModus",
              T,
              1,
              1,
              {K(C | S, Qt::Key_L), K(C | S, Qt::Key_N), K(Qt::Key_Right)},
              T,
              9,
              9,
              [](const QsciScintilla& e) { EXPECT_EQ(Modus(e), Sci::SC_SEL_STREAM); }},
        Zeile{"Ueberschreiben", T, 0, 0, {K(Qt::Key_Insert), K(Qt::Key_X)}, "xins zwei\ndrei vier\nf\xC3\xBCnf", 1, 1},
        Zeile{"AllesAuswaehlen", T, 3, 3, {K(C, Qt::Key_A)}, T, 25, 0},
        Zeile{"KopierenEinfuegen", "ab", 0, 1, {K(C, Qt::Key_C), K(C, Qt::Key_End), K(C, Qt::Key_V)}, "aba", 3, 3},
        Zeile{"KopierenEinfuegenMitEinfg",
              "ab",
              0,
              1,
              {K(C, Qt::Key_Insert), K(C, Qt::Key_End), K(S, Qt::Key_Insert)},
              "aba",
              3,
              3},
        Zeile{"Ausschneiden", "abc", 0, 1, {K(C, Qt::Key_X), K(C, Qt::Key_End), K(C, Qt::Key_V)}, "bca", 3, 3},
        Zeile{"AusschneidenMitEntf",
              "abc",
              0,
              1,
              {K(S, Qt::Key_Delete), K(C, Qt::Key_End), K(C, Qt::Key_V)},
              "bca",
              3,
              3},
        Zeile{"Rueckgaengig", "abc", 0, 0, {K(Qt::Key_Delete), K(C, Qt::Key_Z)}, "abc", 1, 1},
        Zeile{"RueckgaengigAlt", "abc", 0, 0, {K(Qt::Key_Delete), K(A, Qt::Key_Backspace)}, "abc", 1, 1},
        Zeile{"Wiederholen", "abc", 0, 0, {K(Qt::Key_Delete), K(C, Qt::Key_Z), K(C | S, Qt::Key_Z)}, "bc", 0, 0},
        Zeile{"WiederholenAlt",
              "abc",
              0,
              0,
              {K(Qt::Key_Delete), K(C, Qt::Key_Z), K(A | S, Qt::Key_Backspace)},
              "bc",
              0,
              0},
        Zeile{"Entfernen", "abc", 1, 1, {K(Qt::Key_Delete)}, "ac", 1, 1},
        Zeile{"Ruecktaste", "abc", 1, 1, {K(Qt::Key_Backspace)}, "bc", 0, 0},
        Zeile{"UmschaltRuecktaste", "abc", 1, 1, {K(S, Qt::Key_Backspace)}, "bc", 0, 0},
        Zeile{"WortDavorLoeschen", T, 9, 9, {K(C, Qt::Key_Backspace)}, "eins \ndrei vier\nf\xC3\xBCnf", 5, 5},
        Zeile{"BisWortendeLoeschen", T, 1, 1, {K(C, Qt::Key_T)}, "e zwei\ndrei vier\nf\xC3\xBCnf", 1, 1},
        Zeile{"ZeileLoeschen", T, 12, 12, {K(C, Qt::Key_Y)}, "eins zwei\nf\xC3\xBCnf", 10, 10},
        Zeile{"BisZeilenendeLoeschen", T, 12, 12, {K(C | S, Qt::Key_Y)}, "eins zwei\ndr\nf\xC3\xBCnf", 12, 12},
        Zeile{"Umbruch", "ab", 1, 1, {K(Qt::Key_Return)}, "a\nb", 2, 2},
        Zeile{"UmbruchStrgM", "ab", 1, 1, {K(C, Qt::Key_M)}, "a\nb", 2, 2},
        Zeile{"UmbruchOhneCursor", "ab", 1, 1, {K(C, Qt::Key_N)}, "a\nb", 1, 1},
        Zeile{"Tabulator", "ab", 0, 0, {K(Qt::Key_Tab)}, "\tab", 1, 1},
        Zeile{"Ruecktabulator", "\tab", 1, 1, {K(S, Qt::Key_Backtab)}, "ab", 0, 0},
        Zeile{"BlockEinruecken", "a\nb\nc", 0, 3, {K(C | S, Qt::Key_I)}, "\ta\n\tb\nc", 0, 5},
        Zeile{"BlockAusruecken", "\ta\n\tb\n\tc", 0, 5, {K(C | S, Qt::Key_U)}, "a\nb\n\tc", 0, 3},
        Zeile{"ZurKlammer", "(a[b]c)", 0, 0, {K(C | S, Qt::Key_B)}, "(a[b]c)", 6, 6},
        Zeile{"ZurKlammerHinterDemCursor", "(a[b]c)", 5, 5, {K(C | S, Qt::Key_B)}, "(a[b]c)", 2, 2},
        Zeile{"Lesezeichen",
              T,
              22,
              22,
              {K(C | S, Qt::Key_3), K(C, Qt::Key_Home), K(C, Qt::Key_3)},
              T,
              22,
              22,
              [](const QsciScintilla& e) {
                // SCI_MARKERGET returns a bit mask of the markers on a line. Comparing the whole
                // mask also proves that the last line, number 2, carries no other marker.
                EXPECT_EQ(Senden(e, Sci::SCI_MARKERGET, 2), 1L << (ERSTER_LESEZEICHEN_MARKER + 3));
              }},
        Zeile{"LesezeichenVersetzt",
              T,
              0,
              0,
              {K(C | S, Qt::Key_1), K(Qt::Key_Down), K(C | S, Qt::Key_1), K(C, Qt::Key_Home), K(C, Qt::Key_1)},
              T,
              10,
              10,
              [](const QsciScintilla& e) {
                EXPECT_EQ(Senden(e, Sci::SCI_MARKERGET, 0), 0);
                EXPECT_EQ(Senden(e, Sci::SCI_MARKERGET, 1), 1L << (ERSTER_LESEZEICHEN_MARKER + 1));
              }},
        Zeile{"LesezeichenNichtGesetzt", T, 3, 3, {K(C, Qt::Key_5)}, T, 3, 3},
        Zeile{"FaltenOhneBloeckeAendertNichts",
              T,
              3,
              3,
              {K(A | S, Qt::Key_1), K(A | S, Qt::Key_0), K(A | S, Qt::Key_Minus), K(A | S, Qt::Key_Plus)},
              T,
              3,
              3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tastenbelegung, AltMMarkiertJedesVorkommenUndWiederWeg) {
  // The caret at 0 is in the first "ab", the word to be highlighted. The second one covers bytes 5
  // and 6; "abc" starts at 8 and must stay plain, since only whole words count.
  Probe ed("ab x ab abc", 0, 0);
  const auto markiert = [&](long pos) {
    return ed.e.SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(WORT_MARKIERUNG), pos) != 0;
  };
  ed.Druecken({K(A, Qt::Key_M)});
  for (long pos : {0L, 1L, 5L, 6L}) EXPECT_TRUE(markiert(pos)) << pos;
  for (long pos : {3L, 8L}) EXPECT_FALSE(markiert(pos)) << pos;
  ed.Druecken({K(A, Qt::Key_M)});
  for (long pos : {0L, 5L}) EXPECT_FALSE(markiert(pos)) << pos;
  EXPECT_EQ(ed.Text(), "ab x ab abc");
  // New text drops the highlighting; the next Alt+M highlights again.
  ed.Druecken({K(A, Qt::Key_M)});
  ed.e.setText("cd cd");
  ed.Druecken({K(A, Qt::Key_M)});
  // Byte 3 starts the second "cd". If the old highlighting were still taken as active, this press
  // would have switched it off.
  EXPECT_TRUE(markiert(3));
}

// Each change notice makes the component count the characters up to the change: indenting a
// block, by Ctrl+Shift+I / U or by Tab / Shift+Tab, must be reported once, not once per line, or a
// large block takes minutes.
TEST(Tastenbelegung, BlockEinUndAusrueckenMeldetSichEinmal) {
  std::string text;
  // With 300 lines, one notice per line would go far beyond the limits of 10 and 20 below.
  for (int i = 0; i < 300; ++i) text += "x\n";
  const std::pair<QKeyCombination, QKeyCombination> paare[] = {{K(C | S, Qt::Key_I), K(C | S, Qt::Key_U)},
                                                               {K(Qt::Key_Tab), K(S, Qt::Key_Backtab)}};
  for (const auto& [ein, aus] : paare) {
    Probe ed(text, 0, static_cast<long>(text.size()));
    // The spies are attached after Probe has filled the editor, so loading the text is not
    // counted.
    QSignalSpy meldungen(&ed.e, &QsciScintillaBase::SCN_MODIFIED);
    QSignalSpy textGeaendert(&ed.e, &QsciScintilla::textChanged);
    ed.Druecken({ein});
    EXPECT_EQ(ed.e.text(0), QStringLiteral("\tx\n")) << ein;
    EXPECT_EQ(ed.e.text(299), QStringLiteral("\tx\n")) << ein;
    EXPECT_LT(meldungen.count(), 10) << ein;
    // A lower bound too: suppressing the notices altogether would pass the limit above but leave
    // listeners unaware of the change.
    EXPECT_GE(textGeaendert.count(), 1) << ein;
    ed.Druecken({aus});
    EXPECT_EQ(ed.Text(), text) << aus;
    // The spy is not cleared between the keys, so this limit covers indenting and unindenting
    // together.
    EXPECT_LT(meldungen.count(), 20) << aus;
  }
}

// Undoing or redoing a group (replace all, a block indent) replays it step by step; it must be
// reported once as well.
TEST(Tastenbelegung, RueckgaengigUndWiederholenMeldenSichEinmal) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "x\n";
  std::string eingerueckt;
  for (int i = 0; i < 300; ++i) eingerueckt += "\tx\n";
  const std::pair<QKeyCombination, QKeyCombination> paare[] = {{K(C, Qt::Key_Z), K(C | S, Qt::Key_Z)},
                                                               {K(A, Qt::Key_Backspace), K(A | S, Qt::Key_Backspace)}};
  for (const auto& [rueckgaengig, wiederholen] : paare) {
    Probe ed(text, 0, static_cast<long>(text.size()));
    ed.Druecken({K(C | S, Qt::Key_I)});
    // The undo below needs this one group of 300 insertions to replay; without it the counts would
    // say nothing, hence ASSERT.
    ASSERT_EQ(ed.Text(), eingerueckt);
    // Attached only after the indent, whose own notices belong to the test before.
    QSignalSpy meldungen(&ed.e, &QsciScintillaBase::SCN_MODIFIED);
    QSignalSpy textGeaendert(&ed.e, &QsciScintilla::textChanged);
    ed.Druecken({rueckgaengig});
    EXPECT_EQ(ed.Text(), text) << rueckgaengig;
    EXPECT_LT(meldungen.count(), 10) << rueckgaengig;
    EXPECT_GE(textGeaendert.count(), 1) << rueckgaengig;
    ed.Druecken({wiederholen});
    EXPECT_EQ(ed.Text(), eingerueckt) << wiederholen;
    // Counts undo and redo together, as the spy runs on.
    EXPECT_LT(meldungen.count(), 20) << wiederholen;
  }
}

TEST(Tastenbelegung, SichtbareSeiteUndZeilenweisesRollen) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "zeile\n";
  Probe ed(text, 0, 0);
  // The number of visible lines depends on the font, so the positions below are calculated from
  // it. Each line is 6 bytes long, "zeile" and its line break.
  const long zeilen = Senden(ed.e, Sci::SCI_LINESONSCREEN);
  ASSERT_GT(zeilen, 2);
  ed.Druecken({K(C, Qt::Key_Down), K(C, Qt::Key_Down)});
  EXPECT_EQ(Senden(ed.e, Sci::SCI_GETFIRSTVISIBLELINE), 2);
  ed.Druecken({K(C, Qt::Key_Up)});
  EXPECT_EQ(Senden(ed.e, Sci::SCI_GETFIRSTVISIBLELINE), 1);
  ed.Druecken({K(C, Qt::Key_PageDown)});
  EXPECT_EQ(ed.Cursor(), (1 + zeilen - 1) * 6);
  EXPECT_EQ(ed.Anker(), ed.Cursor());
  ed.Druecken({K(C | S, Qt::Key_PageUp)});
  // Back at the start of the top visible line, 1 * 6, while Shift keeps the anchor where
  // Ctrl+PageDown had put the caret. The view itself must not scroll.
  EXPECT_EQ(ed.Cursor(), 6);
  EXPECT_EQ(ed.Anker(), zeilen * 6);
  EXPECT_EQ(Senden(ed.e, Sci::SCI_GETFIRSTVISIBLELINE), 1);
}

// A key given twice in the table runs only the first command: the second row would never run.
TEST(Tastenbelegung, JedeTasteDerTabelleHatEinenBefehl) {
  std::set<std::pair<int, int>> gesehen;
  for (const TastenBefehl& zeile : TastenBefehle()) {
    // Modifiers and key together form the entry; insert reports false in second when the pair is
    // already in the set.
    EXPECT_TRUE(gesehen.insert({zeile.modifikatoren.toInt(), zeile.taste}).second)
        << zeile.modifikatoren.toInt() << " " << zeile.taste;
  }
  std::set<int> gebunden;
  for (const StandardBelegung& b : StandardBelegungen()) {
    for (int taste : {b.taste, b.zweiteTaste}) {
      // 0 stands for no key. Without this test, two rows lacking a key would be reported as a
      // duplicate.
      if (taste != 0) {
        EXPECT_TRUE(gebunden.insert(taste).second) << taste;
      }
    }
  }
}

// The table row Ueberschreiben covers only the first press; here a second one must return to
// inserting.
TEST(Tastenbelegung, EinfgSchaltetUeberschreibenUm) {
  Probe ed("ab", 0, 0);
  ed.Druecken({K(Qt::Key_Insert)});
  EXPECT_TRUE(ed.e.overwriteMode());
  ed.Druecken({K(Qt::Key_Insert)});
  EXPECT_FALSE(ed.e.overwriteMode());
}

}  // namespace
}  // namespace auswerten::app::test
