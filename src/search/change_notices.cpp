/*
 * Switches off an editor's change notices for a run of edits and sends the signals once at the
 * end; EditorRueckgaengigGruppe puts an undo group around the same edits.
 */
#include "search/change_notices.h"

#include <Qsci/qsciscintilla.h>

namespace auswerten::search {

SammelAenderung::SammelAenderung(QsciScintilla& editor)
    : editor_(editor),
      ereignisMaske_(editor.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK)),
      zeilenVorher_(editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)) {
  editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
}

SammelAenderung::~SammelAenderung() {
  // The mask comes back first, so edits made by receivers of the signals are reported again.
  editor_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, static_cast<unsigned long>(ereignisMaske_));
  emit editor_.textChanged();
  if (editor_.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) != zeilenVorher_) emit editor_.linesChanged();
}

EditorRueckgaengigGruppe::EditorRueckgaengigGruppe(QsciScintilla& editor) : sammlung_(editor), editor_(editor) {
  editor_.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
}

// Runs before the member sammlung_ is destroyed, so the undo group is already closed when the
// signals go out.
EditorRueckgaengigGruppe::~EditorRueckgaengigGruppe() { editor_.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION); }

}  // namespace auswerten::search
