#include "app/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace auswerten::app {

namespace {

QMargins Rahmen(const QWidget& fenster) {
  const QRect aussen = fenster.frameGeometry();
  const QRect innen = fenster.geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

// The area the window was given; empty when it was not placed.
QRect Platzieren(QWidget& fenster, QSize wunsch, const QMargins& rahmen) {
  const QScreen* schirm = fenster.screen();
  if (schirm == nullptr) return {};
  QRect frei = schirm->availableGeometry();
  // At a fractional scale the free area in device-independent pixels is rounded, up as often as
  // down; one pixel less keeps the window inside the screen's own pixels.
  const qreal skala = schirm->devicePixelRatio();
  if (skala != std::floor(skala)) frei.adjust(0, 0, -1, -1);
  const QRect lage = Einpassen(wunsch, frei, rahmen);
  // The layout would keep the window at the size its contents like; on a small screen the window
  // may be smaller than that.
  fenster.setMinimumSize(fenster.minimumSizeHint().boundedTo(lage.size()));
  fenster.setGeometry(lage);
  return lage;
}

// The frame is known only once the window is shown (with a window manager, a moment later, when
// it has put its frame around the window): the window is fitted again when its frame turns out
// other than assumed, once. After that, and as soon as the user has resized or moved it before
// (the frame may be known only with that first change), the window is the user's.
class Nachpassen final : public QObject {
 public:
  Nachpassen(QWidget& fenster, QSize wunsch) : QObject(&fenster), fenster_(fenster), wunsch_(wunsch) {}
  QMargins angenommen;
  QRect gesetzt;

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    const auto art = ereignis->type();
    if (ziel == &fenster_ && (art == QEvent::Show || art == QEvent::Move || art == QEvent::Resize) &&
        fenster_.windowState() == Qt::WindowNoState) {
      const QMargins rahmen = Rahmen(fenster_);
      const bool andererRahmen = rahmen != angenommen;
      const bool vomBenutzer =
          fenster_.size() != gesetzt.size() || (!andererRahmen && fenster_.geometry().topLeft() != gesetzt.topLeft());
      if (andererRahmen && !vomBenutzer) Platzieren(fenster_, wunsch_, rahmen);
      if (andererRahmen || vomBenutzer) {
        fenster_.removeEventFilter(this);
        deleteLater();
      }
    }
    return QObject::eventFilter(ziel, ereignis);
  }

 private:
  QWidget& fenster_;
  QSize wunsch_;
};

}  // namespace

QRect Einpassen(QSize wunsch, const QRect& verfuegbar, const QMargins& rahmen) {
  const QRect innen = verfuegbar.marginsRemoved(rahmen);
  const QSize groesse = wunsch.boundedTo(innen.size()).expandedTo(QSize(1, 1));
  QRect lage(QPoint(), groesse);
  lage.moveCenter(innen.center());
  lage.moveLeft(std::clamp(lage.left(), innen.left(), std::max(innen.left(), innen.right() - groesse.width() + 1)));
  lage.moveTop(std::clamp(lage.top(), innen.top(), std::max(innen.top(), innen.bottom() - groesse.height() + 1)));
  return lage;
}

void FensterEinpassen(QWidget& fenster, QSize wunsch) {
  auto* nachpassen = new Nachpassen(fenster, wunsch);
  nachpassen->angenommen = Rahmen(fenster);
  nachpassen->gesetzt = Platzieren(fenster, wunsch, nachpassen->angenommen);
  fenster.installEventFilter(nachpassen);
}

}  // namespace auswerten::app
