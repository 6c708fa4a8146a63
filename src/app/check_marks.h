// The findings of the check page marked in the listing: a marker in the margin of each line with
// a finding, and the finding as a tooltip when the caret comes onto that line.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace auswerten {
class Pruefung;
}

namespace auswerten::app {

class Editor;

// The marker of a finding (the bookmarks use 15 to 24, the fold markers 25 to 31).
inline constexpr int BEFUND_MARKER = 14;

class BefundMarken final : public QObject {
  Q_OBJECT

 public:
  explicit BefundMarken(Editor& liste);

  // The findings of the run just shown in the listing; the marks of an earlier run went with its
  // text.
  void Setzen(const Pruefung& pruefung);
  // The findings on a line of the listing, one a line; empty when it has none.
  QString BefundeIn(int zeile) const;

 private:
  void CaretBewegt(int zeile);

  struct Marke {
    int handle;
    QString text;
  };
  Editor& liste_;
  std::vector<Marke> marken_;
  int letzteZeile_ = -1;
};

}  // namespace auswerten::app
