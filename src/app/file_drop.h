// A file dropped on the window, its editors included, is opened as "öffnen" opens it. Text dragged
// into an editor stays the editor's.
#pragma once

#include <QObject>
#include <QString>

class QMimeData;

namespace auswerten::app {

class DateiAblage final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Watches the window or an editor's viewport.
  void Beobachten(QWidget& ziel);
  // The first local file among what is dragged; empty when there is none.
  static QString ErsteDatei(const QMimeData* daten);

 signals:
  void Abgelegt(const QString& datei);

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;
};

}  // namespace auswerten::app
