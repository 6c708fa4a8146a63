/*
 * Builds a modeless search window and turns its controls into one call of the search operation on
 * the bound editor. The buttons and F3 all end in DoFindRplc, which tells them apart by the Sender
 * pointer, collects the options afresh, runs the search and then either fills the status bar,
 * extends the history and uncovers the match, or reports that nothing was found. SetSrchCmp has to
 * bind an editor first, otherwise a search does nothing. Closing merely hides the window; the hide
 * and show events carry its position from one opening to the next.
 */
#include "search/find_replace_dialog.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "search/case_folding.h"
#include "search/match_view.h"
#include "search/scintilla_search_target.h"

namespace auswerten::search {

namespace {

// Client size as designed (781 x 406 at 120 dots per inch), in device-independent pixels.
constexpr int BREITE = 625;
constexpr int HOEHE = 325;
constexpr int STATUSFELD_BREITE = 150;

// The up arrow is the down arrow mirrored at y = 8: each y becomes 16 - y, so the tip at (8, 15)
// moves to (8, 1).
QPixmap Pfeilbild(bool nachOben) {
  QPixmap bild(16, 16);
  bild.fill(Qt::transparent);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setPen(Qt::NoPen);
  maler.setBrush(QColor(0, 0, 128));
  QPolygon pfeil;
  if (nachOben) {
    pfeil << QPoint(8, 1) << QPoint(15, 8) << QPoint(11, 8) << QPoint(11, 15) << QPoint(5, 15) << QPoint(5, 8)
          << QPoint(1, 8);
  } else {
    pfeil << QPoint(8, 15) << QPoint(15, 8) << QPoint(11, 8) << QPoint(11, 1) << QPoint(5, 1) << QPoint(5, 8)
          << QPoint(1, 8);
  }
  maler.drawPolygon(pfeil);
  return bild;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setObjectName(QString::fromLatin1(name));
  knopf->setMinimumWidth(95);
  // Focus does not make a button the one Enter presses: that stays "suchen", the default.
  knopf->setAutoDefault(false);
  return knopf;
}

}  // namespace

TfrmFindRplc::TfrmFindRplc(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmFindRplc"));
  setWindowTitle(QStringLiteral("Suchen"));
  setModal(false);
  // The controls come first: minimumSizeHint() below needs the finished layout, and FormCreate()
  // sets an icon on sbtnDir taken from imglst.
  SteuerelementeAnlegen();
  // The designed size to start with; the user may make it smaller, down to what the controls need.
  resize(QSize(BREITE, HOEHE).expandedTo(minimumSizeHint()));
  // exec() blocks until the user has dismissed the box; the temporary unique_ptr keeps it alive
  // until then and destroys it afterwards.
  meldungsausgabe = [this](const QString& text) { Meldungsfenster(this, text)->exec(); };
  FormCreate();
}

TfrmFindRplc::~TfrmFindRplc() = default;

void TfrmFindRplc::SteuerelementeAnlegen() {
  // The order is fixed by Srch_Dir, which serves directly as the index: 0 is forward with the
  // arrow down, 1 is backward with the arrow up.
  imglst = {Pfeilbild(false), Pfeilbild(true)};

  // Rows as designed; the search and replace fields take what width the user gives the dialog.
  Label1 = new QLabel(QStringLiteral("Suchtext"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Find_Liste = new QComboBox(this);
  Find_Liste->setObjectName(QStringLiteral("Find_Liste"));
  Find_Liste->setEditable(true);
  // The history grows only through successful searches, never by pressing Enter.
  Find_Liste->setInsertPolicy(QComboBox::NoInsert);
  // No completion: it matches without regard to case and, on leaving the field, would put the
  // history entry in place of what was typed. The drop-down still offers the history.
  Find_Liste->setCompleter(nullptr);
  Find_Liste->setMinimumContentsLength(8);
  // Together with the minimum length above, this keeps the field's size hint independent of the
  // history, so a long search text does not widen the dialog.
  Find_Liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Label1->setBuddy(Find_Liste);
  btnFindFst = Knopf(this, "btnFindFst", QStringLiteral("suchen"));
  btnFindFst->setDefault(true);  // Enter in the search field searches
  btnFindNxt = Knopf(this, "btnFindNxt", QStringLiteral("weiter"));

  xbxRplc = new QCheckBox(QStringLiteral("E&rsetzen mit"), this);
  xbxRplc->setObjectName(QStringLiteral("xbxRplc"));
  edtRplc = new QLineEdit(this);
  edtRplc->setObjectName(QStringLiteral("edtRplc"));
  // Designed disabled; the two replace buttons are not, until the check box is first changed.
  edtRplc->setEnabled(false);
  btnRplcAll = Knopf(this, "btnRplcAll", QStringLiteral("alles ersetzten"));
  btnRplcFst = Knopf(this, "btnRplcFst", QStringLiteral("suchen"));
  btnRplcNxt = Knopf(this, "btnRplcNxt", QStringLiteral("ersetzten"));
  btnRplcNxt->setVisible(false);

  GroupBox1 = new QGroupBox(QStringLiteral(" Einstellungen "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  nurImBereichChk = new QCheckBox(QStringLiteral("&Ausgewählter Text"), GroupBox1);
  nurImBereichChk->setObjectName(QStringLiteral("nurImBereichChk"));
  GrossKleinschriftBeachtenChk = new QCheckBox(QStringLiteral("&Klein-/Großschreibung beachten"), GroupBox1);
  GrossKleinschriftBeachtenChk->setObjectName(QStringLiteral("GrossKleinschriftBeachtenChk"));
  nurGanzeWoerterBeachten = new QCheckBox(QStringLiteral("nur ganze &Wörter"), GroupBox1);
  nurGanzeWoerterBeachten->setObjectName(QStringLiteral("nurGanzeWoerterBeachten"));
  auto* einstellungen = new QVBoxLayout(GroupBox1);
  einstellungen->addWidget(nurImBereichChk);
  einstellungen->addWidget(GrossKleinschriftBeachtenChk);
  einstellungen->addWidget(nurGanzeWoerterBeachten);

  GroupBox2 = new QGroupBox(QStringLiteral(" Richtung "), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  VorwaertsSuchen = new QRadioButton(QStringLiteral("&Vorwärts suchen"), GroupBox2);
  VorwaertsSuchen->setObjectName(QStringLiteral("VorwaertsSuchen"));
  RadioButton2 = new QRadioButton(QStringLiteral("&Rückwärts suchen"), GroupBox2);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  VorwaertsSuchen->setChecked(true);
  sbtnDir = new QToolButton(GroupBox2);
  sbtnDir->setObjectName(QStringLiteral("sbtnDir"));
  sbtnDir->setCheckable(true);
  sbtnDir->setIconSize(QSize(16, 16));
  sbtnDir->setFixedSize(24, 24);
  auto* richtung = new QGridLayout(GroupBox2);
  richtung->addWidget(VorwaertsSuchen, 0, 0);
  richtung->addWidget(RadioButton2, 1, 0);
  richtung->addWidget(sbtnDir, 0, 1, 2, 1, Qt::AlignVCenter);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  btnRplcFst1 = Knopf(Panel1, "btnRplcFst1", QStringLiteral("&beenden"));
  auto* unten = new QHBoxLayout(Panel1);
  unten->setContentsMargins(8, 6, 12, 6);
  unten->addStretch(1);
  unten->addWidget(btnRplcFst1);

  sbar = new QStatusBar(this);
  sbar->setObjectName(QStringLiteral("sbar"));
  // The grip shows that the dialog may be made smaller (or larger).
  sbar->setSizeGripEnabled(true);
  for (std::size_t i = 0; i < sbarFelder.size(); ++i) {
    auto* feld = new QLabel(sbar);
    feld->setObjectName(QStringLiteral("sbarFeld%1").arg(i));
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A fixed width keeps the fields from shifting when the numbers in them grow.
    feld->setFixedWidth(STATUSFELD_BREITE);
    sbar->addWidget(feld);
    sbarFelder[i] = feld;
  }

  auto* felder = new QGridLayout;
  felder->setHorizontalSpacing(8);
  felder->addWidget(Label1, 0, 0);
  felder->addWidget(Find_Liste, 0, 1);
  felder->addWidget(btnFindFst, 0, 2);
  felder->addWidget(btnFindNxt, 0, 3);
  felder->addWidget(xbxRplc, 1, 0);
  felder->addWidget(edtRplc, 1, 1);
  felder->addWidget(btnRplcAll, 1, 2, 1, 2);
  felder->setColumnStretch(1, 1);
  auto* gruppen = new QHBoxLayout;
  gruppen->addWidget(GroupBox1, 3);
  gruppen->addWidget(GroupBox2, 2);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(btnRplcFst);
  rechts->addWidget(btnRplcNxt);
  rechts->addStretch(1);
  gruppen->addLayout(rechts);
  auto* oben = new QVBoxLayout;
  oben->setContentsMargins(12, 11, 8, 8);
  oben->addLayout(felder);
  oben->addSpacing(8);
  oben->addLayout(gruppen);
  oben->addStretch(1);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addLayout(oben, 1);
  spalte->addWidget(Panel1);
  spalte->addWidget(sbar);

  // Each lambda hands its own button on as Sender, because DoFindRplc chooses the options by
  // comparing that pointer. The connections use clicked rather than toggled, so a setChecked()
  // from code does not run these handlers.
  connect(btnFindFst, &QPushButton::clicked, this, [this] { btnFindFstClick(btnFindFst); });
  connect(btnFindNxt, &QPushButton::clicked, this, [this] { btnFindFstClick(btnFindNxt); });
  connect(btnRplcFst, &QPushButton::clicked, this, [this] { btnRplcFstClick(btnRplcFst); });
  connect(btnRplcAll, &QPushButton::clicked, this, [this] { btnRplcFstClick(btnRplcAll); });
  connect(btnRplcNxt, &QPushButton::clicked, this, [this] { btnRplcFstClick(btnRplcNxt); });
  connect(btnRplcFst1, &QPushButton::clicked, this, [this] { btnRplcFst1Click(); });
  connect(xbxRplc, &QCheckBox::clicked, this, [this] { xbxRplcClick(); });
  connect(Find_Liste, &QComboBox::editTextChanged, this, [this] { Find_ListeChange(); });
  connect(VorwaertsSuchen, &QRadioButton::clicked, this, [this] { RichtungKlick(); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { RichtungKlick(); });
  connect(sbtnDir, &QToolButton::clicked, this, [this] { RichtungKlick(); });

  // Key preview: the dialog sees every key before the control with the focus.
  installEventFilter(this);
  // This must stay behind the creation of the controls: findChildren() searches recursively, but
  // finds just the widgets that exist at this moment. A control added later needs the filter
  // installed separately, or F3 and Esc bypass the dialog while it has the focus.
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
}

void TfrmFindRplc::FormCreate() { LoadDefaults(); }

void TfrmFindRplc::LoadDefaults() {
  Srch_Dir = 0;
  sbtnDir->setIcon(QIcon(imglst[0]));
}

// A null editor is allowed: the caption then holds an empty name and DoFindRplc returns without
// searching.
void TfrmFindRplc::SetSrchCmp(QsciScintilla* aSrch_Cmp, std::int32_t aSQL_Instance_ID) {
  Srch_Cmp = aSrch_Cmp;
  SQL_Instance_ID = aSQL_Instance_ID;
  setWindowTitle(QStringLiteral(" Suchen in: ---[") + (aSrch_Cmp ? aSrch_Cmp->objectName() : QString()) +
                 QStringLiteral("]---"));
}

// Runs the search in three steps: reset the state of the last run, derive the options from Sender
// and the check boxes, then search and report. An empty search text or an editor that is unbound
// or already destroyed ends it silently, with the status fields unchanged.
void TfrmFindRplc::DoFindRplc(QObject* Sender) {
  const QString text = Find_Liste->currentText();
  if (text.isEmpty() || Srch_Cmp == nullptr) return;
  Srch_For = text;
  Rplc_Wth.clear();
  // The options are cleared on every run because the lines below only ever switch them on; without
  // this, a single replacement would leave Ersetzen set for the next plain search.
  Srch_Ops = {};

  ScintillaSuchZiel ziel(*Srch_Cmp);
  // Taken before the search can move the cursor: the point is both where the operation starts and
  // what the "Start" field shows afterwards.
  Start_Pnt = CursorPunkt(ziel);

  if (Srch_Dir == 1) Srch_Ops.Rueckwaerts = true;
  // "weiter" and F3 match none of these comparisons and so add no option of their own. "alles
  // ersetzten" sets AllesErsetzen, but not Ersetzen.
  if (Sender == btnFindFst) Srch_Ops.GanzerBereich = true;
  if (Sender == btnRplcFst || Sender == btnRplcNxt) Srch_Ops.Ersetzen = true;
  if (Sender == btnRplcAll) {
    Srch_Ops.GanzerBereich = true;
    Srch_Ops.AllesErsetzen = true;
  }
  if (nurImBereichChk->isChecked()) Srch_Ops.NurAuswahl = true;
  if (nurGanzeWoerterBeachten->isChecked()) Srch_Ops.NurGanzeWoerter = true;
  if (GrossKleinschriftBeachtenChk->isChecked()) Srch_Ops.GrossKleinBeachten = true;
  // With nothing selected, the whole-range option is set whoever the Sender is. If the selection
  // runs from 40 to 40, F3 gets GanzerBereich; if it runs from 40 to 46, it does not.
  if (ziel.AuswahlAnfang() == ziel.AuswahlEnde()) Srch_Ops.GanzerBereich = true;
  if (xbxRplc->isChecked()) Rplc_Wth = edtRplc->text();

  // toStdString() yields UTF-8, so the operation works on bytes, not on QString's UTF-16 units.
  Fnd_Cnt = SuchenUndErsetzen(ziel, Srch_For.toStdString(), Rplc_Wth.toStdString(), Srch_Ops, Start_Pnt);

  if (Fnd_Cnt > 0) {
    const TextPunkt cursor = CursorPunkt(ziel);
    sbarFelder[0]->setText(QStringLiteral(" Start: %1/%2").arg(Start_Pnt.spalte).arg(Start_Pnt.zeile));
    sbarFelder[1]->setText(QStringLiteral(" Cursor: %1/%2").arg(cursor.spalte).arg(cursor.zeile));
    sbarFelder[2]->setText(QStringLiteral(" gefunden: %1").arg(Fnd_Cnt));
    HistorieErgaenzen(Srch_For);
    // Comes last, as it works on the selection the search left behind and may scroll the editor or
    // move this dialog.
    TrefferFreilegen(*Srch_Cmp, *this);
  } else if (meldungsausgabe) {
    meldungsausgabe(QStringLiteral("Wert ---[") + Srch_For + QStringLiteral("]--- nicht gefunden."));
  }
}

// Entries are compared without regard to case and the first spelling stays: with "Select" in the
// list, "SELECT" is not added and the typed text is left untouched. The scan covers the whole
// history for each successful search.
void TfrmFindRplc::HistorieErgaenzen(const QString& text) {
  const std::string gesucht = text.toStdString();
  for (int i = 0; i < Find_Liste->count(); ++i) {
    if (GleichOhneGrossKlein(Find_Liste->itemText(i).toStdString(), gesucht)) return;
  }
  // Adding the first entry makes it current, which must not count as the user changing the text.
  const QSignalBlocker sperre(Find_Liste);
  // setEditText() moves the text cursor to the end, so its position is saved here and restored
  // below, and the user can go on typing at the same place.
  const int cursor = Find_Liste->lineEdit()->cursorPosition();
  Find_Liste->addItem(text);
  Find_Liste->setEditText(text);
  Find_Liste->lineEdit()->setCursorPosition(cursor);
}

void TfrmFindRplc::MeldungsausgabeSetzen(Meldungsausgabe ausgabe) { meldungsausgabe = std::move(ausgabe); }

// The caller owns the box although it also has a Qt parent. Destroying it takes it off the
// parent's child list, so it is freed once, provided that happens before the parent goes.
std::unique_ptr<QMessageBox> TfrmFindRplc::Meldungsfenster(QWidget* eltern, const QString& text) {
  auto fenster = std::make_unique<QMessageBox>(eltern);
  fenster->setWindowTitle(QApplication::applicationDisplayName());
  // The search text is the user's: never read it as markup.
  fenster->setTextFormat(Qt::PlainText);
  fenster->setText(text);
  fenster->setStandardButtons(QMessageBox::Ok);
  return fenster;
}

// A feld outside 0 to 2 makes at() throw; a negative one becomes a huge index through the cast and
// throws as well.
QString TfrmFindRplc::Statusfeld(int feld) const { return sbarFelder.at(static_cast<std::size_t>(feld))->text(); }

void TfrmFindRplc::btnFindFstClick(QObject* Sender) { DoFindRplc(Sender); }

void TfrmFindRplc::btnRplcFstClick(QObject* Sender) { DoFindRplc(Sender); }

void TfrmFindRplc::btnRplcFst1Click() { close(); }

void TfrmFindRplc::xbxRplcClick() {
  const bool ersetzen = xbxRplc->isChecked();
  edtRplc->setEnabled(ersetzen);
  btnRplcFst->setEnabled(ersetzen);
  btnRplcAll->setEnabled(ersetzen);
}

void TfrmFindRplc::Find_ListeChange() {
  xbxRplc->setChecked(false);
  // setChecked() does not emit clicked, so the handler is called by hand; otherwise the replace
  // controls would stay enabled without the tick.
  xbxRplcClick();
}

void TfrmFindRplc::RichtungKlick() {
  // The two radio buttons share a parent and so exclude each other, which makes it enough to ask
  // one of them.
  Srch_Dir = VorwaertsSuchen->isChecked() ? 0 : 1;
  sbtnDir->setIcon(QIcon(imglst[static_cast<std::size_t>(Srch_Dir)]));
}

bool TfrmFindRplc::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  // The keypad flag is masked out, so it does not matter whether the platform reports it. With
  // Shift, Ctrl or Alt held, F3 is not taken and goes on to the control.
  if (Key != Qt::Key_F3 || (Shift & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  DoFindRplc(this);
  return true;
}

bool TfrmFindRplc::FormKeyUp(int Key) {
  if (Key != Qt::Key_Escape) return false;
  close();
  return true;
}

// Returning true swallows the key, returning false passes it on to the control. Esc needs both
// halves: the press sets escGedrueckt, the release clears it and closes the dialog. If the press
// went to the open drop-down list, whose window is not this one, the flag stays false, and the
// release arriving here is swallowed while the dialog stays open.
bool TfrmFindRplc::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Keys of a window of its own (the open drop-down list) are that window's.
  const auto* widget = qobject_cast<QWidget*>(objekt);
  const bool eigenesFenster = widget != nullptr && widget->window() == this;
  switch (ereignis->type()) {
    case QEvent::KeyPress: {
      if (!eigenesFenster) break;
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      // Esc closes on release; its press must not close the dialog early.
      if (taste->key() == Qt::Key_Escape) {
        escGedrueckt = true;
        return true;
      }
      return FormKeyDown(taste->key(), taste->modifiers());
    }
    case QEvent::KeyRelease: {
      if (!eigenesFenster) break;
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      // A held key can send releases in between; leaving before the flag is touched keeps it for
      // the real release.
      if (taste->isAutoRepeat()) return false;
      // The release of an Esc whose press closed the drop-down list is not the dialog's.
      if (taste->key() == Qt::Key_Escape && !std::exchange(escGedrueckt, false)) return true;
      return FormKeyUp(taste->key());
    }
    default:
      break;
  }
  return QDialog::eventFilter(objekt, ereignis);
}

void TfrmFindRplc::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // The window system shows the window again (restored, mapped anew by a window manager): that is
  // no opening, and must not take the focus from the main window the user is working in.
  if (ereignis->spontaneous()) return;
  // If the dialog was hidden between press and release of Esc, the flag would still be set and let
  // a stray release close the new opening.
  escGedrueckt = false;
  // The remembered area has to lie completely on the screen holding its centre. On a screen 1920
  // wide, a dialog 625 wide at x = 1500 would reach to 2124, so it is centred instead, as it is
  // when that screen is gone.
  const QScreen* schirm = lage ? QGuiApplication::screenAt(lage->center()) : nullptr;
  if (schirm != nullptr && schirm->geometry().contains(*lage)) {
    setGeometry(*lage);
  } else if (QWidget* eltern = parentWidget()) {
    // Frame sizes are used so that the title bar counts. A main window of 1000 x 800 at (100, 100)
    // has its centre at (599, 499); a dialog frame of 640 x 360 then goes to (279, 319).
    const QRect rahmen = eltern->window()->frameGeometry();
    move(rahmen.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
  }
  // Activating the window is the business of whoever opens it.
  Find_Liste->setFocus(Qt::OtherFocusReason);
}

void TfrmFindRplc::hideEvent(QHideEvent* ereignis) {
  QDialog::hideEvent(ereignis);
  // A hide by the window system, such as minimising, is no closing and leaves the stored area
  // alone. geometry() excludes the frame, matching setGeometry() in showEvent; storing the frame's
  // area would shift the dialog at each opening.
  if (!ereignis->spontaneous()) lage = geometry();
}

// While the dialog is hidden this is the area stored at the last hide, or the one given through
// LageVorgeben.
std::optional<QRect> TfrmFindRplc::Lage() const { return isVisible() ? std::optional<QRect>(geometry()) : lage; }

// "beenden", Esc and the title bar's close button all arrive here, and hide() in turn triggers
// hideEvent, which stores the position.
void TfrmFindRplc::closeEvent(QCloseEvent* ereignis) {
  // Hidden, never destroyed: the one dialog lives as long as the program.
  hide();
  ereignis->accept();
}

}  // namespace auswerten::search
