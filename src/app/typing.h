// Typing inside a line at the same cost anywhere in a large text. The editor component answers
// every change notice by counting the characters from the text's start up to the change, so a key
// typed at line 500,000 would cost as much as reading half the text. A key whose edit stays in its
// line goes in without those notices; the text signal is sent in their place. What follows line
// numbers (jumps, marks, the margin) learns nothing from such an edit anyway.
#pragma once

#include <functional>

class QKeyEvent;
class QsciScintilla;

namespace auswerten::app {

// Text, Backspace or Delete on a single caret or a selection within one line, that neither joins
// nor splits lines.
bool BleibtInDerZeile(QsciScintilla& editor, const QKeyEvent& taste);

// Runs the key's own handling with the text's change notices off (notices before a change and of
// folds and markers stay), and sends textChanged when the text changed. While an assistive tool
// follows the window, the notices stay on: it learns of every change from them.
void InDerZeileTippen(QsciScintilla& editor, const std::function<void()>& tastenbehandlung);

}  // namespace auswerten::app
