// The frame of a run or a long load in the window: everything that must not change meanwhile is
// locked, the progress bar shows the work, and whatever way the work ends, the window is given
// back with the bar at rest, and a close asked for meanwhile is done then.
#pragma once

#include "app/main_window.h"

namespace auswerten::app {

class TForm1::Laufrahmen {
 public:
  explicit Laufrahmen(TForm1& fenster);
  ~Laufrahmen();
  Laufrahmen(const Laufrahmen&) = delete;
  Laufrahmen& operator=(const Laufrahmen&) = delete;

  // Gives the window back now; true when it was to close meanwhile and has closed.
  bool Aufheben();

 private:
  TForm1* fenster_;
};

}  // namespace auswerten::app
