/*
 * Turns a local file dropped on a watched widget into the signal Abgelegt. One filter object can
 * serve several widgets; it accepts a drag only when that carries a local file and leaves the rest
 * to the widget.
 */
#include "app/file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace auswerten::app {

void DateiAblage::Beobachten(QWidget& ziel) {
  ziel.setAcceptDrops(true);
  ziel.installEventFilter(this);
}

QString DateiAblage::ErsteDatei(const QMimeData* daten) {
  if (!daten || !daten->hasUrls()) return {};
  for (const QUrl& url : daten->urls())
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) return url.toLocalFile();
  return {};
}

bool DateiAblage::eventFilter(QObject* ziel, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
      auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
      // Breaking out reaches the base filter, which returns false, so the widget handles the drag
      // itself.
      if (ErsteDatei(ziehen->mimeData()).isEmpty()) break;
      ziehen->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* ablegen = static_cast<QDropEvent*>(ereignis);
      const QString datei = ErsteDatei(ablegen->mimeData());
      if (datei.isEmpty()) break;
      ablegen->acceptProposedAction();
      // After the drop has ended: opening can show a message box or take a while.
      QMetaObject::invokeMethod(
          this, [this, datei] { emit Abgelegt(datei); }, Qt::QueuedConnection);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(ziel, ereignis);
}

}  // namespace auswerten::app
