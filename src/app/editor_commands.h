// Runs the editor commands of the key table on one editor, and mends the keys the component handles
// otherwise than we want (Tab over a block of lines, selecting movements in column mode).
#pragma once

class QsciScintilla;

namespace auswerten::app {

// Installs the key handler on the editor; the editor owns it.
void EditorBefehleEinrichten(QsciScintilla& editor);

}  // namespace auswerten::app
