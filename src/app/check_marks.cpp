/*
 * Marks the lines of the listing that findings point at and shows their messages as a tooltip when
 * the caret enters such a line. Setzen keeps each message with its marker's handle; BefundeIn asks
 * the editor which line holds that handle now, so messages follow their lines through edits. Caret
 * signals lead to CaretBewegt, which looks the text up there.
 */
#include "app/check_marks.h"

#include <QToolTip>

#include "app/editor.h"
#include "app/editor_key_set.h"
#include "engine/checks.h"

namespace auswerten::app {

using Sci = QsciScintillaBase;

BefundMarken::BefundMarken(Editor& liste) : QObject(&liste), liste_(liste) {
  liste_.markerDefine(QsciScintilla::RightTriangle, BEFUND_MARKER);
  liste_.setMarkerBackgroundColor(QColor(0xD0, 0x20, 0x20), BEFUND_MARKER);
  liste_.setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), BEFUND_MARKER);
  // They share the bookmarks' margin.
  liste_.setMarginMarkerMask(LESEZEICHEN_RAND, liste_.marginMarkerMask(LESEZEICHEN_RAND) | (1 << BEFUND_MARKER));
  connect(&liste_, &QsciScintilla::cursorPositionChanged, this, [this](int zeile, int) { CaretBewegt(zeile); });
}

void BefundMarken::Setzen(const Pruefung& pruefung) {
  marken_.clear();
  // Forgets the caret's line, so the next caret signal is evaluated even if the line number is
  // unchanged.
  letzteZeile_ = -1;
  liste_.markerDeleteAll(BEFUND_MARKER);
  const long zeilen = liste_.SendScintilla(Sci::SCI_GETLINECOUNT);
  for (const Befund& b : pruefung.Befunde()) {
    // Lines count from 0: of 10 lines, targets 0 to 9 pass, -1 and 10 are skipped.
    if (b.ziel < 0 || b.ziel >= zeilen) continue;
    const int handle = liste_.markerAdd(b.ziel, BEFUND_MARKER);
    if (handle >= 0) marken_.push_back({handle, QString::fromStdString(pruefung.Meldung(b))});
  }
}

QString BefundMarken::BefundeIn(int zeile) const {
  // Bit 14 of the line's marker mask spares lines without a finding the search through marken_.
  if (!(liste_.markersAtLine(zeile) & (1u << BEFUND_MARKER))) return {};
  QStringList texte;
  for (const Marke& m : marken_)
    if (liste_.markerLine(m.handle) == zeile) texte << m.text;
  return texte.join(QLatin1Char('\n'));
}

void BefundMarken::CaretBewegt(int zeile) {
  if (zeile == letzteZeile_) return;
  letzteZeile_ = zeile;
  const QString text = BefundeIn(zeile);
  if (text.isEmpty() || !liste_.isVisible()) {
    QToolTip::hideText();
    return;
  }
  // At the caret, below its line.
  const long pos = liste_.SendScintilla(Sci::SCI_GETCURRENTPOS);
  const QPoint punkt(static_cast<int>(liste_.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, pos)),
                     static_cast<int>(liste_.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos) +
                                      liste_.SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(zeile))));
  QToolTip::showText(liste_.viewport()->mapToGlobal(punkt), text, &liste_);
}

}  // namespace auswerten::app
