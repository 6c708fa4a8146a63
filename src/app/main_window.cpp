#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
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
#include "app/search_commands.h"
#include "app/view_pages.h"
#include "app/window_placement.h"
#include "app/working_lists.h"
#include "engine/formatting_run.h"
#include "engine/input_file.h"
#include "engine/messages.h"
#include "engine/views.h"

namespace auswerten::app {

namespace {

// The progress bar and the event loop get a turn at most this often: often enough for a smooth
// bar and a responsive window, rare enough to cost nothing on a million lines.
constexpr qint64 ANZEIGE_ABSTAND_MS = 16;

// The views' documents are built on this many worker threads at once; views of fewer bytes in all
// go in on the window's thread, where a worker's start would cost more than it saves.
constexpr std::size_t ARBEITER = 2;
constexpr std::size_t KLEINE_ANSICHTEN = std::size_t{1} << 20;
// From this size on an opened text goes into the source editor with turns for the window.
constexpr std::size_t LANGER_TEXT = std::size_t{1} << 20;

QFrame* Leiste(const char* name, QWidget* eltern) {
  auto* f = new QFrame(eltern);
  f->setObjectName(QString::fromLatin1(name));
  return f;
}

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

  auto* Panel1 = Leiste("Panel1", mitte);
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(2, 2, 2, 2);
  FortSchritt_ = new QProgressBar(Panel1);
  FortSchritt_->setObjectName(QStringLiteral("FortSchritt"));
  FortSchritt_->setTextVisible(false);
  FortSchritt_->setFixedHeight(12);
  FortSchritt_->setRange(0, 100);
  FortSchritt_->setValue(0);
  p1->addWidget(FortSchritt_);
  spalte->addWidget(Panel1);

  PageDock_ = new QTabWidget(mitte);
  PageDock_->setObjectName(QStringLiteral("PageDock"));
  QFont reiter(QStringLiteral("Segoe UI"));
  reiter.setStyleHint(QFont::SansSerif);
  PageDock_->setFont(reiter);
  SeitenInhalt inhalt = SeitenAnlegen(*PageDock_);
  editoren_ = std::move(inhalt.editoren);
  optionen_ = inhalt.optionen;
  navigation_ = new Navigation(*PageDock_, editoren_, this);
  befundMarken_ = new BefundMarken(*editoren_.at(QStringLiteral("ZielMemo")));
  spalte->addWidget(PageDock_, 1);

  auto* Panel3 = Leiste("Panel3", mitte);
  Panel3->setFrameShape(QFrame::HLine);
  Panel3->setFrameShadow(QFrame::Sunken);
  spalte->addWidget(Panel3);

  auto* Panel2 = Leiste("Panel2", mitte);
  auto* p2 = new QHBoxLayout(Panel2);
  p2->setContentsMargins(6, 4, 6, 4);
  UebernehmeBtn_ = new QPushButton(QStringLiteral("Start"), Panel2);
  UebernehmeBtn_->setObjectName(QStringLiteral("UebernehmeBtn"));
  auto* BitBtn1 = new QPushButton(QStringLiteral("BitBtn1"), Panel2);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setVisible(false);
  HW_Panel_ = new QLabel(QStringLiteral("."), Panel2);
  HW_Panel_->setObjectName(QStringLiteral("HW_Panel"));
  HW_Panel_->setAlignment(Qt::AlignCenter);
  HW_Panel_->setMinimumWidth(130);
  HW_Panel_->setStyleSheet(QStringLiteral("QLabel { border: 2px solid red; padding: 2px 6px; }"));
  Label3_ = new QLabel(QStringLiteral("-|-"), Panel2);
  Label3_->setObjectName(QStringLiteral("Label3"));
  Label3_->setVisible(false);
  p2->addWidget(UebernehmeBtn_);
  p2->addWidget(BitBtn1);
  p2->addWidget(HW_Panel_);
  p2->addWidget(Label3_);
  p2->addStretch(1);
  spalte->addWidget(Panel2);
  setCentralWidget(mitte);

  connect(UebernehmeBtn_, &QPushButton::clicked, this, &TForm1::UebernehmeBtnClick);
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    if (!laufAktiv_) BitBtn1Click(*this, zustand_);
  });
  connect(PageDock_, &QTabWidget::currentChanged, this, &TForm1::PageDockChange);
  connect(inhalt.LoeVerweiseAusMakro, &QPushButton::clicked, this, &TForm1::LoeVerweiseAusMakroClick);
  connect(menues_.Oeffnen, &QAction::triggered, this, &TForm1::MenuItem4Click);
  connect(menues_.Beenden, &QAction::triggered, this, &TForm1::MenuItem3Click);
  void (TForm1::*const exportbefehle[])() = {&TForm1::aktuellHTML_MenuClick, &TForm1::allesHTML_MemuClick,
                                             &TForm1::aktuellRTF_MenuClick,  &TForm1::allesRTF_MenuClick,
                                             &TForm1::aktuellText_MenuClick, &TForm1::allesText_MenuClick};
  for (std::size_t i = 0; i < menues_.exporte.size(); ++i)
    connect(menues_.exporte[i], &QAction::triggered, this, exportbefehle[i]);
  // The "Suchen" title is itself the command: it has no visible entries to show.
  connect(menues_.Suchen, &QMenu::aboutToShow, this, [this] {
    MenuItem2Click();
    QTimer::singleShot(0, menues_.Suchen, &QMenu::hide);
  });
  qApp->installEventFilter(this);

  FensterEinpassen(*this);
  FormCreate(PRGPFAD, dokumente);
  frmFindRplc_ = SuchdialogAnlegen(*this);
}

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::FormCreate(const QString& PRGPFAD, const QString& dokumente) {
  const QString prg = PRGPFAD.isEmpty() ? ProgrammOrdner() : PRGPFAD;
  const QString dok =
      dokumente.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : dokumente;
  zustand_.PRGPFAD = prg.toStdString();
  zustand_.TMPPFAD = ExportOrdnerBestimmen(prg, dok).toStdString();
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

QString TForm1::TMPPFAD() const { return QString::fromStdString(zustand_.TMPPFAD); }

void TForm1::UebernehmeBtnClick() {
  if (laufAktiv_) return;
  QWidget* ZielPage = PageDock_->findChild<QWidget*>(QStringLiteral("ZielPage"));
  if (PageDock_->currentWidget() == ZielPage)
    PageDock_->setCurrentWidget(PageDock_->findChild<QWidget*>(QStringLiteral("QuellPage")));

  LaufSperre(true);
  navigation_->Leeren();
  letzteAnzeigeMs_ = 0;
  uhr_.start();
  const auto zwischendurch = [this] { Zwischendurch(); };
  const Optionen optionen = optionen_->Lesen();
  // The listing's indentation is made of the fill character and the separator: folding skips them.
  Memo(QStringLiteral("ZielMemo"))
      ->SetzeFaltVorspann(optionen.VorgFuellZZ_ED + (optionen.EinrueckenChk ? optionen.FeldtrennerED : std::string()));
  Ansichten ansichten;
  ZeilenListe quelle;
  try {
    // The views kept over runs go in as they stand in their editors.
    for (const AnsichtZeile& zeile : LaufAnsichten())
      if (zeile.bleibt) ansichten[zeile.ansicht].zeilen = Memo(NameVon(zeile.ansicht))->Zeilen();
    // The source is read-only from here on, so it may be read with turns for the window.
    quelle = Memo(QStringLiteral("QuellMemo"))->Zeilen(zwischendurch);
    // Room for the target listing (about one and a half lines per source line): growing a list of
    // a million lines in the middle of the run would copy it all at once.
    ansichten[Ansicht::ZielMemo].zeilen.Reservieren(2 * static_cast<std::size_t>(quelle.Count()),
                                                    2 * quelle.Daten().size());
    FortSchritt_->setRange(0, std::max(0, quelle.Count() - 1));
    FortSchritt_->setValue(0);
    if (!abbrechen_)
      lauf_(quelle, optionen, ansichten, zustand_,
            [this](std::int32_t zeile, std::int32_t max) { return FortschrittMelden(zeile, max); });
    FortSchritt_->setValue(0);
    Freigeben(quelle);

    AnsichtenZeigen(ansichten, zwischendurch);
    if (!abbrechen_) befundMarken_->Setzen(ansichten.pruefung);
  } catch (const std::exception& e) {
    // Out of memory on a giant printout: the window must not stay locked.
    FortSchritt_->setValue(0);
    abbrechen_ = true;
    ZeigeMeldung(this, QStringLiteral("Start"),
                 QStringLiteral("Die Auswertung wurde abgebrochen: %1").arg(QString::fromLocal8Bit(e.what())));
  }
  const bool abgebrochen = abbrechen_;
  if (!abgebrochen) {
    HW_Panel_->setText(QString::fromStdString(DruckartKennung(ansichten.druckart)));
    navigation_->HerkunftUebernehmen(ansichten);
  }
  LaufSperre(false);
  if (schliessenNachLauf_) {
    schliessenNachLauf_ = false;
    close();
    return;
  }
  if (abgebrochen) return;
  if (PageDock_->currentWidget() != ZielPage) PageDock_->setCurrentWidget(ZielPage);
  // The Start button was disabled during the run, which passed the focus on to the tab row; the
  // keys belong to the listing now shown.
  Memo(QStringLiteral("ZielMemo"))->setFocus(Qt::OtherFocusReason);
}

void TForm1::AnsichtenZeigen(Ansichten& ansichten, const std::function<void()>& zwischendurch) {
  // The editors' documents are built on worker threads (the largest view first), while the window
  // keeps its turns; each is shown as soon as it is ready, and its list goes as soon as it is built.
  constexpr std::size_t ANZAHL = ANZAHL_LAUF_ANSICHTEN;
  std::array<Editor*, ANZAHL> editoren{};
  std::array<void*, ANZAHL> dokumente{};
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < ANZAHL; ++i) {
    editoren[i] = Memo(NameVon(ANSICHTEN[i].ansicht));
    bytes += ansichten.inhalt[i].zeilen.Daten().size();
  }
  // Documents built but not shown (a cancelled or failed run) are given back.
  struct Verwerfen {
    std::array<Editor*, ANZAHL>& editoren;
    std::array<void*, ANZAHL>& dokumente;
    ~Verwerfen() {
      for (std::size_t i = 0; i < ANZAHL; ++i)
        if (dokumente[i]) editoren[i]->DokumentVerwerfen(dokumente[i]);
    }
  } const verwerfen{editoren, dokumente};
  ImHintergrundAusfuehren(
      abbrechen_ ? 0 : ANZAHL, bytes < KLEINE_ANSICHTEN ? 0 : ARBEITER,
      [&](std::size_t i, const std::function<void()>& nachStueck) {
        ZeilenListe& liste = ansichten.inhalt[i].zeilen;
        dokumente[i] = editoren[i]->DokumentMitZeilen(liste, nachStueck);
        if (dokumente[i]) liste.Freigeben();
      },
      [&](std::size_t i) {
        if (abbrechen_) return false;
        if (dokumente[i]) {
          editoren[i]->DokumentZeigen(std::exchange(dokumente[i], nullptr));
        } else {
          ZeilenListe& liste = ansichten.inhalt[i].zeilen;
          editoren[i]->SetzeZeilen(liste);
          Freigeben(liste);
        }
        return true;
      },
      zwischendurch);
}

bool TForm1::FortschrittMelden(int zeile, int) {
  if (abbrechen_) return false;
  if (uhr_.elapsed() - letzteAnzeigeMs_ < ANZEIGE_ABSTAND_MS) return true;
  FortSchritt_->setValue(zeile);
  Zwischendurch();
  return !abbrechen_;
}

void TForm1::Freigeben(ZeilenListe& liste) {
  // Two blocks per list: given back at once, without holding the window.
  liste.Freigeben();
}

void TForm1::Zwischendurch() {
  const qint64 jetzt = uhr_.elapsed();
  if (jetzt - letzteAnzeigeMs_ < ANZEIGE_ABSTAND_MS) return;
  letzteAnzeigeMs_ = jetzt;
  FortSchritt_->repaint();
  QCoreApplication::processEvents();
}

void TForm1::LaufSperre(bool aktiv) {
  laufAktiv_ = aktiv;
  if (aktiv) abbrechen_ = false;
  UebernehmeBtn_->setEnabled(!aktiv);
  menues_.Oeffnen->setEnabled(!aktiv);
  for (QAction* a : menues_.exporte) a->setEnabled(!aktiv);
  optionen_->SetzeGesperrt(aktiv);
  Memo(QStringLiteral("QuellMemo"))->SetzeNurLesen(aktiv);
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
  if (laufAktiv_) {
    // The run is on the stack below this event: stop it, and close once it has returned.
    abbrechen_ = true;
    schliessenNachLauf_ = true;
    ereignis->ignore();
    return;
  }
  QMainWindow::closeEvent(ereignis);
}

void TForm1::MenuItem4Click() {
  OeffnenDialog OeffnenDlg(this);
  OeffnenDlg.setObjectName(QStringLiteral("OeffnenDlg"));
  OeffnenDlg.setAcceptMode(QFileDialog::AcceptOpen);
  OeffnenDlg.setFileMode(QFileDialog::ExistingFile);
  OeffnenDlg.setNameFilters(
      {QStringLiteral("Text (*.txt)"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("alles (*)")});
  OeffnenDlg.selectNameFilter(QStringLiteral("Text (*.txt)"));
  OeffnenDlg.setDefaultSuffix(QStringLiteral("txt"));
  if (OeffnenDlg.exec() != QDialog::Accepted || OeffnenDlg.selectedFiles().isEmpty()) return;
  QuelleLaden(OeffnenDlg.selectedFiles().constFirst());
}

bool TForm1::QuelleLaden(const QString& pfad) {
  std::string fehler;
  // A PDF is read page by page; between pages the window repaints the progress and stays usable,
  // locked like during a run. A long text gets the same while it goes into the editor.
  bool gesperrt = false;
  const auto sperren = [&] {
    if (gesperrt) return;
    gesperrt = true;
    LaufSperre(true);
    letzteAnzeigeMs_ = 0;
    uhr_.start();
  };
  const auto seiteGelesen = [&](std::int32_t seite, std::int32_t seiten) {
    if (!gesperrt) {
      sperren();
      FortSchritt_->setRange(0, seiten);
    }
    return FortschrittMelden(seite, seiten);
  };
  bool gelesen = false;
  bool speicherFehlt = false;
  try {
    ZeilenListe zeilen;
    gelesen = EingabeDateiLesen(QFile::encodeName(pfad).toStdString(), zeilen, &fehler, seiteGelesen);
    if (gelesen && !(gesperrt && abbrechen_)) {
      // A long text fills the editor with turns of the event loop, as a PDF's pages had them.
      if (zeilen.Daten().size() > LANGER_TEXT) sperren();
      std::function<void()> zwischendurch;
      if (gesperrt) zwischendurch = [this] { Zwischendurch(); };
      Memo(QStringLiteral("QuellMemo"))->SetzeZeilen(zeilen, zwischendurch);
      navigation_->Leeren();  // the jumps led into the text just replaced
    }
  } catch (const std::bad_alloc&) {
    // A file too large for the memory: the window stays as it was and usable.
    speicherFehlt = true;
  }
  if (gesperrt) {
    FortSchritt_->setValue(0);
    LaufSperre(false);
    if (schliessenNachLauf_) {
      schliessenNachLauf_ = false;
      close();
      return false;
    }
  }
  if (speicherFehlt) {
    ZeigeMeldung(this, QStringLiteral("Datei öffnen"),
                 QString::fromStdString(SpeicherFehlt("Lesen von", pfad.toStdString())));
    return false;
  }
  if (!gelesen) {
    ZeigeMeldung(
        this, QStringLiteral("Datei öffnen"),
        QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden:\n%2").arg(pfad, QString::fromStdString(fehler)));
    return false;
  }
  return true;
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
