// Folding in the editors: the fold margin with its markers, a click that folds or unfolds a block
// and shows how many lines it hides, and the fold commands of the keys. The levels come from the
// editor's lexer as it colours the text (highlight/folding.h); folding changes no text and makes
// no undo step.
#pragma once

class QsciScintilla;

namespace auswerten::app {

// The margin with the fold markers.
inline constexpr int FALT_RAND = 2;

// Margin, markers and click; called once per editor that folds.
void FaltenEinrichten(QsciScintilla& editor);

// Folds or unfolds the block that opens at the line (nothing for a line that opens none).
void BlockUmschalten(QsciScintilla& editor, int zeile);
// Every block folded; every block unfolded.
void AllesFalten(QsciScintilla& editor);
void AllesEntfalten(QsciScintilla& editor);
// The blocks of level ebene (1 modules, 2 objects, 3 macros, 4 the outermost WENN, ...) and
// deeper folded, the ones above open.
void FaltenBisEbene(QsciScintilla& editor, int ebene);

// The lines von and bis (a selection's first and last) shown, opening the blocks that hide them.
void ZeilenZeigen(QsciScintilla& editor, long von, long bis);

}  // namespace auswerten::app
