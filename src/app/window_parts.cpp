// The parts of the main window, top to bottom, how its commands are wired, and where it opens.
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "app/check_marks.h"
#include "app/editor.h"
#include "app/main_window.h"
#include "app/navigation.h"
#include "app/search_commands.h"
#include "app/status_line.h"
#include "app/view_pages.h"
#include "app/window_memory.h"
#include "app/window_placement.h"
#include "app/working_lists.h"
#include "search/find_replace_dialog.h"

namespace auswerten::app {

namespace {

QFrame* Leiste(const char* name, QWidget* eltern) {
  auto* f = new QFrame(eltern);
  f->setObjectName(QString::fromLatin1(name));
  return f;
}

}  // namespace

void TForm1::LageEinnehmen() {
  const std::optional<Fensterlage> gemerkt = LageLesen(QStringLiteral("Hauptfenster"));
  if (!gemerkt) {
    FensterEinpassen(*this);
    return;
  }
  // As on a first start, the window may be smaller than its contents like, down to what it had.
  setMinimumSize(minimumSizeHint().boundedTo(gemerkt->flaeche.size()));
  setGeometry(gemerkt->flaeche);
  if (gemerkt->maximiert) setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::LagenMerken() const {
  LageSchreiben(QStringLiteral("Hauptfenster"), LageVon(*this));
  if (frmFindRplc_ == nullptr) return;
  if (const std::optional<QRect> lage = frmFindRplc_->Lage()) SuchdialogLageSchreiben(*lage);
}

void TForm1::FortschrittAnlegen(QLayout& spalte) {
  auto* Panel1 = Leiste("Panel1", spalte.parentWidget());
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(2, 2, 2, 2);
  FortSchritt_ = new QProgressBar(Panel1);
  FortSchritt_->setObjectName(QStringLiteral("FortSchritt"));
  FortSchritt_->setTextVisible(false);
  FortSchritt_->setFixedHeight(12);
  FortSchritt_->setRange(0, 100);
  FortSchritt_->setValue(0);
  p1->addWidget(FortSchritt_);
  spalte.addWidget(Panel1);
}

void TForm1::SeitenAnlegen(QLayout& spalte) {
  PageDock_ = new QTabWidget(spalte.parentWidget());
  PageDock_->setObjectName(QStringLiteral("PageDock"));
  QFont reiter(QStringLiteral("Segoe UI"));
  reiter.setStyleHint(QFont::SansSerif);
  PageDock_->setFont(reiter);
  // The hidden pages at the end of the row keep the tab bar's scroll arrows greyed, so a row that
  // scrolls leaves pages out of reach: a narrow window shortens the captions instead, and the
  // window cannot become narrower than all tabs with shortened captions.
  PageDock_->setUsesScrollButtons(false);
  PageDock_->setElideMode(Qt::ElideRight);
  SeitenInhalt inhalt = app::SeitenAnlegen(*PageDock_);
  editoren_ = std::move(inhalt.editoren);
  optionen_ = inhalt.optionen;
  vergleichsFarben_ = std::move(inhalt.vergleichsFarben);
  // A shortened caption shows in full under the mouse.
  for (int i = 0; i < PageDock_->count(); ++i) PageDock_->setTabToolTip(i, PageDock_->tabText(i));
  LoeVerweiseAusMakro_ = inhalt.LoeVerweiseAusMakro;
  navigation_ = new Navigation(*PageDock_, editoren_, this);
  befundMarken_ = new BefundMarken(*editoren_.at(QStringLiteral("ZielMemo")));
  static_cast<QVBoxLayout&>(spalte).addWidget(PageDock_, 1);
}

void TForm1::StartleisteAnlegen(QLayout& spalte) {
  auto* Panel3 = Leiste("Panel3", spalte.parentWidget());
  Panel3->setFrameShape(QFrame::HLine);
  Panel3->setFrameShadow(QFrame::Sunken);
  spalte.addWidget(Panel3);

  auto* Panel2 = Leiste("Panel2", spalte.parentWidget());
  auto* p2 = new QHBoxLayout(Panel2);
  p2->setContentsMargins(6, 4, 6, 4);
  UebernehmeBtn_ = new QPushButton(QStringLiteral("Start"), Panel2);
  UebernehmeBtn_->setObjectName(QStringLiteral("UebernehmeBtn"));
  BitBtn1_ = new QPushButton(QStringLiteral("BitBtn1"), Panel2);
  BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1_->setVisible(false);
  HW_Panel_ = new QLabel(QString::fromStdString(ergebnis_.Kennung()), Panel2);
  HW_Panel_->setObjectName(QStringLiteral("HW_Panel"));
  HW_Panel_->setAlignment(Qt::AlignCenter);
  HW_Panel_->setMinimumWidth(130);
  HW_Panel_->setStyleSheet(QStringLiteral("QLabel { border: 2px solid red; padding: 2px 6px; }"));
  Label3_ = new QLabel(QStringLiteral("-|-"), Panel2);
  Label3_->setObjectName(QStringLiteral("Label3"));
  Label3_->setVisible(false);
  p2->addWidget(UebernehmeBtn_);
  p2->addWidget(BitBtn1_);
  p2->addWidget(HW_Panel_);
  p2->addWidget(Label3_);
  status_ = new StatusZeile(Panel2);
  p2->addSpacing(8);
  p2->addWidget(status_, 1);
  spalte.addWidget(Panel2);
}

void TForm1::BefehleVerbinden() {
  connect(UebernehmeBtn_, &QPushButton::clicked, this, &TForm1::UebernehmeBtnClick);
  connect(BitBtn1_, &QPushButton::clicked, this, [this] {
    if (!laufAktiv_) BitBtn1Click(*this, zustand_);
  });
  connect(PageDock_, &QTabWidget::currentChanged, this, &TForm1::PageDockChange);
  connect(navigation_, &Navigation::Hinweis, status_, &StatusZeile::Zeigen);
  connect(LoeVerweiseAusMakro_, &QPushButton::clicked, this, &TForm1::LoeVerweiseAusMakroClick);
  connect(menues_.Oeffnen, &QAction::triggered, this, &TForm1::MenuItem4Click);
  connect(menues_.VergleichenMit, &QAction::triggered, this, &TForm1::VergleichenMitClick);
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
  // Ctrl+F from wherever the focus is in the window.
  qApp->installEventFilter(this);
}

}  // namespace auswerten::app
