// The key set every editor of the window shares: the component's commands rebound where ours
// differ (editor_key_table.h), the bookmark margin and the word highlighting, and the key handler
// for the commands the component lacks (editor_commands.h).
#pragma once

class QsciScintilla;

namespace auswerten::app {

// Markers of the bookmarks 0 to 9 (ERSTER_LESEZEICHEN_MARKER + number) and the indicator that
// highlights every occurrence of a word.
inline constexpr int ERSTER_LESEZEICHEN_MARKER = 15;
inline constexpr int WORT_MARKIERUNG = 20;
// The margin that shows the bookmarks.
inline constexpr int LESEZEICHEN_RAND = 1;

// Called once per editor at construction.
void TastenbelegungEinrichten(QsciScintilla& editor);

}  // namespace auswerten::app
