// Keeping a match the find dialog selects out from under the dialog: the editor scrolls it into the
// part of its view the dialog leaves free, or, where no such part can hold a line, the dialog
// moves aside. Rectangles are in screen coordinates.
#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;
class QsciScintilla;

namespace auswerten::search {

// The first visible line that puts the match's line in the middle of the larger free band of the
// editor's view (above or below the dialog); nothing when the dialog does not cover the match or
// neither band holds a line.
std::optional<int> ErsteZeileFuerTreffer(const QRect& sicht, const QRect& dialog, const QRect& treffer, int zeilenhoehe,
                                         int ersteZeile);

// Where the dialog's frame goes so that it covers the match no more: below the match, else above
// it, on the screen's free area; nothing when neither has room.
std::optional<QPoint> DialogAusweichen(const QRect& dialog, const QRect& treffer, const QRect& schirm);

// Applies both to the editor's selection and the dialog.
void TrefferFreilegen(QsciScintilla& editor, QWidget& dialog);

}  // namespace auswerten::search
