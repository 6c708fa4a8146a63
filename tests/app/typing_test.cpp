// Keys typed into an editor: an edit inside a line is announced by textChanged alone, without the
// component's change notices (which count the characters up to the change, and so make a key at
// the end of a large text slow); an edit that joins or splits lines keeps them, since jumps and
// marks follow line numbers by them.
#include <QSignalSpy>
#include <QTest>

#include "app_test_support.h"

namespace auswerten::app::test {
namespace {

using TippenTest = FensterTest;

struct Fall {
  const char* name;
  int zeile, von, bis;  // the selection in line `zeile` (bis: in the next line when negative)
  Qt::Key taste;
  const char* text;
  const char* danach;
  bool hinweise;  // the change notices come
};

TEST_F(TippenTest, InDerZeileOhneAenderungshinweiseSonstMit) {
  const Fall faelle[] = {
      {"Text", 1, 3, 3, Qt::Key_X, "x", "eins\nzwexi\ndrei\n", false},
      {"Umlaut", 1, 0, 0, Qt::Key_unknown, "\xC3\xBC", "eins\n\xC3\xBCzwei\ndrei\n", false},
      {"Auswahl in der Zeile", 1, 0, 2, Qt::Key_Y, "y", "eins\nyei\ndrei\n", false},
      {"Rueckschritt", 1, 2, 2, Qt::Key_Backspace, "", "eins\nzei\ndrei\n", false},
      {"Entfernen", 1, 0, 0, Qt::Key_Delete, "", "eins\nwei\ndrei\n", false},
      {"Rueckschritt am Zeilenanfang", 1, 0, 0, Qt::Key_Backspace, "", "einszwei\ndrei\n", true},
      {"Entfernen am Zeilenende", 1, 4, 4, Qt::Key_Delete, "", "eins\nzweidrei\n", true},
      {"Zeilenumbruch", 1, 2, 2, Qt::Key_Return, "\r", "eins\nzw\nei\ndrei\n", true},
      {"Auswahl ueber zwei Zeilen", 1, 2, -1, Qt::Key_X, "x", "eins\nzwxrei\n", true},
  };
  fenster_->show();
  Editor& quelle = Memo("QuellMemo");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    quelle.SetzeText("eins\nzwei\ndrei\n");
    const long anfang = quelle.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, f.zeile);
    const long bis =
        f.bis >= 0 ? anfang + f.bis : quelle.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, f.zeile + 1) - f.bis;
    quelle.SendScintilla(QsciScintilla::SCI_SETSEL, anfang + f.von, bis);
    int hinweise = 0;
    const auto verbindung = QObject::connect(
        &quelle, &QsciScintillaBase::SCN_MODIFIED, [&](int, int art, const char*, int, int, int, int, int, int, int) {
          if (art & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT)) ++hinweise;
        });
    QSignalSpy geaendert(&quelle, &QsciScintilla::textChanged);
    QKeyEvent druecken(QEvent::KeyPress, f.taste, Qt::NoModifier, QString::fromUtf8(f.text));
    QCoreApplication::sendEvent(&quelle, &druecken);
    QObject::disconnect(verbindung);
    EXPECT_EQ(quelle.Text(), f.danach);
    EXPECT_EQ(hinweise > 0, f.hinweise);
    EXPECT_GE(geaendert.count(), 1);
    // The notices are back on after the key.
    quelle.SendScintilla(QsciScintilla::SCI_UNDO);
    EXPECT_EQ(quelle.Text(), "eins\nzwei\ndrei\n");
  }
}

}  // namespace
}  // namespace auswerten::app::test
