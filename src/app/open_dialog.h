// The open dialog of "&öffnen": a typed name that exists is opened as typed; only a name that does
// not exist gets the default suffix.
#pragma once

#include <QFileDialog>

namespace auswerten::app {

class OeffnenDialog final : public QFileDialog {
  Q_OBJECT

 public:
  using QFileDialog::QFileDialog;

 public slots:
  void accept() override;
};

}  // namespace auswerten::app
