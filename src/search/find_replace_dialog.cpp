#include "search/find_replace_dialog.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>

#include <utility>

#include "search/case_folding.h"
#include "search/scintilla_search_target.h"

namespace auswerten::search {

namespace {

// Client size as designed (781 x 406 at 120 dots per inch), in device-independent pixels.
constexpr int BREITE = 625;
constexpr int HOEHE = 325;
constexpr int STATUSFELD_BREITE = 150;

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

template <typename T>
T* Anlegen(QWidget* eltern, const char* name, const QString& text, QRect lage) {
  auto* widget = new T(text, eltern);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(lage);
  return widget;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, QRect lage) {
  auto* knopf = Anlegen<QPushButton>(eltern, name, text, lage);
  // No button reacts to Enter: the dialog has no default button.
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
  setFixedSize(BREITE, HOEHE);
  setSizeGripEnabled(false);
  ControlsAnlegen();
  meldung_ = [this](const QString& text) { Meldungsfenster(this, text)->exec(); };
  FormCreate();
}

TfrmFindRplc::~TfrmFindRplc() = default;

void TfrmFindRplc::ControlsAnlegen() {
  imglst = {Pfeilbild(false), Pfeilbild(true)};

  Label1 = Anlegen<QLabel>(this, "Label1", QStringLiteral("Suchtext"), {12, 16, 90, 17});
  Find_Liste = new QComboBox(this);
  Find_Liste->setObjectName(QStringLiteral("Find_Liste"));
  Find_Liste->setEditable(true);
  // The history grows only through successful searches, never by pressing Enter.
  Find_Liste->setInsertPolicy(QComboBox::NoInsert);
  // No completion: it matches without regard to case and, on leaving the field, would put the
  // history entry in place of what was typed. The drop-down still offers the history.
  Find_Liste->setCompleter(nullptr);
  Find_Liste->setGeometry(118, 12, 292, 25);
  Label1->setBuddy(Find_Liste);
  btnFindFst = Knopf(this, "btnFindFst", QStringLiteral("suchen"), {420, 11, 95, 27});
  btnFindNxt = Knopf(this, "btnFindNxt", QStringLiteral("weiter"), {522, 11, 95, 27});

  xbxRplc = Anlegen<QCheckBox>(this, "xbxRplc", QStringLiteral("E&rsetzen mit"), {12, 50, 104, 21});
  edtRplc = new QLineEdit(this);
  edtRplc->setObjectName(QStringLiteral("edtRplc"));
  edtRplc->setGeometry(118, 48, 292, 25);
  // Designed disabled; the two replace buttons are not, until the check box is first changed.
  edtRplc->setEnabled(false);
  btnRplcAll = Knopf(this, "btnRplcAll", QStringLiteral("alles ersetzten"), {420, 47, 197, 27});
  btnRplcFst = Knopf(this, "btnRplcFst", QStringLiteral("suchen"), {522, 100, 95, 27});
  btnRplcNxt = Knopf(this, "btnRplcNxt", QStringLiteral("ersetzten"), {522, 148, 95, 27});
  btnRplcNxt->setVisible(false);

  GroupBox1 = Anlegen<QGroupBox>(this, "GroupBox1", QStringLiteral(" Einstellungen "), {12, 92, 285, 132});
  nurImBereichChk =
      Anlegen<QCheckBox>(GroupBox1, "nurImBereichChk", QStringLiteral("&Ausgewählter Text"), {12, 30, 265, 21});
  GrossKleinschriftBeachtenChk = Anlegen<QCheckBox>(
      GroupBox1, "GrossKleinschriftBeachtenChk", QStringLiteral("&Klein-/Großschreibung beachten"), {12, 64, 265, 21});
  nurGanzeWoerterBeachten =
      Anlegen<QCheckBox>(GroupBox1, "nurGanzeWoerterBeachten", QStringLiteral("nur ganze &Wörter"), {12, 98, 265, 21});

  GroupBox2 = Anlegen<QGroupBox>(this, "GroupBox2", QStringLiteral(" Richtung "), {305, 92, 205, 132});
  VorwaertsSuchen =
      Anlegen<QRadioButton>(GroupBox2, "VorwaertsSuchen", QStringLiteral("&Vorwärts suchen"), {12, 30, 150, 21});
  RadioButton2 =
      Anlegen<QRadioButton>(GroupBox2, "RadioButton2", QStringLiteral("&Rückwärts suchen"), {12, 64, 150, 21});
  VorwaertsSuchen->setChecked(true);
  sbtnDir = new QToolButton(GroupBox2);
  sbtnDir->setObjectName(QStringLiteral("sbtnDir"));
  sbtnDir->setCheckable(true);
  sbtnDir->setIconSize(QSize(16, 16));
  sbtnDir->setGeometry(170, 46, 24, 24);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(0, HOEHE - 23 - 42, BREITE, 42);
  btnRplcFst1 = Knopf(Panel1, "btnRplcFst1", QStringLiteral("&beenden"), {BREITE - 108, 7, 95, 28});

  sbar = new QStatusBar(this);
  sbar->setObjectName(QStringLiteral("sbar"));
  sbar->setSizeGripEnabled(false);
  sbar->setGeometry(0, HOEHE - 23, BREITE, 23);
  for (std::size_t i = 0; i < sbarFelder.size(); ++i) {
    auto* feld = new QLabel(sbar);
    feld->setObjectName(QStringLiteral("sbarFeld%1").arg(i));
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    feld->setFixedWidth(STATUSFELD_BREITE);
    sbar->addWidget(feld);
    sbarFelder[i] = feld;
  }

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
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
}

void TfrmFindRplc::FormCreate() { LoadDefaults(); }

void TfrmFindRplc::LoadDefaults() {
  Srch_Dir = 0;
  sbtnDir->setIcon(QIcon(imglst[0]));
}

void TfrmFindRplc::SetSrchCmp(QsciScintilla* aSrch_Cmp, std::int32_t aSQL_Instance_ID) {
  Srch_Cmp = aSrch_Cmp;
  SQL_Instance_ID = aSQL_Instance_ID;
  setWindowTitle(QStringLiteral(" Suchen in: ---[") + (aSrch_Cmp ? aSrch_Cmp->objectName() : QString()) +
                 QStringLiteral("]---"));
}

void TfrmFindRplc::DoFindRplc(QObject* Sender) {
  const QString text = Find_Liste->currentText();
  if (text.isEmpty() || Srch_Cmp == nullptr) return;
  Srch_For = text;
  Rplc_Wth.clear();
  Srch_Ops = {};

  ScintillaSuchZiel ziel(*Srch_Cmp);
  Start_Pnt = CursorPunkt(ziel);

  if (Srch_Dir == 1) Srch_Ops.Rueckwaerts = true;
  if (Sender == btnFindFst) Srch_Ops.GanzerBereich = true;
  if (Sender == btnRplcFst || Sender == btnRplcNxt) Srch_Ops.Ersetzen = true;
  if (Sender == btnRplcAll) {
    Srch_Ops.GanzerBereich = true;
    Srch_Ops.AllesErsetzen = true;
  }
  if (nurImBereichChk->isChecked()) Srch_Ops.NurAuswahl = true;
  if (nurGanzeWoerterBeachten->isChecked()) Srch_Ops.NurGanzeWoerter = true;
  if (GrossKleinschriftBeachtenChk->isChecked()) Srch_Ops.GrossKleinBeachten = true;
  if (ziel.AuswahlAnfang() == ziel.AuswahlEnde()) Srch_Ops.GanzerBereich = true;
  if (xbxRplc->isChecked()) Rplc_Wth = edtRplc->text();

  Fnd_Cnt = SuchenUndErsetzen(ziel, Srch_For.toStdString(), Rplc_Wth.toStdString(), Srch_Ops, Start_Pnt);

  if (Fnd_Cnt > 0) {
    const TextPunkt cursor = CursorPunkt(ziel);
    sbarFelder[0]->setText(QStringLiteral(" Start: %1/%2").arg(Start_Pnt.spalte).arg(Start_Pnt.zeile));
    sbarFelder[1]->setText(QStringLiteral(" Cursor: %1/%2").arg(cursor.spalte).arg(cursor.zeile));
    sbarFelder[2]->setText(QStringLiteral(" gefunden: %1").arg(Fnd_Cnt));
    HistorieErgaenzen(Srch_For);
  } else if (meldung_) {
    meldung_(QStringLiteral("Wert ---[") + Srch_For + QStringLiteral("]--- nicht gefunden."));
  }
}

void TfrmFindRplc::HistorieErgaenzen(const QString& text) {
  const std::string gesucht = text.toStdString();
  for (int i = 0; i < Find_Liste->count(); ++i) {
    if (GleichOhneGrossKlein(Find_Liste->itemText(i).toStdString(), gesucht)) return;
  }
  // Adding the first entry makes it current, which must not count as the user changing the text.
  const QSignalBlocker sperre(Find_Liste);
  const int cursor = Find_Liste->lineEdit()->cursorPosition();
  Find_Liste->addItem(text);
  Find_Liste->setEditText(text);
  Find_Liste->lineEdit()->setCursorPosition(cursor);
}

void TfrmFindRplc::MeldungsausgabeSetzen(Meldungsausgabe ausgabe) { meldung_ = std::move(ausgabe); }

std::unique_ptr<QMessageBox> TfrmFindRplc::Meldungsfenster(QWidget* eltern, const QString& text) {
  auto fenster = std::make_unique<QMessageBox>(eltern);
  fenster->setWindowTitle(QApplication::applicationDisplayName());
  // The search text is the user's: never read it as markup.
  fenster->setTextFormat(Qt::PlainText);
  fenster->setText(text);
  fenster->setStandardButtons(QMessageBox::Ok);
  return fenster;
}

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
  xbxRplcClick();
}

void TfrmFindRplc::RichtungKlick() {
  Srch_Dir = VorwaertsSuchen->isChecked() ? 0 : 1;
  sbtnDir->setIcon(QIcon(imglst[static_cast<std::size_t>(Srch_Dir)]));
}

bool TfrmFindRplc::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  if (Key != Qt::Key_F3 || (Shift & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  DoFindRplc(this);
  return true;
}

bool TfrmFindRplc::FormKeyUp(int Key) {
  if (Key != Qt::Key_Escape) return false;
  close();
  return true;
}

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
        escGedrueckt_ = true;
        return true;
      }
      return FormKeyDown(taste->key(), taste->modifiers());
    }
    case QEvent::KeyRelease: {
      if (!eigenesFenster) break;
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      if (taste->isAutoRepeat()) return false;
      // The release of an Esc whose press closed the drop-down list is not the dialog's.
      if (taste->key() == Qt::Key_Escape && !std::exchange(escGedrueckt_, false)) return true;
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
  escGedrueckt_ = false;
  if (QWidget* eltern = parentWidget()) {
    const QRect rahmen = eltern->window()->frameGeometry();
    move(rahmen.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
  }
  // Activating the window is the business of whoever opens it.
  Find_Liste->setFocus(Qt::OtherFocusReason);
}

void TfrmFindRplc::closeEvent(QCloseEvent* ereignis) {
  // Hidden, never destroyed: the one dialog lives as long as the program.
  hide();
  ereignis->accept();
}

}  // namespace auswerten::search
