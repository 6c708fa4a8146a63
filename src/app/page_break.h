// Form feeds in an editor: a printout read from a PDF starts each page with one. The character
// stays in the text but takes no column; a thin line under the line before it marks the page break.
#pragma once

class QsciScintilla;

namespace auswerten::app {

// The marker of that line; it shows in the text, in no margin.
inline constexpr int SEITENWECHSEL_MARKER = 14;

// Once per editor, at construction.
void SeitenwechselEinrichten(QsciScintilla& editor);
// For every document the editor shows: the component would draw the character as a block "FF".
void SeitenwechselUnsichtbar(QsciScintilla& editor);
// The line before `zeile` gets the page-break mark when `zeile` holds a form feed, else loses it.
void SeitenwechselMarkieren(QsciScintilla& editor, long zeile, bool seitenvorschub);

}  // namespace auswerten::app
