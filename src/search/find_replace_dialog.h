// The find/replace window: collects search text, replacement and options, runs the search
// operation on the editor it is bound to and reports in its status bar or a message.
#pragma once

#include <Qsci/qsciscintilla.h>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "search/search_operation.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace auswerten::search {

// The controls and fields keep the names the form gives them, without a suffix; the dialog's own
// members are named the same way, so the class has one member style.
class TfrmFindRplc : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmFindRplc(QWidget* parent = nullptr);
  ~TfrmFindRplc() override;

  // Binds the dialog to an editor (its caption names it) and records the page index.
  void SetSrchCmp(QsciScintilla* aSrch_Cmp, std::int32_t aSQL_Instance_ID);
  // One search or replacement; Sender, the button pressed (or the dialog for F3), sets its options.
  void DoFindRplc(QObject* Sender);
  // Direction forward, the down arrow on sbtnDir.
  void LoadDefaults();

  // Where "not found" messages go; by default a message box. Tests put an observer here.
  using Meldungsausgabe = std::function<void(const QString&)>;
  void MeldungsausgabeSetzen(Meldungsausgabe ausgabe);
  // The message box the default output shows (built apart so its settings can be checked).
  static std::unique_ptr<QMessageBox> Meldungsfenster(QWidget* eltern, const QString& text);

  // Where the dialog opens: where it was last, when that is known (from the last start, too) and
  // fits a screen; else centred over the main window.
  void LageVorgeben(const QRect& flaeche) { lage = flaeche; }
  // The dialog's area now, or where it was when last shown; nothing when it never was.
  std::optional<QRect> Lage() const;

  QsciScintilla* GebundenerEditor() const { return Srch_Cmp.data(); }
  std::int32_t Seitenindex() const { return SQL_Instance_ID; }
  std::int32_t Richtung() const { return Srch_Dir; }
  QString Statusfeld(int feld) const;
  // The two pictures of the direction button: 0 arrow down, 1 arrow up.
  const QPixmap& Bild(int index) const { return imglst.at(static_cast<std::size_t>(index)); }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;

 private:
  void SteuerelementeAnlegen();
  void FormCreate();
  void btnFindFstClick(QObject* Sender);  // both find buttons
  void btnRplcFstClick(QObject* Sender);  // the three replace buttons
  void btnRplcFst1Click();                // "&beenden": hides the dialog
  void xbxRplcClick();                    // the replace controls usable with the tick, or not
  void Find_ListeChange();                // a new search text: the tick goes off
  // VorwaertsSuchenClick, RadioButton2Click and sbtnDirClick in one: the direction from the radio buttons.
  void RichtungKlick();
  // F3 searches on from the cursor; Esc (on release) hides the dialog. True: the key is used up.
  bool FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  bool FormKeyUp(int Key);
  void HistorieErgaenzen(const QString& text);

  QLabel* Label1 = nullptr;
  QComboBox* Find_Liste = nullptr;
  QPushButton* btnFindFst = nullptr;
  QPushButton* btnFindNxt = nullptr;
  QCheckBox* xbxRplc = nullptr;
  QLineEdit* edtRplc = nullptr;
  QPushButton* btnRplcAll = nullptr;
  QPushButton* btnRplcFst = nullptr;
  QPushButton* btnRplcNxt = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QCheckBox* nurImBereichChk = nullptr;
  QCheckBox* GrossKleinschriftBeachtenChk = nullptr;
  QCheckBox* nurGanzeWoerterBeachten = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* VorwaertsSuchen = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QToolButton* sbtnDir = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* btnRplcFst1 = nullptr;
  QStatusBar* sbar = nullptr;
  std::array<QLabel*, 3> sbarFelder{};
  std::array<QPixmap, 2> imglst;

  QPointer<QsciScintilla> Srch_Cmp;  // not owned; null again should the editor go away
  std::int32_t SQL_Instance_ID = 0;
  std::int32_t Srch_Dir = 0;
  QString Srch_For;
  QString Rplc_Wth;
  SuchOptionen Srch_Ops;
  TextPunkt Start_Pnt;
  std::uint64_t Fnd_Cnt = 0;

  Meldungsausgabe meldungsausgabe;
  std::optional<QRect> lage;
  // Esc was pressed in the dialog itself (not in its drop-down list) and not yet released.
  bool escGedrueckt = false;
};

}  // namespace auswerten::search
