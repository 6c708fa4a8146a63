// The open dialog of "&öffnen". A typed name is opened as typed when that file exists; only a name
// that does not exist gets the default suffix. The "Öffnen" button is there for every name that
// will open, shown by the filter or not.
#pragma once

#include <QFileDialog>

namespace auswerten::app {

class OeffnenDialog final : public QFileDialog {
  Q_OBJECT

 public:
  explicit OeffnenDialog(QWidget* parent = nullptr);

  // The suffix for a typed name without one that does not exist as typed ("txt", without the dot).
  void SetzeVorgabeEndung(const QString& endung) { endung_ = endung; }
  QString VorgabeEndung() const { return endung_; }

 public slots:
  void accept() override;

 private:
  // The file a typed name stands for: as typed when it exists, else with the default suffix when
  // that exists; empty otherwise.
  QString GetipptVorhanden() const;

  QString endung_;
};

}  // namespace auswerten::app
