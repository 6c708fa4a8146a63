// The findings of the check page marked in the listing: a marker in the margin of each line with
// a finding, and the finding as a tooltip when the caret comes onto that line.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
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
  // earlier run went with its text. zwischendurch, when given, is called now and then.
  void Setzen(Pruefung&& pruefung, const std::function<void()>& zwischendurch = {});
  // The findings on a line of the listing, one a line; empty when it has none.
  QString BefundeIn(int zeile) const;

 private:
  void CaretBewegt(int zeile);
  // The first mark at or below the line, in mark order.
  std::size_t ErsteMarkeAb(int zeile) const;

  // One marker a listing line; its findings are reihenfolge_[erster, erster + anzahl).
  struct Marke {
    int handle;
    int zeile;  // the line it was set on
    std::uint32_t erster;
    std::uint32_t anzahl;
  };
  Editor& liste_;
  std::unique_ptr<Pruefung> pruefung_;
  std::vector<std::uint32_t> reihenfolge_;  // the findings by listing line
  std::vector<Marke> marken_;               // in line order
  // Lines were put in or taken out since Setzen: the marks are found where the editor moved them.
  bool verschoben_ = false;
  int letzteZeile_ = -1;
};

}  // namespace auswerten::app
