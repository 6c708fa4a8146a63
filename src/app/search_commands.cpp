#include "app/search_commands.h"

#include <QTabWidget>

#include "app/editor.h"
#include "app/main_window.h"
#include "search/find_replace_dialog.h"

namespace auswerten::app {

search::TfrmFindRplc* SuchdialogAnlegen(TForm1& fenster) { return new search::TfrmFindRplc(&fenster); }

void TForm1::Suchen_MenueClick() {
  emit SucheAufgerufen();
  const int index = PageDock_->currentIndex();
  Editor* editor = HoleMemoAusTabSheet(PageDock_->currentWidget());
  if (editor == nullptr || frmFindRplc_ == nullptr) return;
  frmFindRplc_->SetSrchCmp(editor, index);
  if (frmFindRplc_->isVisible()) {
    frmFindRplc_->close();
  } else {
    frmFindRplc_->show();
    frmFindRplc_->activateWindow();
  }
}

void TForm1::MenuItem2Click() { Suchen_MenueClick(); }

void TForm1::SuchdialogNeuBinden(Editor* editor, int index) {
  if (frmFindRplc_ != nullptr && frmFindRplc_->isVisible()) frmFindRplc_->SetSrchCmp(editor, index);
}

}  // namespace auswerten::app
