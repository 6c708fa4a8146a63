// The search command of the main window: the one find/replace dialog, opened and closed for the
// editor of the page shown and kept on that page while it is visible.
#pragma once

namespace auswerten::search {
class TfrmFindRplc;
}

namespace auswerten::app {

class TForm1;

// Creates the window's find/replace dialog, hidden; the window owns it for the program's life.
search::TfrmFindRplc* SuchdialogAnlegen(TForm1& fenster);

}  // namespace auswerten::app
