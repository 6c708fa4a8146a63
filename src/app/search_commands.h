// The search command of the main window: the one find/replace dialog, opened and closed for the
// editor of the page shown and kept on that page while it is visible.
#pragma once

#include <QRect>

namespace auswerten::search {
class TfrmFindRplc;
}

namespace auswerten::app {

class TForm1;

// Creates the window's find/replace dialog, hidden; the window owns it for the program's life.
// It opens where it was at the program's last end, when that fits a screen.
search::TfrmFindRplc* SuchdialogAnlegen(TForm1& fenster);
// Keeps the dialog's area for the next start.
void SuchdialogLageSchreiben(const QRect& flaeche);

}  // namespace auswerten::app
