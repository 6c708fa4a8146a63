#include "search/match_view.h"

#include <Qsci/qsciscintilla.h>

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace auswerten::search {

namespace {

// A little room between the match and a dialog that moved aside.
constexpr int ABSTAND = 8;

// The selection's first line as it stands in the editor's view, in screen coordinates.
QRect TrefferFlaeche(QsciScintilla& editor) {
  const long von = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
  const long bis = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
  const long zeile = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(von));
  const long zeilenende =
      editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(zeile));
  const auto x = [&](long pos) {
    return static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos));
  };
  const int links = x(von);
  // A selection over several lines is cut at the end of its first. The width is at least 1,
  // because an empty rectangle would never intersect the dialog.
  const int rechts = std::max(links + 1, x(std::min(bis, zeilenende)));
  const int oben = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, von));
  const int hoehe =
      static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(zeile)));
  const QPoint ecke = editor.viewport()->mapToGlobal(QPoint(links, oben));
  return {ecke, QSize(rechts - links, hoehe)};
}

QRect Sicht(QsciScintilla& editor) { return {editor.viewport()->mapToGlobal(QPoint(0, 0)), editor.viewport()->size()}; }

}  // namespace

std::optional<int> ErsteZeileFuerTreffer(const QRect& sicht, const QRect& dialog, const QRect& treffer, int zeilenhoehe,
                                         int ersteZeile) {
  if (!dialog.intersects(treffer) || zeilenhoehe <= 0) return std::nullopt;
  // Clamped because the dialog may reach beyond the view or lie outside it.
  const int obenFrei = std::clamp(dialog.top() - sicht.top(), 0, sicht.height());
  const int untenFrei = std::clamp(sicht.bottom() - dialog.bottom(), 0, sicht.height());
  const int frei = std::max(obenFrei, untenFrei);
  if (frei < zeilenhoehe) return std::nullopt;
  const int bandOben = obenFrei >= untenFrei ? sicht.top() : dialog.bottom() + 1;
  const int ziel = bandOben + (frei - zeilenhoehe) / 2;
  // Lines move in whole steps: round towards the band's middle.
  const int verschiebung = treffer.top() - ziel;
  // Integer division cuts towards zero, so half a line is added with the shift's sign: at height
  // 20, 35 gives 2 and -35 gives -2.
  const int zeilen =
      (verschiebung >= 0 ? verschiebung + zeilenhoehe / 2 : verschiebung - zeilenhoehe / 2) / zeilenhoehe;
  return std::max(0, ersteZeile + zeilen);
}

// Prefers the place below the match, then above, and gives up if neither holds the dialog. With
// the screen's bottom at 999, the match's at 519 and a height of 300, 472 pixels are free and the
// new top is 528.
std::optional<QPoint> DialogAusweichen(const QRect& dialog, const QRect& treffer, const QRect& schirm) {
  if (!dialog.intersects(treffer)) return std::nullopt;
  // The inner max keeps the upper limit from falling below the lower one when the dialog is wider
  // than the screen; std::clamp requires that.
  const int x = std::clamp(dialog.left(), schirm.left(), std::max(schirm.left(), schirm.right() - dialog.width() + 1));
  if (schirm.bottom() - treffer.bottom() - ABSTAND >= dialog.height()) return QPoint(x, treffer.bottom() + 1 + ABSTAND);
  if (treffer.top() - schirm.top() - ABSTAND >= dialog.height())
    return QPoint(x, treffer.top() - ABSTAND - dialog.height());
  return std::nullopt;
}

void TrefferFreilegen(QsciScintilla& editor, QWidget& dialog) {
  if (!dialog.isVisible() || !editor.isVisible()) return;
  QRect treffer = TrefferFlaeche(editor);
  const int ersteZeile = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
  if (const auto neu =
          ErsteZeileFuerTreffer(Sicht(editor), dialog.frameGeometry(), treffer, treffer.height(), ersteZeile)) {
    editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(*neu));
    treffer = TrefferFlaeche(editor);
  }
  // Near the text's start or end the view cannot scroll far enough, and a dialog as tall as the
  // view leaves no band: the dialog moves aside.
  const QScreen* schirm = dialog.screen();
  if (schirm == nullptr) return;
  const QRect frei = schirm->availableGeometry();
  if (!dialog.frameGeometry().intersects(treffer)) return;
  if (const auto ecke = DialogAusweichen(dialog.frameGeometry(), treffer, frei)) {
    dialog.move(*ecke);
    return;
  }
  // On a small screen the dialog has room neither above nor below the match where it stands: the
  // match goes to the view's first line, or else its last, and the dialog beside it.
  const long zeile =
      editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                           static_cast<unsigned long>(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART)));
  const long anzeige =
      editor.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(zeile));
  const long seite = editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
  for (const long oben : {anzeige, anzeige - seite + 1}) {
    editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(0L, oben)));
    treffer = TrefferFlaeche(editor);
    if (!dialog.frameGeometry().intersects(treffer)) return;
    if (const auto ecke = DialogAusweichen(dialog.frameGeometry(), treffer, frei)) {
      dialog.move(*ecke);
      return;
    }
  }
  editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(ersteZeile));
}

}  // namespace auswerten::search
