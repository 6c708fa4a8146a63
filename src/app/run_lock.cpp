#include "app/run_lock.h"

#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <limits>
#include <utility>

#include "app/editor.h"
#include "app/option_page.h"

namespace auswerten::app {

TForm1::Laufrahmen::Laufrahmen(TForm1& fenster) : fenster_(&fenster) {
  fenster.Sperren(true);
  // The first turn comes at once, so the locked window is painted before the work goes on, however
  // quick the work is.
  fenster.letzteAnzeigeMs_ = std::numeric_limits<qint64>::min() / 2;
  fenster.uhr_.start();
}

TForm1::Laufrahmen::~Laufrahmen() { Aufheben(); }

bool TForm1::Laufrahmen::Aufheben() {
  TForm1* f = std::exchange(fenster_, nullptr);
  if (!f) return false;
  // A range of one value is the bar's busy animation: back to the range it rests in.
  f->FortSchritt_->setRange(0, 100);
  f->FortSchritt_->setValue(0);
  f->Sperren(false);
  if (!std::exchange(f->schliessenNachLauf_, false)) return false;
  f->close();
  return true;
}

void TForm1::Sperren(bool aktiv) {
  laufAktiv_ = aktiv;
  if (aktiv) abbrechen_ = false;
  UebernehmeBtn_->setEnabled(!aktiv);
  menues_.Oeffnen->setEnabled(!aktiv);
  menues_.VergleichenMit->setEnabled(!aktiv);
  for (QAction* a : menues_.exporte) a->setEnabled(!aktiv);
  optionen_->SetzeGesperrt(aktiv);
  Memo(QStringLiteral("QuellMemo"))->SetzeNurLesen(aktiv);
}

}  // namespace auswerten::app
