/*
 * Arranges items in rows from left to right and breaks to a new row when the width is used up.
 * Anordnen does the work for both heightForWidth, which only measures, and setGeometry, which also
 * moves the items, so the height promised and the height used follow the same rules. Empty items,
 * such as hidden widgets, take no space.
 */
#include "app/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace auswerten::app {

FlussLayout::FlussLayout(QWidget* eltern, int abstand) : QLayout(eltern), abstand_(abstand) {}

// The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
FlussLayout::~FlussLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlussLayout::addItem(QLayoutItem* item) { items_.append(item); }

int FlussLayout::count() const { return static_cast<int>(items_.size()); }

// A bad index gives null, which Qt relies on when it walks through a layout.
QLayoutItem* FlussLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* FlussLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlussLayout::expandingDirections() const { return {}; }

bool FlussLayout::hasHeightForWidth() const { return true; }

int FlussLayout::heightForWidth(int breite) const { return Anordnen(QRect(0, 0, breite, 0), false); }

QSize FlussLayout::minimumSize() const {
  // As narrow as the widest item: every item has a row of its own then.
  QSize groesse;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) groesse = groesse.expandedTo(item->minimumSize());
  const QMargins r = contentsMargins();
  return groesse + QSize(r.left() + r.right(), r.top() + r.bottom());
}

QSize FlussLayout::sizeHint() const {
  // All items in one row.
  int breite = 0;
  int hoehe = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize s = item->sizeHint();
    // The gap is added only between items: two of width 40 with a gap of 6 need 86.
    breite += (breite > 0 ? abstand_ : 0) + s.width();
    hoehe = std::max(hoehe, s.height());
  }
  const QMargins r = contentsMargins();
  return {breite + r.left() + r.right(), hoehe + r.top() + r.bottom()};
}

void FlussLayout::setGeometry(const QRect& rechteck) {
  // The base class stores the rectangle that geometry() reports.
  QLayout::setGeometry(rechteck);
  Anordnen(rechteck, true);
}

int FlussLayout::Anordnen(const QRect& rechteck, bool setzen) const {
  const QRect innen = rechteck.marginsRemoved(contentsMargins());
  int x = innen.x();
  int y = innen.y();
  int reihenHoehe = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    // An item wider than the row gets the row, cut to it.
    const QSize s = item->sizeHint().boundedTo(QSize(innen.width(), QWIDGETSIZE_MAX)).expandedTo(item->minimumSize());
    // Width 100, gap 6, three items of 40 by 20: they would start at 0, 46 and 92, but 92 + 40
    // exceeds 100, so the third goes to y = 26 and the height is 46. The first item of a row never
    // wraps, or a very wide one would leave an empty row above it.
    if (x > innen.x() && x + s.width() > innen.x() + innen.width()) {
      x = innen.x();
      y += reihenHoehe + abstand_;
      reihenHoehe = 0;
    }
    if (setzen) item->setGeometry(QRect(QPoint(x, y), s));
    x += s.width() + abstand_;
    reihenHoehe = std::max(reihenHoehe, s.height());
  }
  return y + reihenHoehe - rechteck.y() + contentsMargins().bottom();
}

}  // namespace auswerten::app
