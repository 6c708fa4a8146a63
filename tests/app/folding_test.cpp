// Folding in the editors coloured with SynAnySyn1: the blocks of a printout fold by click and by
// key, show how many lines they hide, and open for what a search or a jump selects; the text and
// the undo history stay as they were.
#include "app/folding.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "app/editor.h"
#include "app_test_support.h"
#include "highlight/highlighter.h"
#include "search/scintilla_search_target.h"

namespace auswerten::app::test {
namespace {

using Sci = QsciScintillaBase;

// Line numbers from 0 in the comments.
const std::string DRUCK =
    "LISTE MODULE\n"        // 0
    "Modul: M1 Keller\n"    // 1  module
    "Typ: Aktor\n"          // 2
    "Objekt: A Licht\n"     // 3  object
    "Makro: A_Steuerung\n"  // 4  macro
    "WENN a DANN\n"         // 5  WENN
    "  x := 1\n"            // 6
    "SONST\n"               // 7  its SONST
    "  y := 2\n"            // 8
    "ENDEWENN\n"            // 9
    "Objekt: B Licht\n"     // 10 object
    "Modul: M2 Flur\n"      // 11 module
    "Typ: Aktor\n";         // 12

struct Fenster {
  explicit Fenster(const highlight::SynAnySyn& syn = highlight::SynAnySyn1()) : e(QStringLiteral("QuellMemo"), syn) {
    e.resize(500, 400);
    e.show();
    e.SetzeText(DRUCK);
  }
  bool Sichtbar(long zeile) const { return e.SendScintilla(Sci::SCI_GETLINEVISIBLE, zeile) != 0; }
  std::vector<long> Sichtbare() const {
    std::vector<long> z;
    for (long i = 0; i < 13; ++i)
      if (Sichtbar(i)) z.push_back(i);
    return z;
  }
  void Taste(Qt::Key k) { QTest::keyClick(&e, k, Qt::AltModifier | Qt::ShiftModifier); }
  QApplication& app = App();
  Editor e;
};

TEST(Falten, TastenFaltenBisZurEbeneAllesUndNichts) {
  Fenster f;
  f.Taste(Qt::Key_Minus);
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 11}));
  f.Taste(Qt::Key_Plus);
  EXPECT_EQ(f.Sichtbare().size(), 13u);
  f.Taste(Qt::Key_3);  // the macros folded, modules and objects open
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 2, 3, 4, 10, 11, 12}));
  f.Taste(Qt::Key_2);
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 2, 3, 10, 11, 12}));
  f.Taste(Qt::Key_4);  // the WENN folded: its ENDEWENN goes with it
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 2, 3, 4, 5, 10, 11, 12}));
  f.Taste(Qt::Key_Underscore);
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 11}));
  // A view state only: the text is the same, and there is nothing to undo.
  EXPECT_EQ(f.e.Text(), DRUCK);
  EXPECT_EQ(f.e.SendScintilla(Sci::SCI_CANUNDO), 0);
}

// Folding all reaches the blocks far below the screen, whose lines have not been coloured yet.
TEST(Falten, AllesFaltenAuchWeitUnterDemBildschirm) {
  App();
  Editor e(QStringLiteral("QuellMemo"), highlight::SynAnySyn1());
  e.resize(500, 400);
  e.show();
  std::string text = "LISTE MODULE\n";
  for (int i = 0; i < 2000; ++i) text += "Modul: M" + std::to_string(i) + " Keller\nTyp: Aktor\nObjekt: A Licht\n";
  e.SetzeText(text);
  ASSERT_LT(e.SendScintilla(Sci::SCI_GETENDSTYLED), static_cast<long>(text.size()) / 2);
  AllesFalten(e);
  const long letzte = 1 + 3 * 1999;  // the last module line
  EXPECT_NE(e.SendScintilla(Sci::SCI_GETLINEVISIBLE, letzte), 0);
  EXPECT_EQ(e.SendScintilla(Sci::SCI_GETLINEVISIBLE, letzte + 1), 0);
  EXPECT_EQ(e.SendScintilla(Sci::SCI_GETLINEVISIBLE, letzte + 2), 0);
  EXPECT_EQ(e.SendScintilla(Sci::SCI_GETFOLDEXPANDED, letzte), 0);
  AllesEntfalten(e);
  EXPECT_NE(e.SendScintilla(Sci::SCI_GETLINEVISIBLE, letzte + 2), 0);
  EXPECT_EQ(e.Text(), text);
}

// Folding or unfolding everything keeps the caret's line in view: its own, or the folded block
// that holds it (where the caret goes then), never the end of the text.
TEST(Falten, AllesFaltenBehaeltDieZeileDesCursorsImBlick) {
  App();
  Editor e(QStringLiteral("QuellMemo"), highlight::SynAnySyn1());
  e.resize(500, 400);
  e.show();
  std::string text = "LISTE MODULE\n";
  for (int i = 0; i < 2000; ++i) text += "Modul: M" + std::to_string(i) + " Keller\nTyp: Aktor\nObjekt: A Licht\n";
  e.SetzeText(text);
  const long modul = 1 + 3 * 1499;
  e.SetzeCursor({static_cast<int>(modul + 3), 1});  // the object line of that module
  e.SendScintilla(Sci::SCI_SCROLLCARET);
  const auto imBlick = [&](long zeile) {
    const long anzeige = e.SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, zeile);
    const long oben = e.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    EXPECT_NE(e.SendScintilla(Sci::SCI_GETLINEVISIBLE, zeile), 0);
    EXPECT_GE(anzeige, oben);
    EXPECT_LT(anzeige, oben + e.SendScintilla(Sci::SCI_LINESONSCREEN));
  };
  AllesFalten(e);
  imBlick(modul);
  EXPECT_EQ(e.Cursor().zeile, modul + 1);
  e.SetzeCursor({static_cast<int>(modul + 3), 1});
  AllesEntfalten(e);
  imBlick(modul + 2);
}

TEST(Falten, KlickAufDenRandFaltetEinenBlock) {
  Fenster f;
  emit f.e.marginClicked(FALT_RAND, 7, Qt::NoModifier);  // the SONST branch
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}));
  emit f.e.marginClicked(FALT_RAND, 3, Qt::NoModifier);
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 2, 3, 10, 11, 12}));
  emit f.e.marginClicked(FALT_RAND, 2, Qt::NoModifier);  // no block opens at a type line
  emit f.e.marginClicked(FALT_RAND, 3, Qt::NoModifier);
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}));
  EXPECT_EQ(f.e.SendScintilla(Sci::SCI_GETFOLDEXPANDED, 7), 0);

  // A folded line edited so that it opens no block any more gives its lines back.
  emit f.e.marginClicked(FALT_RAND, 3, Qt::NoModifier);
  f.e.SendScintilla(Sci::SCI_INSERTTEXT, f.e.SendScintilla(Sci::SCI_POSITIONFROMLINE, 3), "x");
  f.e.SendScintilla(Sci::SCI_COLOURISE, 0, -1);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.Sichtbare(), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}));
}

TEST(Falten, SucheUndSprungOeffnenDieBloecke) {
  Fenster f;
  f.Taste(Qt::Key_Minus);
  // A match in line 8 ("y"), as the find dialog selects it.
  const long y = f.e.SendScintilla(Sci::SCI_POSITIONFROMLINE, 8) + 2;
  search::ScintillaSuchZiel ziel(f.e);
  ziel.Auswaehlen(static_cast<std::size_t>(y), static_cast<std::size_t>(y + 1));
  EXPECT_TRUE(f.Sichtbar(8));
  EXPECT_EQ(f.e.AuswahlText(), "y");
  EXPECT_FALSE(f.Sichtbar(12));  // the other module stays folded

  f.Taste(Qt::Key_Minus);
  ZeilenZeigen(f.e, 12, 12);
  EXPECT_TRUE(f.Sichtbar(12));
  EXPECT_FALSE(f.Sichtbar(5));
}

TEST(Falten, NurDieEditorenMitSynAnySyn1) {
  Fenster f(highlight::SynAnySyn2());
  EXPECT_FALSE(f.e.Faltet());
  f.Taste(Qt::Key_Minus);
  EXPECT_EQ(f.Sichtbare().size(), 13u);
}

}  // namespace
}  // namespace auswerten::app::test
