// The key set every editor of the window shares: the component's defaults, rebound where ours
// differ, plus the commands the component lacks (bookmarks, selection modes, highlighting the word
// at the caret, ...), run by a key handler installed on the editor.
#pragma once

class QsciScintilla;

namespace auswerten::search {

// Markers of the bookmarks 0 to 9 (kErsterLesezeichenMarker + number) and the indicator that
// highlights every occurrence of a word.
inline constexpr int kErsterLesezeichenMarker = 15;
inline constexpr int kWortMarkierung = 20;
// The margin that shows the bookmarks.
inline constexpr int kLesezeichenRand = 1;

void TastenbelegungEinrichten(QsciScintilla& editor);

}  // namespace auswerten::search
