#include "app/folding.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QColor>
#include <QMetaObject>
#include <QString>
#include <algorithm>
#include <vector>

#include "app/lexer.h"
#include "highlight/folding.h"

namespace auswerten::app {

namespace {

using Sci = QsciScintillaBase;

long Senden(QsciScintilla& e, unsigned int nachricht, unsigned long w = 0, long l = 0) {
  return e.SendScintilla(nachricht, w, l);
}

bool IstKopf(long stufe) { return (stufe & Sci::SC_FOLDLEVELHEADERFLAG) != 0; }
int Tiefe(long stufe) { return static_cast<int>(stufe & Sci::SC_FOLDLEVELNUMBERMASK) - Sci::SC_FOLDLEVELBASE; }

// What a folded block shows after its first line.
QByteArray VerborgenText(long zeilen) {
  return (zeilen == 1 ? QStringLiteral(" 1 Zeile ") : QStringLiteral(" %1 Zeilen ").arg(zeilen)).toUtf8();
}

// Folds (or unfolds) the block at the line, which must open one; hidden: the lines it hides.
void Setzen(QsciScintilla& e, long zeile, bool falten, long verborgen) {
  const bool offen = Senden(e, Sci::SCI_GETFOLDEXPANDED, static_cast<unsigned long>(zeile)) != 0;
  if (offen != falten) return;
  const QByteArray text = falten ? VerborgenText(verborgen) : QByteArray();
  e.SendScintilla(Sci::SCI_TOGGLEFOLDSHOWTEXT, static_cast<unsigned long>(zeile), text.constData());
}

// Every block of the text: its first line, its depth and how many lines it hides, found in one
// pass over the levels (every line given its level first).
struct Block {
  long zeile;
  int tiefe;
  long verborgen;
};

std::vector<Block> Bloecke(QsciScintilla& e) {
  if (auto* lexer = dynamic_cast<HighlightLexer*>(e.lexer()))
    lexer->FaltstufenBisEnde();
  else
    Senden(e, Sci::SCI_COLOURISE, 0, -1);
  const long anzahl = Senden(e, Sci::SCI_GETLINECOUNT);
  std::vector<Block> bloecke;
  std::vector<std::size_t> offen;  // indices into bloecke, innermost last
  for (long z = 0; z < anzahl; ++z) {
    const long stufe = Senden(e, Sci::SCI_GETFOLDLEVEL, static_cast<unsigned long>(z));
    const int tiefe = Tiefe(stufe);
    while (!offen.empty() && bloecke[offen.back()].tiefe >= tiefe) {
      bloecke[offen.back()].verborgen = z - 1 - bloecke[offen.back()].zeile;
      offen.pop_back();
    }
    if (IstKopf(stufe)) {
      offen.push_back(bloecke.size());
      bloecke.push_back({z, tiefe, 0});
    }
  }
  for (std::size_t i : offen) bloecke[i].verborgen = anzahl - 1 - bloecke[i].zeile;
  return bloecke;
}

// The hidden lines after a line that no longer opens a block.
void VerwaisteZeigen(QsciScintilla& e, long zeile) {
  const long anzahl = Senden(e, Sci::SCI_GETLINECOUNT);
  if (zeile < 0 || zeile >= anzahl || IstKopf(Senden(e, Sci::SCI_GETFOLDLEVEL, static_cast<unsigned long>(zeile))))
    return;
  Senden(e, Sci::SCI_SETFOLDEXPANDED, static_cast<unsigned long>(zeile), 1);
  long bis = zeile + 1;
  while (bis < anzahl && Senden(e, Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(bis)) == 0) ++bis;
  if (bis == zeile + 1) return;
  Senden(e, Sci::SCI_SHOWLINES, static_cast<unsigned long>(zeile + 1), bis - 1);
  // Blocks among them that are folded stay so.
  for (long z = zeile + 1; z < bis; ++z) {
    const long stufe = Senden(e, Sci::SCI_GETFOLDLEVEL, static_cast<unsigned long>(z));
    if (!IstKopf(stufe) || Senden(e, Sci::SCI_GETFOLDEXPANDED, static_cast<unsigned long>(z)) != 0) continue;
    const long letzte = Senden(e, Sci::SCI_GETLASTCHILD, static_cast<unsigned long>(z), -1);
    if (letzte > z) Senden(e, Sci::SCI_HIDELINES, static_cast<unsigned long>(z + 1), letzte);
    z = std::max(z, letzte);
  }
}

// From this many lines on, folding or unfolding everything takes a moment: the mouse shows it.
constexpr long VIELE_ZEILEN = 100000;

// Around a command that folds or unfolds many blocks: the busy cursor while it runs, and
// afterwards the caret's line (or the folded block that holds it, where the caret goes) in the
// middle of the view, where the component would otherwise keep a first line that may now lie past
// the end.
class Faltrahmen {
 public:
  explicit Faltrahmen(QsciScintilla& e)
      : e_(e),
        zeile_(Senden(e, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(Senden(e, Sci::SCI_GETCURRENTPOS)))),
        warten_(Senden(e, Sci::SCI_GETLINECOUNT) >= VIELE_ZEILEN) {
    if (!warten_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor reaches the screen with the next turn of the event loop, not before the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  ~Faltrahmen() {
    long zeile = zeile_;
    while (Senden(e_, Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(zeile)) == 0) {
      const long eltern = Senden(e_, Sci::SCI_GETFOLDPARENT, static_cast<unsigned long>(zeile));
      if (eltern < 0 || eltern >= zeile) break;
      zeile = eltern;
    }
    // A caret left in a hidden line would act on lines nobody sees: it goes to the line of the
    // folded block that holds it.
    if (zeile != zeile_)
      Senden(e_, Sci::SCI_SETEMPTYSELECTION,
             static_cast<unsigned long>(Senden(e_, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile))));
    const long anzeige = Senden(e_, Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(zeile));
    const long oben = std::max(0L, anzeige - Senden(e_, Sci::SCI_LINESONSCREEN) / 2);
    Senden(e_, Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(oben));
    if (warten_) QApplication::restoreOverrideCursor();
  }
  Faltrahmen(const Faltrahmen&) = delete;
  Faltrahmen& operator=(const Faltrahmen&) = delete;

 private:
  QsciScintilla& e_;
  long zeile_;
  bool warten_;
};

void Markieren(QsciScintilla& e, int marker, int symbol) {
  Senden(e, Sci::SCI_MARKERDEFINE, static_cast<unsigned long>(marker), symbol);
  Senden(e, Sci::SCI_MARKERSETFORE, static_cast<unsigned long>(marker), 0xFFFFFF);
  Senden(e, Sci::SCI_MARKERSETBACK, static_cast<unsigned long>(marker), 0x808080);
}

}  // namespace

void FaltenEinrichten(QsciScintilla& editor) {
  // The usual boxed tree: a box with a minus or plus at the first line of a block, lines along it.
  Markieren(editor, Sci::SC_MARKNUM_FOLDEROPEN, Sci::SC_MARK_BOXMINUS);
  Markieren(editor, Sci::SC_MARKNUM_FOLDER, Sci::SC_MARK_BOXPLUS);
  Markieren(editor, Sci::SC_MARKNUM_FOLDERSUB, Sci::SC_MARK_VLINE);
  Markieren(editor, Sci::SC_MARKNUM_FOLDERTAIL, Sci::SC_MARK_LCORNER);
  Markieren(editor, Sci::SC_MARKNUM_FOLDEREND, Sci::SC_MARK_BOXPLUSCONNECTED);
  Markieren(editor, Sci::SC_MARKNUM_FOLDEROPENMID, Sci::SC_MARK_BOXMINUSCONNECTED);
  Markieren(editor, Sci::SC_MARKNUM_FOLDERMIDTAIL, Sci::SC_MARK_TCORNER);
  editor.setMarginType(FALT_RAND, QsciScintilla::SymbolMargin);
  editor.setMarginMarkerMask(FALT_RAND, static_cast<int>(Sci::SC_MASK_FOLDERS));
  editor.setMarginWidth(FALT_RAND, 14);
  editor.setMarginSensitivity(FALT_RAND, true);
  editor.setFoldMarginColors(QColor(0xF0, 0xF0, 0xF0), QColor(0xF0, 0xF0, 0xF0));
  Senden(editor, Sci::SCI_FOLDDISPLAYTEXTSETSTYLE, Sci::SC_FOLDDISPLAYTEXT_BOXED);
  Senden(editor, Sci::SCI_SETFOLDFLAGS, Sci::SC_FOLDFLAG_LINEAFTER_CONTRACTED);
  // Text put into a folded block shows its lines.
  Senden(editor, Sci::SCI_SETAUTOMATICFOLD, Sci::SC_AUTOMATICFOLD_SHOW);
  // A folded line that stops opening a block (an edit) would leave its lines hidden with nothing to
  // open them: they are shown. Not at once: the levels change while the lexer colours the text, and
  // showing lines then would colour it again from inside.
  QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor,
                   [&editor](int, int art, const char*, int, int, int zeile, int jetzt, int vorher, int, int) {
                     if (!(art & Sci::SC_MOD_CHANGEFOLD) || !IstKopf(vorher) || IstKopf(jetzt)) return;
                     QMetaObject::invokeMethod(
                         &editor, [&editor, zeile] { VerwaisteZeigen(editor, zeile); }, Qt::QueuedConnection);
                   });
  QObject::connect(&editor, &QsciScintilla::marginClicked, &editor,
                   [&editor](int rand, int zeile, Qt::KeyboardModifiers) {
                     if (rand == FALT_RAND) BlockUmschalten(editor, zeile);
                   });
  // Whatever puts the caret into a folded block (a bookmark, the end of the text) opens it.
  QObject::connect(&editor, &QsciScintillaBase::SCN_UPDATEUI, &editor, [&editor](int was) {
    if (!(was & Sci::SC_UPDATE_SELECTION)) return;
    const long zeile =
        Senden(editor, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(Senden(editor, Sci::SCI_GETCURRENTPOS)));
    if (Senden(editor, Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(zeile)) == 0)
      Senden(editor, Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, static_cast<unsigned long>(zeile));
  });
}

void BlockUmschalten(QsciScintilla& editor, int zeile) {
  // The line's level is known once it is coloured (a line on screen is).
  Senden(editor, Sci::SCI_COLOURISE, 0,
         Senden(editor, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(zeile + 1)));
  if (!IstKopf(Senden(editor, Sci::SCI_GETFOLDLEVEL, static_cast<unsigned long>(zeile)))) return;
  const bool offen = Senden(editor, Sci::SCI_GETFOLDEXPANDED, static_cast<unsigned long>(zeile)) != 0;
  const long letzte = Senden(editor, Sci::SCI_GETLASTCHILD, static_cast<unsigned long>(zeile), -1);
  if (offen && letzte <= zeile) return;  // a block with no line after its first
  Setzen(editor, zeile, offen, letzte - zeile);
}

void AllesFalten(QsciScintilla& editor) { FaltenBisEbene(editor, 1); }

void AllesEntfalten(QsciScintilla& editor) {
  const Faltrahmen rahmen(editor);
  for (const Block& b : Bloecke(editor)) Setzen(editor, b.zeile, false, b.verborgen);
}

void FaltenBisEbene(QsciScintilla& editor, int ebene) {
  const Faltrahmen rahmen(editor);
  const std::vector<Block> bloecke = Bloecke(editor);
  // The inner blocks first: folding an outer block then hides lines that are settled already.
  for (auto it = bloecke.rbegin(); it != bloecke.rend(); ++it) {
    const bool falten = highlight::FaltEbeneFuerTiefe(it->tiefe) >= ebene && it->verborgen > 0;
    Setzen(editor, it->zeile, falten, it->verborgen);
  }
}

void ZeilenZeigen(QsciScintilla& editor, long von, long bis) {
  for (long zeile : {von, bis})
    if (Senden(editor, Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(zeile)) == 0)
      Senden(editor, Sci::SCI_ENSUREVISIBLE, static_cast<unsigned long>(zeile));
}

}  // namespace auswerten::app
