// The key set shared by every editor of the window.
#pragma once

class QsciScintilla;

namespace auswerten::app {

// Binds the editor's keys as the program defines them; called once per editor at construction.
void TastenbelegungEinrichten(QsciScintilla& editor);

}  // namespace auswerten::app
