// The main window: pages, menus, the Start command and the page handling. Formatting is the
// engine's; the window only reads its controls into the engine and shows what comes back.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>

#include "app/menus.h"
#include "app/run_result.h"
#include "engine/formatting_run.h"
#include "highlight/compare_highlighter.h"
#include "model/run_state.h"

class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace auswerten::search {
class TfrmFindRplc;
}

namespace auswerten::app {

class BefundMarken;
class DateiAblage;
class Editor;
class Navigation;
class OptionSeite;
class StatusZeile;
class ZuletztGeoeffnet;

class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  // PRGPFAD: the program's folder (the export folder is derived from it); empty: the folder of the
  // running program. dokumente: the fallback when that is not writable; empty: the user's documents.
  explicit TForm1(const QString& PRGPFAD = {}, const QString& dokumente = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The first child of the page (not looking into boxes or panels) that is exactly an editor.
  Editor* HoleMemoAusTabSheet(QWidget* Sheet_) const;
  Editor* Memo(const QString& name) const;
  QTabWidget* PageDock() const { return PageDock_; }
  OptionSeite* Optionsseite() const { return optionen_; }
  const Menues& Menue() const { return menues_; }
  QString HW_PanelCaption() const;
  QString TMPPFAD() const { return ordner_.TMPPFAD; }
  // The kind of printout of the last run, which HW_Panel shows.
  const LaufErgebnis& Laufergebnis() const { return ergebnis_; }
  bool LaufAktiv() const { return laufAktiv_; }
  search::TfrmFindRplc* frmFindRplc() const { return frmFindRplc_; }
  Navigation* Sprungnavigation() const { return navigation_; }
  StatusZeile* Statuszeile() const { return status_; }
  ZuletztGeoeffnet* Zuletzt() const { return zuletzt_; }

  // The formatting run that Start calls; tests and benchmarks may put their own in its place.
  using LaufFunktion =
      std::function<bool(const ZeilenListe&, const Optionen&, Ansichten&, LaufZustand&, const Fortschritt&)>;
  void SetzeLaufFunktion(LaufFunktion lauf) { lauf_ = std::move(lauf); }

 public slots:
  // The Start command: the formatting run over QuellMemo, its views into the editors.
  void UebernehmeBtnClick();
  void MenuItem4Click();  // "&öffnen": a printout into QuellMemo
  // "vergleichen mit ...": an older printout, compared with the source shown; the report on the
  // page "Vergleich", the older printout read-only on its own page.
  void VergleichenMitClick();
  void MenuItem3Click();  // "beenden": closes the window
  // "drucken": the page shown, with the toolkit's print dialog.
  void DruckenClick();
  // Another page shown: the find/replace dialog follows it, Label3 shows the index.
  void PageDockChange(int index);
  void LoeVerweiseAusMakroClick();  // empties VerweiseAusMemo
  void Suchen_MenueClick();
  // The "Suchen" title: the search command.
  void MenuItem2Click();
  // The "Export" menu: the page shown or all pages, each written file opened when the auto-open
  // mark is set.
  void aktuellHTML_MenuClick();
  void allesHTML_MemuClick();
  void aktuellRTF_MenuClick();
  void allesRTF_MenuClick();
  void aktuellText_MenuClick();
  void allesText_MenuClick();

 public:
  // The file half of "&öffnen": false (with a message naming file and reason) when unreadable.
  bool QuelleLaden(const QString& pfad);
  // A file chosen in the dialog, dropped, or picked from "zuletzt geöffnet": its folder kept for the
  // dialog, the file loaded and, when read, first among the recent files.
  bool DateiOeffnen(const QString& pfad);
  // The file half of "vergleichen mit ...": false (with a message naming file and reason) when
  // unreadable; the source and the views stay as they are then.
  bool VergleichLaden(const QString& pfad);

 signals:
  // Emitted by Suchen_MenueClick, the one entry of the search command.
  void SucheAufgerufen();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  // The parts of the window, top to bottom, and what their commands call.
  void FortschrittAnlegen(QLayout& spalte);
  void SeitenAnlegen(QLayout& spalte);
  void StartleisteAnlegen(QLayout& spalte);
  void BefehleVerbinden();
  // The recent files, the drops and printing (window_files.cpp).
  void DateibefehleVerbinden();
  // Where the window opens: as it was at the last close, or placed as designed.
  void LageEinnehmen();
  void LagenMerken() const;
  void FormCreate(const QString& PRGPFAD, const QString& dokumente);
  // The open dialog of "&öffnen" and "vergleichen mit ...": the file chosen, or empty.
  QString AusdruckWaehlen();
  // While a run or a long load holds the window (run_lock.h).
  class Laufrahmen;
  // How a printout that cannot be read is reported: the message box's title, the step named when
  // memory runs out, and the sentence before the reason ("%1": the file).
  struct LeseMeldungen {
    QString titel;
    const char* schritt;
    QString kannNicht;
  };
  // Reads a printout for "&öffnen" or "vergleichen mit ...": a PDF page by page with the window
  // locked and usable. `uebernehmen` takes the lines once read, unless the window is being closed;
  // a long text comes with the window locked (`rahmen`), and then goes into the editors with
  // turns of the event loop. False, after the message, when unreadable.
  bool AusdruckEinlesen(const QString& pfad, const LeseMeldungen& meldungen,
                        const std::function<void(ZeilenListe& zeilen, std::optional<Laufrahmen>& rahmen)>& uebernehmen);

  void Sperren(bool aktiv);
  bool FortschrittMelden(int zeile, int max);
  // A turn for the window (repaint, events) when the last one is a few milliseconds ago.
  void FensterrundeGeben();
  // Puts the views of a run into their editors, with turns for the window; the lists are emptied.
  void AnsichtenZeigen(Ansichten& ansichten, const std::function<void()>& fensterrunde);
  // Empties the list and gives its memory back, at once: a list is two blocks.
  void Freigeben(ZeilenListe& liste);
  // The source editor takes the focus when its page is shown.
  void QuelleFokussieren();
  // Keeps the find/replace dialog on the page shown.
  void SuchdialogNeuBinden(Editor* editor, int index);

  Menues menues_;
  QProgressBar* FortSchritt_ = nullptr;
  QTabWidget* PageDock_ = nullptr;
  QPushButton* UebernehmeBtn_ = nullptr;
  QLabel* HW_Panel_ = nullptr;
  QLabel* Label3_ = nullptr;
  StatusZeile* status_ = nullptr;
  QPushButton* BitBtn1_ = nullptr;
  QPushButton* LoeVerweiseAusMakro_ = nullptr;
  OptionSeite* optionen_ = nullptr;
  std::map<QString, Editor*> editoren_;
  // VergleichMemo's colours; its lexer is never asked for them while the editors are torn down.
  std::unique_ptr<highlight::VergleichsHighlighter> vergleichsFarben_;
  search::TfrmFindRplc* frmFindRplc_ = nullptr;  // a child: lives as long as the window
  Navigation* navigation_ = nullptr;             // a child as well
  BefundMarken* befundMarken_ = nullptr;         // a child of the listing
  ZuletztGeoeffnet* zuletzt_ = nullptr;          // children too
  DateiAblage* ablage_ = nullptr;
  QString datei_;  // the file last opened, for the print's header

  // The window's run has no sink: the editors take every line of the views at the end.
  LaufFunktion lauf_ = [](const ZeilenListe& quelle, const Optionen& optionen, Ansichten& ansichten,
                          LaufZustand& zustand, const Fortschritt& fortschritt) {
    return auswerten::UebernehmeBtnClick(quelle, optionen, ansichten, zustand, fortschritt);
  };
  LaufZustand zustand_;
  LaufErgebnis ergebnis_;
  // Set once by FormCreate: the program's folder and the folder the export commands write into.
  struct {
    QString PRGPFAD;
    QString TMPPFAD;
  } ordner_;
  bool laufAktiv_ = false;
  bool abbrechen_ = false;
  bool schliessenNachLauf_ = false;
  qint64 letzteAnzeigeMs_ = 0;
  QElapsedTimer uhr_;
  const QEvent* letzteTaste_ = nullptr;
  QPointer<QObject> letzterTastenEmpfaenger_;
};

}  // namespace auswerten::app
