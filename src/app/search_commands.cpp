/*
 * Opens and closes the one find/replace dialog from the menu, binds it to the current page's
 * editor, and carries its area to and from the window memory under a single key.
 */
#include "app/search_commands.h"

#include <QTabWidget>

#include "app/editor.h"
#include "app/main_window.h"
#include "app/window_memory.h"
#include "search/find_replace_dialog.h"

namespace auswerten::app {

namespace {
QString Suchdialog() { return QStringLiteral("Suchdialog"); }
}  // namespace

search::TfrmFindRplc* SuchdialogAnlegen(TForm1& fenster) {
  auto* dialog = new search::TfrmFindRplc(&fenster);
  if (const std::optional<Fensterlage> lage = LageLesen(Suchdialog())) dialog->LageVorgeben(lage->flaeche);
  return dialog;
}

void SuchdialogLageSchreiben(const QRect& flaeche) { LageSchreiben(Suchdialog(), {flaeche, false}); }

void TForm1::Suchen_MenueClick() {
  emit SucheAufgerufen();
  const int index = PageDock_->currentIndex();
  Editor* editor = HoleMemoAusTabSheet(PageDock_->currentWidget());
  // When no editor comes back for the page, the dialog stays as it is, open or closed.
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
  // A hidden dialog is left alone here: Suchen_MenueClick binds it anew before showing it.
  if (frmFindRplc_ != nullptr && frmFindRplc_->isVisible()) frmFindRplc_->SetSrchCmp(editor, index);
}

}  // namespace auswerten::app
