// The findings of the check page marked in the listing: a marker in the margin of each line with
// a finding, and the finding as a tooltip when the caret comes onto that line or the mouse rests
// on its mark.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/editor_key_set.h"
#include "app/page_break.h"
#include "engine/checks.h"

namespace auswerten::app {

class Editor;

// The marker of a finding (the page breaks use 14, the bookmarks 15 to 24, the fold markers 25 to
// 31). A number shared with the page breaks lost the marks: the lexer takes a page break's marker
// off every line it colours that no form feed follows.
inline constexpr int BEFUND_MARKER = 13;
static_assert(BEFUND_MARKER != SEITENWECHSEL_MARKER && BEFUND_MARKER < ERSTER_LESEZEICHEN_MARKER);

class BefundMarken final : public QObject {
  Q_OBJECT

 public:
  explicit BefundMarken(Editor& liste);

  // The findings of the run just shown in the listing, kept for their texts; the marks of an
  // earlier run went with its text. The first marks are set at once, the others in the window's
  // next turns, all of them before the listing's text changes or a line's findings are asked for.
  void Setzen(Pruefung&& pruefung);
  // Every mark still to come set now.
  void AllesSetzen();
  bool AlleGesetzt() const { return gesetzt_ == marken_.size(); }
  // The findings on a line of the listing, one a line; empty when it has none.
  QString BefundeIn(int zeile);

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  void CursorBewegt(int zeile);
  // The line whose margin is at punkt (in the viewport), or -1 outside the margins and the lines.
  int RandzeileBei(QPoint punkt) const;
  // Sets up to `hoechstens` of the marks still to come; the timer sets the rest.
  void Weitersetzen(std::size_t hoechstens);
  // The first mark at or below the line, in mark order.
  std::size_t ErsteMarkeAb(int zeile) const;

  // One marker a listing line; its findings are reihenfolge_[erster, erster + anzahl).
  struct Marke {
    int handle;  // -1 until it is set
    int zeile;   // the line it was set on
    std::uint32_t erster;
    std::uint32_t anzahl;
  };
  Editor& liste_;
  std::unique_ptr<Pruefung> pruefung_;
  std::vector<std::uint32_t> reihenfolge_;  // the findings by listing line
  std::vector<Marke> marken_;               // in line order
  std::size_t gesetzt_ = 0;                 // marken_[0, gesetzt_) are set
  QTimer weiter_;
  // Lines were put in or taken out since Setzen: the marks are found where the editor moved them.
  bool verschoben_ = false;
  int letzteZeile_ = -1;
};

}  // namespace auswerten::app
