// The "Option" page: four group boxes of edit fields and check boxes, built from the options table.
#pragma once

#include <QWidget>

#include "model/options.h"

namespace auswerten::app {

class OptionSeite final : public QWidget {
  Q_OBJECT

 public:
  explicit OptionSeite(QWidget* parent = nullptr);

  // The settings as the controls show them now.
  Optionen Lesen() const;
  // Locked while a run is in progress, so a run reads one consistent set.
  void SetzeGesperrt(bool gesperrt);
};

}  // namespace auswerten::app
