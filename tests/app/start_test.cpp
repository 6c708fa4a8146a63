// The Start command in the window: what goes into the engine, what comes back, and the run's lock.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <new>

#include "app/option_page.h"
#include "app_test_support.h"
#include "engine/block_split.h"
#include "engine/formatting_run.h"
#include "engine/list_names.h"
#include "engine/views.h"
#include "search/find_replace_dialog.h"

namespace auswerten::app::test {
namespace {

using StartTest = FensterTest;

// What the engine gives for the source, the options and the references as they stand.
Ansichten ErwarteterLauf(const ZeilenListe& quelle, const Optionen& optionen, const ZeilenListe& verweise) {
  Ansichten a;
  a[Ansicht::VerweiseAusMemo].zeilen = verweise;
  LaufZustand zustand;
  UebernehmeBtnClick(quelle, optionen, a, zustand);
  return a;
}

void ErwarteAnsichten(StartTest& t, TForm1& fenster, const Ansichten& erwartet) {
  for (const AnsichtZeile& zeile : LaufAnsichten()) {
    SCOPED_TRACE(zeile.name);
    EXPECT_EQ(fenster.Memo(QString::fromLatin1(zeile.name))->Zeilen(), WieEditor(erwartet[zeile.ansicht].zeilen));
  }
  EXPECT_EQ(fenster.HW_PanelCaption().toStdString(), DruckartKennung(erwartet.druckart));
  (void)t;
}

// The sample printouts of examples/ (when there) and the window's own fixture.
std::vector<std::string> Ausdrucke() {
  std::vector<std::string> pfade = {Fixture("gui_probe.txt")};
  const QDir beispiele(QStringLiteral(AUSWERTEN_QUELLORDNER "/examples"));
  for (const QString& name : beispiele.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
    pfade.push_back(beispiele.filePath(name).toStdString());
  return pfade;
}

TEST_F(StartTest, FuelltDieSiebenAnsichtenUndZeigtZielPage) {
  for (const std::string& pfad : Ausdrucke()) {
    SCOPED_TRACE(pfad);
    ZeilenListe quelle;
    ASSERT_TRUE(EingabeDateiLesen(pfad, quelle));
    Memo("QuellMemo").SetzeZeilen(quelle);
    Memo("VerweiseAusMemo").SetzeText("aus dem letzten Lauf\n");
    const Ansichten erwartet = ErwarteterLauf(quelle, Optionen{}, Memo("VerweiseAusMemo").Zeilen());
    fenster_->PageDock()->setCurrentIndex(1);

    fenster_->findChild<QPushButton*>(QStringLiteral("UebernehmeBtn"))->click();

    ErwarteAnsichten(*this, *fenster_, erwartet);
    EXPECT_EQ(fenster_->PageDock()->currentWidget()->objectName(), QStringLiteral("ZielPage"));
    EXPECT_EQ(Memo("QuellMemo").Zeilen(), quelle);
    EXPECT_FALSE(fenster_->LaufAktiv());
  }
}

TEST_F(StartTest, LeereQuelleZeigtZielPage) {
  fenster_->UebernehmeBtnClick();
  ErwarteAnsichten(*this, *fenster_, ErwarteterLauf({}, Optionen{}, {}));
  EXPECT_EQ(fenster_->PageDock()->currentWidget()->objectName(), QStringLiteral("ZielPage"));
}

TEST_F(StartTest, GeaenderteOptionenGeltenFuerDenNaechstenLauf) {
  const ZeilenListe quelle = FixtureZeilen("gui_probe.txt");
  Memo("QuellMemo").SetzeZeilen(quelle);
  fenster_->UebernehmeBtnClick();

  QWidget& seite = *fenster_->Optionsseite();
  seite.findChild<QLineEdit*>(QStringLiteral("VorgStartPosEd"))->setText(QStringLiteral("3"));
  seite.findChild<QLineEdit*>(QStringLiteral("VorgZuschlagZZ_ED"))->setText(QStringLiteral("x"));
  seite.findChild<QLineEdit*>(QStringLiteral("VorgFuellZZ_ED"))->setText(QStringLiteral("."));
  seite.findChild<QLineEdit*>(QStringLiteral("FeldtrennerED"))->setText(QStringLiteral("¦"));
  seite.findChild<QCheckBox*>(QStringLiteral("EinrueckenChk"))->setChecked(true);
  seite.findChild<QCheckBox*>(QStringLiteral("KommentarCheck"))->setChecked(false);
  seite.findChild<QCheckBox*>(QStringLiteral("ZuweisungenChk"))->setChecked(true);
  seite.findChild<QCheckBox*>(QStringLiteral("PruefenNameUndBezeichnungChk"))->setChecked(true);

  Optionen geaendert;
  geaendert.VorgStartPosEd = "3";
  geaendert.VorgZuschlagZZ_ED = "x";
  geaendert.VorgFuellZZ_ED = ".";
  geaendert.FeldtrennerED = "\xC2\xA6";
  geaendert.EinrueckenChk = true;
  geaendert.KommentarCheck = false;
  geaendert.ZuweisungenChk = true;
  geaendert.PruefenNameUndBezeichnungChk = true;

  Optionen gelesen = fenster_->Optionsseite()->Lesen();
  for (const auto& o : OptionsTabelle()) {
    SCOPED_TRACE(std::string(o.name));
    if (o.istCheckbox)
      EXPECT_EQ(gelesen.*o.haken, geaendert.*o.haken);
    else
      EXPECT_EQ(gelesen.*o.text, geaendert.*o.text);
  }

  const Ansichten erwartet = ErwarteterLauf(quelle, geaendert, Memo("VerweiseAusMemo").Zeilen());
  fenster_->UebernehmeBtnClick();
  ErwarteAnsichten(*this, *fenster_, erwartet);
}

// Each view as filled by the run is where undo stops; every edit after it can be undone and redone,
// "alles ersetzten" as one step.
TEST_F(StartTest, NachDemLaufLaesstSichJedeAenderungZuruecknehmen) {
  Memo("QuellMemo").SetzeZeilen(FixtureZeilen("gui_probe.txt"));
  fenster_->UebernehmeBtnClick();
  for (const AnsichtZeile& ansicht : LaufAnsichten()) {
    SCOPED_TRACE(ansicht.name);
    Editor& ed = Memo(std::string(ansicht.name).c_str());
    const std::string gefuellt = ed.Text();
    EXPECT_FALSE(ed.isUndoAvailable());
    ed.SetzeCursor({1, 1});
    QTest::keyClicks(&ed, QStringLiteral("XYZ"));
    EXPECT_EQ(ed.Text(), "XYZ" + gefuellt);
    QTest::keyClick(&ed, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&ed, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed.Text(), gefuellt);
    QTest::keyClick(&ed, Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(ed.Text(), "XYZ" + gefuellt);
  }

  Editor& ziel = Memo("ZielMemo");
  QTest::keyClick(&ziel, Qt::Key_Z, Qt::ControlModifier);
  const std::string listing = ziel.Text();
  ASSERT_NE(listing.find('e'), std::string::npos);
  search::TfrmFindRplc& dialog = *fenster_->frmFindRplc();
  dialog.SetSrchCmp(&ziel, 1);
  dialog.findChild<QComboBox*>(QStringLiteral("Find_Liste"))->setEditText(QStringLiteral("e"));
  dialog.findChild<QCheckBox*>(QStringLiteral("xbxRplc"))->click();
  dialog.findChild<QLineEdit*>(QStringLiteral("edtRplc"))->setText(QStringLiteral("#"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnRplcAll"))->click();
  const std::string ersetzt = ziel.Text();
  ASSERT_EQ(ersetzt.find('e'), std::string::npos);
  QTest::keyClick(&ziel, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ziel.Text(), listing);
  QTest::keyClick(&ziel, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ziel.Text(), ersetzt);
}

// Start takes its button out of use while it runs; afterwards the keys go to the listing shown.
TEST_F(StartTest, NachDemLaufHatDasListingDenFokus) {
  Memo("QuellMemo").SetzeZeilen(FixtureZeilen("gui_probe.txt"));
  fenster_->show();
  fenster_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
  QTest::mouseClick(fenster_->findChild<QPushButton*>(QStringLiteral("UebernehmeBtn")), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), &Memo("ZielMemo"));
}

// However short the run (no line, one line) or however it ends, the progress bar is back at rest
// afterwards: a range of a single value is its busy animation, which would go on for good.
TEST_F(StartTest, FortschrittNachJedemLaufInRuhe) {
  auto* balken = fenster_->findChild<QProgressBar*>(QStringLiteral("FortSchritt"));
  const auto inRuhe = [&] {
    EXPECT_LT(balken->minimum(), balken->maximum());
    EXPECT_EQ(balken->value(), balken->minimum());
  };
  for (const char* quelle : {"", "Modul: A1 Test", "Modul: A1 Test\nZeile zwei\n"}) {
    SCOPED_TRACE(quelle);
    Memo("QuellMemo").SetzeText(quelle);
    fenster_->SetzeLaufFunktion(
        [&](const ZeilenListe& q, const Optionen& o, Ansichten& a, LaufZustand& z, const Fortschritt& f) {
          // Not even during the run.
          EXPECT_LT(balken->minimum(), balken->maximum());
          return UebernehmeBtnClick(q, o, a, z, f);
        });
    fenster_->UebernehmeBtnClick();
    inRuhe();
  }
  fenster_->SetzeLaufFunktion([](const ZeilenListe&, const Optionen&, Ansichten&, LaufZustand&,
                                 const Fortschritt&) -> bool { throw std::bad_alloc(); });
  fenster_->UebernehmeBtnClick();
  inRuhe();
}

// After Start every view, and after opening a file the source, is seen from its first line, however
// far the old text was scrolled.
TEST_F(StartTest, AnsichtenNachStartUndOeffnenAbDerErstenZeile) {
  fenster_->show();
  std::string lang;
  for (int i = 0; i < 2000; ++i) lang += "Modul: A" + std::to_string(i) + " Test " + std::string(200, 'x') + "\n";
  const auto weitGescrollt = [&](Editor& ed) {
    ed.SetzeText(lang);
    ed.SetzeCursor({1500, 150});
    ed.SendScintilla(QsciScintilla::SCI_SCROLLCARET);
    ASSERT_GT(ed.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 1000);
  };
  const auto obenLinks = [](Editor& ed) {
    SCOPED_TRACE(ed.Name().toStdString());
    EXPECT_EQ(ed.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 0);
    EXPECT_EQ(ed.SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0);
  };
  for (const AnsichtZeile& zeile : LaufAnsichten()) weitGescrollt(Memo(std::string(zeile.name).c_str()));
  weitGescrollt(Memo("QuellMemo"));
  fenster_->UebernehmeBtnClick();
  for (const AnsichtZeile& zeile : LaufAnsichten()) obenLinks(Memo(std::string(zeile.name).c_str()));

  const QString datei = prg_.path() + QStringLiteral("/lang.txt");
  ASSERT_TRUE(DateiSchreiben(datei, lang));
  weitGescrollt(Memo("QuellMemo"));
  ASSERT_TRUE(fenster_->QuelleLaden(datei));
  obenLinks(Memo("QuellMemo"));
}

// A run that stands in for the engine: it looks at the window from inside the run.
struct Beobachter {
  int laeufe = 0;
  int gemeldet = 0;
  bool gestoppt = false;
};

TEST_F(StartTest, WaehrendDesLaufsGesperrtDanachFrei) {
  Beobachter b;
  auto* start = fenster_->findChild<QPushButton*>(QStringLiteral("UebernehmeBtn"));
  auto pruefeSperre = [&](bool gesperrt) {
    EXPECT_EQ(fenster_->LaufAktiv(), gesperrt);
    EXPECT_EQ(start->isEnabled(), !gesperrt);
    EXPECT_EQ(fenster_->Menue().Oeffnen->isEnabled(), !gesperrt);
    for (QAction* a : fenster_->Menue().exporte) EXPECT_EQ(a->isEnabled(), !gesperrt) << a->objectName().toStdString();
    for (auto* box : fenster_->Optionsseite()->findChildren<QGroupBox*>()) EXPECT_EQ(box->isEnabled(), !gesperrt);
    EXPECT_EQ(Memo("QuellMemo").isReadOnly(), gesperrt);
  };
  fenster_->SetzeLaufFunktion([&](const ZeilenListe&, const Optionen&, Ansichten& a, LaufZustand&, const Fortschritt&) {
    ++b.laeufe;
    pruefeSperre(true);
    fenster_->UebernehmeBtnClick();  // a second Start while running does nothing
    a[Ansicht::ZielMemo].zeilen.Append("fertig");
    a.druckart = Druckart::Modul;
    return true;
  });
  fenster_->UebernehmeBtnClick();
  EXPECT_EQ(b.laeufe, 1);
  pruefeSperre(false);
  EXPECT_EQ(Memo("ZielMemo").Text(), "fertig\n");
  EXPECT_EQ(fenster_->HW_PanelCaption(), QStringLiteral("[Modul]"));
}

// A run that fails (out of memory on a giant printout) leaves the window usable and the views as they were.
TEST_F(StartTest, FehlschlagDesLaufsGibtDasFensterFrei) {
  Memo("ZielMemo").SetzeText("vorher\n");
  fenster_->PageDock()->setCurrentIndex(0);
  fenster_->SetzeLaufFunktion(
      [](const ZeilenListe&, const Optionen&, Ansichten& a, LaufZustand&, const Fortschritt&) -> bool {
        a[Ansicht::ZielMemo].zeilen.Append("halb");
        throw std::bad_alloc();
      });
  fenster_->UebernehmeBtnClick();
  EXPECT_FALSE(fenster_->LaufAktiv());
  EXPECT_TRUE(fenster_->findChild<QPushButton*>(QStringLiteral("UebernehmeBtn"))->isEnabled());
  EXPECT_FALSE(Memo("QuellMemo").isReadOnly());
  EXPECT_EQ(Memo("ZielMemo").Text(), "vorher\n");
  EXPECT_EQ(fenster_->PageDock()->currentIndex(), 0);
  EXPECT_EQ(meldungen_.size(), 1);
}

// Closing the window ("beenden" or the close box) while a run is going: the run is told to stop at
// its next progress report, and the window closes once the run has returned.
TEST_F(StartTest, SchliessenWaehrendDesLaufsBeendetLaufUndFenster) {
  for (const bool ueberMenue : {false, true}) {
    SCOPED_TRACE(ueberMenue);
    SetUp();
    Beobachter b;
    fenster_->show();
    Memo("ZielMemo").SetzeText("vorher\n");
    fenster_->SetzeLaufFunktion(
        [&](const ZeilenListe&, const Optionen&, Ansichten& a, LaufZustand&, const Fortschritt& f) {
          ++b.laeufe;
          if (ueberMenue)
            QTimer::singleShot(0, fenster_->Menue().Beenden, &QAction::trigger);
          else
            QTimer::singleShot(0, fenster_.get(), &QWidget::close);
          // Reports until told to stop; the window gives the event loop a turn every few milliseconds.
          for (int zeile = 0; zeile < 100000000; ++zeile) {
            a[Ansicht::ZielMemo].zeilen.Append("x");
            ++b.gemeldet;
            if (!f(zeile, 100000000)) {
              b.gestoppt = true;
              break;
            }
          }
          return !b.gestoppt;
        });
    fenster_->UebernehmeBtnClick();
    EXPECT_TRUE(b.gestoppt);
    EXPECT_FALSE(fenster_->LaufAktiv());
    EXPECT_FALSE(fenster_->isVisible());
    // An ended run does not fill the views of a closing window.
    EXPECT_EQ(Memo("ZielMemo").Text(), "vorher\n");
    TearDown();
  }
}

}  // namespace
}  // namespace auswerten::app::test

namespace auswerten::app::test {
namespace {

// The hidden "BitBtn1" runs the block splitting over the source into the hidden plain memos.
TEST_F(StartTest, BlockaufteilungFuelltDieVerborgenenMemos) {
  const ZeilenListe quelle = FixtureZeilen("gui_probe.txt");
  Memo("QuellMemo").SetzeZeilen(quelle);
  Arbeitslisten erwartet;
  LaufZustand zustand;
  for (int mal = 0; mal < 2; ++mal) {
    auswerten::BitBtn1Click(quelle, erwartet, zustand);
    fenster_->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
  }
  for (const auto& [name, liste] : ARBEITSLISTEN_NAMEN) {
    std::string text = (erwartet.*liste).Text();
    if (!text.empty()) text.pop_back();
    EXPECT_EQ(fenster_->findChild<QPlainTextEdit*>(QString::fromLatin1(name))->toPlainText().toStdString(), text)
        << name;
  }
  EXPECT_EQ(fenster_->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text().toStdString(),
            std::to_string(erwartet.zeichenInZiel1));
}

}  // namespace
}  // namespace auswerten::app::test
