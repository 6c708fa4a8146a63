#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <exception>
#include <iterator>
#include <new>
#include <optional>
#include <utility>

#include "app/background_jobs.h"
#include "app/check_marks.h"
#include "app/desktop.h"
#include "app/editor.h"
#include "app/export_commands.h"
#include "app/export_folder.h"
#include "app/navigation.h"
#include "app/open_dialog.h"
#include "app/option_page.h"
#include "app/run_lock.h"
#include "app/search_commands.h"
#include "app/status_line.h"
#include "app/view_pages.h"
#include "app/window_memory.h"
#include "app/window_placement.h"
#include "app/working_lists.h"
#include "engine/formatting_run.h"
#include "engine/views.h"
#include "files/messages.h"
#include "input/input_file.h"
#include "search/find_replace_dialog.h"

namespace auswerten::app {

namespace {

// The progress bar and the event loop get a turn at most this often: often enough for a smooth
// bar and a responsive window, rare enough to cost nothing on a million lines.
constexpr qint64 ANZEIGE_ABSTAND_MS = 16;

// The views' documents are built on this many worker threads at once; views of fewer bytes in all
// go in on the window's thread, where a worker's start would cost more than it saves.
constexpr std::size_t ARBEITER = 2;
constexpr std::size_t KLEINE_ANSICHTEN = std::size_t{1} << 20;

QString NameVon(Ansicht ansicht) {
  const std::string_view name = Name(ansicht);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

TForm1::TForm1(const QString& PRGPFAD, const QString& dokumente, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Auswerten Brix-Daten V 5.10 16.07.2023"));
  menues_ = MenuesAnlegen(*menuBar());

  auto* mitte = new QWidget(this);
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  FortschrittAnlegen(*spalte);
  SeitenAnlegen(*spalte);
  StartleisteAnlegen(*spalte);
  setCentralWidget(mitte);

  BefehleVerbinden();
  DateibefehleVerbinden();
  LageEinnehmen();
  FormCreate(PRGPFAD, dokumente);
  frmFindRplc_ = SuchdialogAnlegen(*this);
  QuelleFokussieren();
}

void TForm1::QuelleFokussieren() {
  // The keys (and a paste, the usual way in) go into the printout; a page other than the source's
  // keeps its own focus.
  if (PageDock_->currentWidget() == PageDock_->findChild<QWidget*>(QStringLiteral("QuellPage")))
    Memo(QStringLiteral("QuellMemo"))->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::FormCreate(const QString& PRGPFAD, const QString& dokumente) {
  const QString prg = PRGPFAD.isEmpty() ? ProgrammOrdner() : PRGPFAD;
  const QString dok =
      dokumente.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : dokumente;
  ordner_.PRGPFAD = prg;
  ordner_.TMPPFAD = ExportOrdnerBestimmen(prg, dok);
  Memo(QStringLiteral("VerweiseAusMemo"))->Leeren();
}

Editor* TForm1::HoleMemoAusTabSheet(QWidget* Sheet_) const {
  if (!Sheet_) return nullptr;
  for (QObject* kind : Sheet_->children())
    if (kind->metaObject() == &Editor::staticMetaObject) return static_cast<Editor*>(kind);
  return nullptr;
}

Editor* TForm1::Memo(const QString& name) const {
  const auto it = editoren_.find(name);
  return it == editoren_.end() ? nullptr : it->second;
}

QString TForm1::HW_PanelCaption() const { return HW_Panel_->text(); }

void TForm1::UebernehmeBtnClick() {
  if (laufAktiv_) return;
  QWidget* ZielPage = PageDock_->findChild<QWidget*>(QStringLiteral("ZielPage"));
  if (PageDock_->currentWidget() == ZielPage)
    PageDock_->setCurrentWidget(PageDock_->findChild<QWidget*>(QStringLiteral("QuellPage")));

  Laufrahmen rahmen(*this);
  navigation_->Leeren(true);  // the comparison's jumps stay: the source is the same
  status_->Leeren();          // the export note spoke of the views this run replaces
  // The marks of the last run all in place, should this one fail and leave its listing.
  befundMarken_->AllesSetzen();
  const auto fensterrunde = [this] { FensterrundeGeben(); };
  const Optionen optionen = optionen_->Lesen();
  // The listing's indentation is made of the fill character and the separator: folding skips them.
  Memo(QStringLiteral("ZielMemo"))
      ->SetzeFaltVorspann(optionen.VorgFuellZZ_ED + (optionen.EinrueckenChk ? optionen.FeldtrennerED : std::string()));
  Ansichten& ansichten = ergebnis_.Neu();
  ZeilenListe quelle;
  try {
    // The views kept over runs go in as they stand in their editors.
    for (const AnsichtZeile& zeile : LaufAnsichten())
      if (zeile.bleibt) ansichten[zeile.ansicht].zeilen = Memo(NameVon(zeile.ansicht))->Zeilen();
    // The source is read-only from here on, so it may be read with turns for the window.
    quelle = Memo(QStringLiteral("QuellMemo"))->Zeilen(fensterrunde);
    // Room for the target listing (about one and a half lines per source line): growing a list of
    // a million lines in the middle of the run would copy it all at once.
    ansichten[Ansicht::ZielMemo].zeilen.Reservieren(2 * static_cast<std::size_t>(quelle.Count()),
                                                    2 * quelle.Daten().size());
    FortSchritt_->setRange(0, std::max(1, quelle.Count() - 1));
    FortSchritt_->setValue(0);
    if (!abbrechen_)
      lauf_(quelle, optionen, ansichten, zustand_,
            [this](std::int32_t zeile, std::int32_t max) { return FortschrittMelden(zeile, max); });
    FortSchritt_->setValue(0);
    Freigeben(quelle);

    AnsichtenZeigen(ansichten, fensterrunde);
    if (!abbrechen_) befundMarken_->Setzen(std::move(ansichten.pruefung));
  } catch (const std::bad_alloc&) {
    // Out of memory on a giant printout (deep nesting multiplies the output): the window stays
    // usable, the views as they were.
    abbrechen_ = true;
    Freigeben(quelle);
    ergebnis_.Freigeben();
    ZeigeMeldung(this, QStringLiteral("Start"),
                 QStringLiteral("Die Auswertung wurde abgebrochen: %1").arg(QString::fromUtf8(SPEICHER_FEHLT)));
  } catch (const std::exception& e) {
    abbrechen_ = true;
    ZeigeMeldung(this, QStringLiteral("Start"),
                 QStringLiteral("Die Auswertung wurde abgebrochen: %1").arg(QString::fromLocal8Bit(e.what())));
  }
  const bool abgebrochen = abbrechen_;
  if (!abgebrochen) {
    ergebnis_.KennungUebernehmen();
    HW_Panel_->setText(QString::fromStdString(ergebnis_.Kennung()));
    navigation_->HerkunftUebernehmen(ansichten);
  }
  ergebnis_.Freigeben();
  if (rahmen.Aufheben() || abgebrochen) return;
  if (PageDock_->currentWidget() != ZielPage) PageDock_->setCurrentWidget(ZielPage);
  // The Start button was disabled during the run, which passed the focus on to the tab row; the
  // keys belong to the listing now shown.
  Memo(QStringLiteral("ZielMemo"))->setFocus(Qt::OtherFocusReason);
}

void TForm1::AnsichtenZeigen(Ansichten& ansichten, const std::function<void()>& fensterrunde) {
  // The editors' documents are filled on worker threads, while the window keeps its turns; each is
  // shown as soon as it is ready, and its list goes as soon as it is in. The loaders are made here,
  // on the window's thread, a job ahead: the workers touch nothing but their loader and their list.
  constexpr std::size_t ANZAHL = ANZAHL_LAUF_ANSICHTEN;
  std::array<Editor*, ANZAHL> editoren{};
  std::array<DokumentLader, ANZAHL> lader;
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < ANZAHL; ++i) {
    editoren[i] = Memo(NameVon(ANSICHTEN[i].ansicht));
    bytes += ansichten.inhalt[i].zeilen.Daten().size();
  }
  ImHintergrundAusfuehren(
      abbrechen_ ? 0 : ANZAHL, bytes < KLEINE_ANSICHTEN ? 0 : ARBEITER,
      [&](std::size_t i, const std::function<void()>& nachStueck) {
        ZeilenListe& liste = ansichten.inhalt[i].zeilen;
        ZeilenEinfuellen(lader[i], liste, nachStueck);
        liste.Freigeben();
      },
      [&](std::size_t i) {
        if (abbrechen_) return false;
        editoren[i]->DokumentZeigen(std::move(lader[i]));
        return true;
      },
      fensterrunde, [&](std::size_t i) { lader[i] = editoren[i]->LaderFuerZeilen(ansichten.inhalt[i].zeilen); });
  // Loaders made but not shown (a cancelled or failed run) give their documents back as they go.
}

bool TForm1::FortschrittMelden(int zeile, int) {
  if (abbrechen_) return false;
  if (uhr_.elapsed() - letzteAnzeigeMs_ < ANZEIGE_ABSTAND_MS) return true;
  FortSchritt_->setValue(zeile);
  FensterrundeGeben();
  return !abbrechen_;
}

void TForm1::Freigeben(ZeilenListe& liste) {
  // Two blocks per list: given back at once, without holding the window.
  liste.Freigeben();
}

void TForm1::FensterrundeGeben() {
  const qint64 jetzt = uhr_.elapsed();
  if (jetzt - letzteAnzeigeMs_ < ANZEIGE_ABSTAND_MS) return;
  letzteAnzeigeMs_ = jetzt;
  FortSchritt_->repaint();
  QCoreApplication::processEvents();
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
  if (laufAktiv_) {
    // The run is on the stack below this event: stop it, and close once it has returned.
    abbrechen_ = true;
    schliessenNachLauf_ = true;
    ereignis->ignore();
    return;
  }
  LagenMerken();
  QMainWindow::closeEvent(ereignis);
}

void TForm1::MenuItem4Click() {
  if (const QString datei = AusdruckWaehlen(); !datei.isEmpty()) DateiOeffnen(datei);
}

QString TForm1::AusdruckWaehlen() {
  OeffnenDialog OeffnenDlg(this);
  OeffnenDlg.setObjectName(QStringLiteral("OeffnenDlg"));
  OeffnenDlg.setNameFilters({QStringLiteral("Ausdrucke (*.txt *.pdf)"), QStringLiteral("Text (*.txt)"),
                             QStringLiteral("PDF (*.pdf)"), QStringLiteral("alles (*)")});
  OeffnenDlg.selectNameFilter(QStringLiteral("Ausdrucke (*.txt *.pdf)"));
  OeffnenDlg.SetzeVorgabeEndung(QStringLiteral("txt"));
  if (const QString ordner = LetzterOrdnerLesen(); !ordner.isEmpty() && QFileInfo(ordner).isDir())
    OeffnenDlg.setDirectory(ordner);
  if (OeffnenDlg.exec() != QDialog::Accepted || OeffnenDlg.selectedFiles().isEmpty()) return {};
  return OeffnenDlg.selectedFiles().constFirst();
}

bool TForm1::QuelleLaden(const QString& pfad) {
  return AusdruckEinlesen(
      pfad,
      {QStringLiteral("Datei öffnen"), "Lesen von", QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden:\n%2")},
      [this](ZeilenListe& zeilen, std::optional<Laufrahmen>& rahmen) {
        std::function<void()> fensterrunde;
        if (rahmen) fensterrunde = [this] { FensterrundeGeben(); };
        Memo(QStringLiteral("QuellMemo"))->SetzeZeilen(zeilen, fensterrunde);
        navigation_->Leeren();  // the jumps led into the text just replaced
        status_->Leeren();
        QuelleFokussieren();
      });
}

void TForm1::MenuItem3Click() { close(); }

void TForm1::PageDockChange(int index) {
  if (Editor* editor = HoleMemoAusTabSheet(PageDock_->widget(index))) SuchdialogNeuBinden(editor, index);
  Label3_->setText(QString::number(index));
}

void TForm1::LoeVerweiseAusMakroClick() { Memo(QStringLiteral("VerweiseAusMemo"))->Leeren(); }

bool TForm1::eventFilter(QObject* ziel, QEvent* ereignis) {
  // Every new key press is announced by a shortcut-override event (and ends with a release), so
  // those close the previous press: a later press that happens to reuse its address is never
  // taken for the previous one travelling on.
  if (ereignis->type() == QEvent::ShortcutOverride || ereignis->type() == QEvent::KeyRelease) {
    letzteTaste_ = nullptr;
    return false;
  }
  if (ereignis->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(ziel);
  if (!widget || widget->window() != this) return false;
  // A key the focused control ignores travels on to its parents as the same event; count it once.
  auto* vorher = qobject_cast<QWidget*>(letzterTastenEmpfaenger_.data());
  const bool weitergereicht = ereignis == letzteTaste_ && vorher && widget->isAncestorOf(vorher);
  letzteTaste_ = ereignis;
  letzterTastenEmpfaenger_ = ziel;
  if (weitergereicht) return false;
  const auto* taste = static_cast<QKeyEvent*>(ereignis);
  if (taste->key() == Qt::Key_F && (taste->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
    Suchen_MenueClick();
  return false;  // the focused control still gets the key
}

}  // namespace auswerten::app
