#include "app/page_break.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <cstdint>

namespace auswerten::app {

void SeitenwechselEinrichten(QsciScintilla& editor) {
  editor.markerDefine(QsciScintilla::Underline, SEITENWECHSEL_MARKER);
  editor.setMarkerBackgroundColor(QColor(160, 160, 160), SEITENWECHSEL_MARKER);
  // A margin whose mask holds the marker would show it there instead of in the text.
  for (int rand = 0; rand < editor.margins(); ++rand)
    editor.setMarginMarkerMask(rand, editor.marginMarkerMask(rand) & ~(1 << SEITENWECHSEL_MARKER));
  SeitenwechselUnsichtbar(editor);
}

void SeitenwechselUnsichtbar(QsciScintilla& editor) {
  // Without a representation the character is drawn by the font, which gives a control character
  // no width and no ink.
  editor.SendScintilla(QsciScintillaBase::SCI_CLEARREPRESENTATION, reinterpret_cast<std::uintptr_t>("\f"), 0L);
}

void SeitenwechselMarkieren(QsciScintilla& editor, long zeile, bool seitenvorschub) {
  if (zeile <= 0) return;
  const int vorher = static_cast<int>(zeile - 1);
  const bool markiert = (editor.markersAtLine(vorher) & (1u << SEITENWECHSEL_MARKER)) != 0;
  if (seitenvorschub && !markiert) editor.markerAdd(vorher, SEITENWECHSEL_MARKER);
  if (!seitenvorschub && markiert) editor.markerDelete(vorher, SEITENWECHSEL_MARKER);
}

}  // namespace auswerten::app
