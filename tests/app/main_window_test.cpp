// The window as built: title, pages, menus, option page, page handling, open, search seam.
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/option_page.h"
#include "app/pages.h"
#include "app_test_support.h"
#include "model/options.h"

namespace auswerten::app::test {
namespace {

using FensterAufbau = FensterTest;

TEST_F(FensterAufbau, TitelSeitenUndLeisten) {
  EXPECT_EQ(fenster_->windowTitle(), QStringLiteral("Auswerten Brix-Daten V 5.10 16.07.2023"));
  QTabWidget& dock = *fenster_->PageDock();
  ASSERT_EQ(dock.count(), static_cast<int>(Seiten().size()));
  EXPECT_EQ(dock.currentIndex(), 0);
  for (const Seite& s : Seiten()) {
    SCOPED_TRACE(std::string(s.name));
    QWidget* seite = dock.widget(s.index);
    EXPECT_EQ(seite->objectName().toStdString(), s.name);
    EXPECT_EQ(dock.tabText(s.index).toStdString(), s.caption);
    EXPECT_EQ(dock.isTabVisible(s.index), s.tabSichtbar);
    Editor* ed = fenster_->HoleMemoAusTabSheet(seite);
    if (s.name == "VergleichAltSheet") {
      // The older printout of a comparison: an editor of no view, which only shows.
      ASSERT_NE(ed, nullptr);
      EXPECT_TRUE(ed->isReadOnly());
    } else if (!s.ansicht) {
      EXPECT_EQ(ed, nullptr);
    } else {
      ASSERT_NE(ed, nullptr);
      EXPECT_EQ(ed->Name().toStdString(), Name(*s.ansicht));
      // The report's page has colours of its own, which mark the changed words of its report.
      EXPECT_EQ(ed->Highlighter().Name(), Aussehen(*s.ansicht).highlighter().Name());
      EXPECT_EQ(ed->Hintergrund(), *s.ansicht == Ansicht::ZielMemo ? 0xF0F0F0u : 0xFFFFFFu);
      EXPECT_FALSE(ed->isReadOnly());
    }
  }
  EXPECT_EQ(fenster_->HoleMemoAusTabSheet(nullptr), nullptr);

  auto* hw = fenster_->findChild<QLabel*>(QStringLiteral("HW_Panel"));
  ASSERT_NE(hw, nullptr);
  EXPECT_EQ(hw->text(), QStringLiteral("."));
  auto* label3 = fenster_->findChild<QLabel*>(QStringLiteral("Label3"));
  ASSERT_NE(label3, nullptr);
  EXPECT_TRUE(label3->isHidden());
  EXPECT_EQ(label3->text(), QStringLiteral("-|-"));
  auto* start = fenster_->findChild<QPushButton*>(QStringLiteral("UebernehmeBtn"));
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->text(), QStringLiteral("Start"));
  auto* bitbtn = fenster_->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  ASSERT_NE(bitbtn, nullptr);
  EXPECT_TRUE(bitbtn->isHidden());
  for (const char* name : {"Panel1", "Panel2", "Panel3", "FortSchritt", "PageDock", "Modul_Memo", "Objekt_Memo",
                           "Makro_Memo", "KopfMemo", "TempMemo", "Ziel1", "HinweisMemo", "Panel4"})
    EXPECT_NE(fenster_->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  auto* hinweis = fenster_->findChild<QPlainTextEdit*>(QStringLiteral("HinweisMemo"));
  EXPECT_TRUE(hinweis->isReadOnly());
  EXPECT_TRUE(hinweis->toPlainText().contains(QStringLiteral("eigene Gefahr")));
  // The nesting words are quoted with the help's own spelling, "sonnst" included.
  EXPECT_TRUE(hinweis->toPlainText().contains(QStringLiteral("\"wenn\" / \"sonnst\" / \"endewenn\"")));
  EXPECT_TRUE(hinweis->toPlainText().contains(QStringLiteral("\"Trenner beim einrücken\"")));
}

TEST_F(FensterAufbau, MenueleisteMitEintraegenUndTrennern) {
  struct Eintrag {
    const char* name;
    const char* text;  // empty: separator
    bool sichtbar;
  };
  const std::vector<std::pair<const char*, std::vector<Eintrag>>> erwartet = {
      {"MenuItem1",
       {{"MenuItem4", "&öffnen", true},
        {"ZuletztGeoeffnet_Titel", "zuletzt geöffnet", true},
        {"Drucken", "drucken", true},
        {"VergleichenMit", "vergleichen mit ...", true},
        {"Separator4", "", true},
        {"MenuItem3", "beenden", true}}},
      {"MenuItem5",
       {{"MenuItem6", "aktuelles nach HTML", true},
        {"MenuItem7", "alles nach HTML", true},
        {"Separator7", "", true},
        {"MenuItem9", "aktuelles nach RTL", true},
        {"MenuItem10", "alles nach RTL", true},
        {"Separator8", "", true},
        {"MenuItem11", "aktuelles nach Text", true},
        {"MenuItem12", "alles nach Text", true},
        {"Separator1", "", true},
        {"ExporteAutomatischOeffnen", "Export(e) automatisch öffnen", true}}},
      {"MenuItem2", {{"Suchen_Menue", "Suchen_Menue", false}, {"Weitersuchen_Menue", "Weitersuchen_Menue", false}}},
  };
  const QStringList titel = {QStringLiteral("Datei"), QStringLiteral("Export"), QStringLiteral("Suchen")};
  for (std::size_t m = 0; m < erwartet.size(); ++m) {
    auto* menue = fenster_->findChild<QMenu*>(QString::fromLatin1(erwartet[m].first));
    ASSERT_NE(menue, nullptr) << erwartet[m].first;
    EXPECT_EQ(menue->title(), titel[static_cast<int>(m)]);
    const auto aktionen = menue->actions();
    ASSERT_EQ(static_cast<std::size_t>(aktionen.size()), erwartet[m].second.size());
    for (std::size_t i = 0; i < erwartet[m].second.size(); ++i) {
      const Eintrag& e = erwartet[m].second[i];
      QAction* a = aktionen[static_cast<int>(i)];
      EXPECT_EQ(a->objectName(), QString::fromLatin1(e.name));
      EXPECT_EQ(a->isSeparator(), *e.text == '\0') << e.name;
      if (*e.text) {
        EXPECT_EQ(a->text(), QString::fromUtf8(e.text));
      }
      EXPECT_EQ(a->isVisible(), e.sichtbar) << e.name;
      // Only printing has a key of its own, the desktop's.
      EXPECT_EQ(a->shortcut(), a == fenster_->Menue().Drucken ? QKeySequence(QKeySequence::Print) : QKeySequence())
          << e.name;
    }
  }
  EXPECT_FALSE(fenster_->Menue().ExporteAutomatischOeffnen->isChecked());
}

// What the option page shows of a control: the title of its group box, its caption (a check box's
// own, an edit field's label) and its value, "ja" or "nein" for a check box. All empty when the page
// has no control of that name.
struct Angezeigt {
  QString gruppe;
  QString caption;
  QString wert;
  bool checkbox = false;
  bool mitTab = true;  // reached by the Tab key
};

Angezeigt Anzeige(const TForm1& fenster, std::string_view name) {
  Angezeigt a;
  QWidget* seite = fenster.PageDock()->findChild<QWidget*>(QStringLiteral("OptionPage"));
  QWidget* w = seite->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  auto* box = w ? qobject_cast<QGroupBox*>(w->parentWidget()) : nullptr;
  if (box == nullptr) return a;
  a.gruppe = box->title();
  if (auto* haken = qobject_cast<QCheckBox*>(w)) {
    a.checkbox = true;
    a.caption = haken->text();
    a.wert = haken->isChecked() ? QStringLiteral("ja") : QStringLiteral("nein");
  } else if (auto* feld = qobject_cast<QLineEdit*>(w)) {
    a.wert = feld->text();
    a.mitTab = feld->focusPolicy() != Qt::ClickFocus;
    for (auto* l : box->findChildren<QLabel*>())
      if (l->buddy() == feld) a.caption = l->text();
  }
  return a;
}

// The window builds the option page from the option table: every control in its group, with its
// caption and the default of Optionen.
TEST_F(FensterAufbau, OptionsseiteZeigtDieOptionsTabelle) {
  EXPECT_EQ(fenster_->PageDock()->findChild<QWidget*>(QStringLiteral("OptionPage"))->findChildren<QGroupBox*>().size(),
            4);
  const Optionen vorgabe;
  for (const OptionsSteuerelement& o : OptionsTabelle()) {
    SCOPED_TRACE(std::string(o.name));
    const Angezeigt a = Anzeige(*fenster_, o.name);
    EXPECT_EQ(a.gruppe.toStdString(), o.gruppe);
    EXPECT_EQ(a.caption.toStdString(), o.caption);
    EXPECT_EQ(a.checkbox, o.istCheckbox);
    EXPECT_EQ(a.wert.toStdString(), o.istCheckbox ? (vorgabe.*o.haken ? "ja" : "nein") : vorgabe.*o.text);
    // Only the fill character is passed by the Tab key.
    EXPECT_EQ(a.mitTab, o.name != "VorgFuellZZ_ED");
  }
}

// Captions and defaults as the page must show them, where a slip would go unseen: the blanks
// around the group titles and within captions, the spelling as it is, umlauts, defaults of both kinds.
TEST_F(FensterAufbau, OptionsseiteWieBeschrieben) {
  const struct {
    const char* gruppe;
    const char* name;
    const char* caption;
    const char* vorgabe;
  } beschrieben[] = {
      {"   Ausgabe- Format   ", "VorgZuschlagZZ_ED", "Zuschlag ", "5"},
      {"   Ausgabe- Format   ", "VorgFuellZZ_ED", "Füllzeichen", "Blank"},
      {"   Ausgabe- Format   ", "EinrueckenChk", "Trenner beim einrücken", "nein"},
      {"   Option   ", "ModulObjektTypAusgabeChk", "Module Okjekte Typ ausgeben", "ja"},
      {"   Option   ", "ModulObjektName_Lang_Chk", "Objekt-Namen  mit Modul-Namen ausgeben", "ja"},
      {"   Makro- Bereich   ", "StarteChk", "Starte / Aufrufen", "ja"},
      {"   Umlaute   ", "PruefenNameUndBezeichnungChk", "Umlaute-Prüfung bei Namen und Bezeichnungen", "nein"},
  };
  for (const auto& b : beschrieben) {
    SCOPED_TRACE(b.name);
    const Angezeigt a = Anzeige(*fenster_, b.name);
    EXPECT_EQ(a.gruppe, QString::fromUtf8(b.gruppe));
    EXPECT_EQ(a.caption, QString::fromUtf8(b.caption));
    EXPECT_EQ(a.wert, QString::fromUtf8(b.vorgabe));
  }
}

TEST_F(FensterAufbau, Label3FolgtDemSeitenindex) {
  auto* label3 = fenster_->findChild<QLabel*>(QStringLiteral("Label3"));
  // Page 0 comes last because the window starts on it: Qt reports only a change of page, so
  // selecting 0 first would leave the label at its initial "-|-".
  for (int index : {1, 7, 11, 12, 0}) {
    fenster_->PageDock()->setCurrentIndex(index);
    EXPECT_EQ(label3->text(), QString::number(index));
  }
}

TEST_F(FensterAufbau, LoescheVerweiseLeertNurDieVerweise) {
  Memo("VerweiseAusMemo").SetzeText("Verweis 1\nVerweis 2\n");
  // The counter-check: a second editor is filled so that a button clearing more than the
  // references is noticed.
  Memo("AufrufMemo").SetzeText("Aufruf\n");
  fenster_->PageDock()->setCurrentIndex(12);
  fenster_->findChild<QPushButton*>(QStringLiteral("LoeVerweiseAusMakro"))->click();
  EXPECT_EQ(Memo("VerweiseAusMemo").Zeilen().Count(), 0);
  EXPECT_EQ(Memo("AufrufMemo").Text(), "Aufruf\n");
}

TEST_F(FensterAufbau, StrgFRuftDieSucheAufOhneDieTasteZuSchlucken) {
  QSignalSpy suche(fenster_.get(), &TForm1::SucheAufgerufen);
  Editor& quelle = Memo("QuellMemo");
  // Only Ctrl+F with no further modifier calls the search. The other rows each change one thing:
  // Shift or Alt added, Ctrl missing, or another letter.
  const struct {
    Qt::Key taste;
    Qt::KeyboardModifiers mods;
    int aufrufe;
  } faelle[] = {
      {Qt::Key_F, Qt::ControlModifier, 1},
      {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, 0},
      {Qt::Key_F, Qt::ControlModifier | Qt::AltModifier, 0},
      {Qt::Key_F, Qt::NoModifier, 0},
      {Qt::Key_G, Qt::ControlModifier, 0},
  };
  for (const auto& f : faelle) {
    // The spy collects signals across the whole test, so it is emptied before each key for the
    // count to belong to that key alone.
    suche.clear();
    QTest::keyClick(&quelle, f.taste, f.mods);
    EXPECT_EQ(suche.count(), f.aufrufe) << f.taste << " " << f.mods;
  }
  // The "Suchen" title runs the command when the menu is opened.
  suche.clear();
  // Sends the signal that Qt sends just before a menu opens, which tests the connection without
  // popping up a real menu.
  emit fenster_->Menue().Suchen->aboutToShow();
  EXPECT_EQ(suche.count(), 1);
}

TEST_F(FensterAufbau, OeffnenLaedtNurDieQuelle) {
  QTemporaryDir ordner;
  const QString datei = ordner.path() + QStringLiteral("/ausdruck.txt");
  // Byte-order mark dropped; a Windows-1252 umlaut becomes UTF-8; CR LF splits lines.
  ASSERT_TRUE(DateiSchreiben(datei,
                             "\xEF\xBB\xBFModul: K\xFC"
                             "che\r\nObjekt: A\r\n"));
  Memo("ZielMemo").SetzeText("bleibt\n");
  // Page 3 is neither the start page nor the page of the source, so a jump to the source after
  // loading would show in the index check below.
  fenster_->PageDock()->setCurrentIndex(3);
  ASSERT_TRUE(fenster_->QuelleLaden(datei));
  // Byte 0xFC is "ü", in UTF-8 the two bytes C3 BC. The literals are split before "che" because a
  // hex escape swallows every hex digit after it: \xBCc would be read as one number too large for
  // a char.
  EXPECT_EQ(Memo("QuellMemo").Text(),
            "Modul: K\xC3\xBC"
            "che\nObjekt: A\n");
  EXPECT_EQ(Memo("ZielMemo").Text(), "bleibt\n");
  EXPECT_EQ(fenster_->PageDock()->currentIndex(), 3);
  EXPECT_TRUE(meldungen_.isEmpty());
}

// The open dialog: its filters; cancelled it changes nothing, confirmed it loads the file.
TEST_F(FensterAufbau, OeffnenDialog) {
  QTemporaryDir ordner;
  const QString datei = ordner.path() + QStringLiteral("/a.txt");
  ASSERT_TRUE(DateiSchreiben(datei, "geladen\n"));
  for (const bool bestaetigen : {false, true}) {
    SCOPED_TRACE(bestaetigen);
    Memo("QuellMemo").SetzeText("vorher\n");
    QStringList filter;
    QString gewaehlt;
    // Has to be queued before the menu action is triggered, because the modal dialog blocks there
    // in its own event loop, and only that loop runs this function. The captured locals outlive
    // it, as trigger() returns after the dialog has closed.
    QTimer::singleShot(0, [&] {
      auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      filter = dlg->nameFilters();
      gewaehlt = dlg->selectedNameFilter();
      if (bestaetigen) {
        dlg->selectFile(datei);
        // accept() is protected in QFileDialog but public in QDialog. The cast only gets past the
        // access check; the call is virtual and still runs the file dialog's version.
        static_cast<QDialog*>(dlg)->accept();
      } else {
        dlg->reject();
      }
    });
    // Returns once the dialog is closed, so filter and gewaehlt are filled from here on.
    fenster_->Menue().Oeffnen->trigger();
    // Text and PDF printouts are listed at first.
    EXPECT_EQ(filter, (QStringList{QStringLiteral("Ausdrucke (*.txt *.pdf)"), QStringLiteral("Text (*.txt)"),
                                   QStringLiteral("PDF (*.pdf)"), QStringLiteral("alles (*)")}));
    EXPECT_EQ(gewaehlt, QStringLiteral("Ausdrucke (*.txt *.pdf)"));
    EXPECT_EQ(Memo("QuellMemo").Text(), bestaetigen ? "geladen\n" : "vorher\n");
  }
}

// A typed name that exists is opened as typed, by Enter or by the "Öffnen" button; only a name that
// does not exist gets ".txt". The button is there for every name that will open.
TEST_F(FensterAufbau, OeffnenEinesGetipptenNamens) {
  // Each file contains its own name, so the loaded text tells which one was opened. "ausdruck"
  // exists with and without the ending, "roh" only without, and "b" only as "b.txt".
  QTemporaryDir ordner;
  for (const char* name : {"ausdruck", "ausdruck.txt", "b.txt", "roh"})
    ASSERT_TRUE(DateiSchreiben(ordner.filePath(QString::fromLatin1(name)), std::string(name) + "\n"));
  // Typing "ausdruck" must load "ausdruck" although "ausdruck.txt" exists too; typing "b" finds no
  // such file and falls to "b.txt"; "fehlt" exists in neither form and opens nothing.
  const struct {
    const char* getippt;
    const char* geladen;  // nullptr: the button stays greyed
  } faelle[] = {{"ausdruck", "ausdruck\n"}, {"ausdruck.txt", "ausdruck.txt\n"},
                {"roh", "roh\n"},           {"b", "b.txt\n"},
                {"b.txt", "b.txt\n"},       {"fehlt", nullptr}};
  for (const bool mitEnter : {false, true}) {
    for (const auto& f : faelle) {
      SCOPED_TRACE(std::string(f.getippt) + (mitEnter ? " Enter" : " Knopf"));
      Memo("QuellMemo").SetzeText("vorher\n");
      bool knopfAn = false;
      QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // The typed names are relative, so the dialog must first stand in the folder with the test
        // files.
        dlg->setDirectory(ordner.path());
        // This object name belongs to Qt's own file dialog; a native dialog of the platform would
        // have no such child widget.
        auto* feld = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* knoepfe = dlg->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(feld && knoepfe);
        // As the user types: in the active dialog, into the focused field.
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
        feld->setFocus();
        QTest::keyClicks(feld, QString::fromLatin1(f.getippt));
        knopfAn = knoepfe->button(QDialogButtonBox::Open)->isEnabled();
        if (!f.geladen) return dlg->reject();
        if (mitEnter)
          QTest::keyClick(feld, Qt::Key_Return);
        else
          QTest::mouseClick(knoepfe->button(QDialogButtonBox::Open), Qt::LeftButton);
        // A dialog that did not accept the name is closed here; otherwise trigger() would never
        // return and the test would hang instead of failing.
        if (dlg->isVisible()) dlg->reject();
      });
      fenster_->Menue().Oeffnen->trigger();
      if (!mitEnter) {
        EXPECT_EQ(knopfAn, f.geladen != nullptr);
      }
      EXPECT_EQ(Memo("QuellMemo").Text(), f.geladen ? f.geladen : "vorher\n");
    }
  }
}

// The loaded text is where undo stops; every edit after it can be undone and redone.
TEST_F(FensterAufbau, NachDemOeffnenLaesstSichJedeAenderungZuruecknehmen) {
  Editor& quelle = Memo("QuellMemo");
  quelle.SetzeText("alt\n");
  ASSERT_TRUE(fenster_->QuelleLaden(QString::fromStdString(Fixture("gui_probe.txt"))));
  const std::string geladen = quelle.Text();
  ASSERT_FALSE(geladen.empty());
  EXPECT_FALSE(quelle.isUndoAvailable());
  quelle.SetzeCursor({1, 1});
  QTest::keyClicks(&quelle, QStringLiteral("XYZ"));
  EXPECT_EQ(quelle.Text(), "XYZ" + geladen);
  QTest::keyClick(&quelle, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(quelle.Text(), geladen);
  QTest::keyClick(&quelle, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(quelle.Text(), geladen);
  QTest::keyClick(&quelle, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(quelle.Text(), "XYZ" + geladen);
}

// A long text goes into the source editor while the window handles events, locked as during a run;
// undo stops at the loaded text as after any opening.
TEST_F(FensterAufbau, LangerTextWirdGeoeffnetWaehrendDasFensterBedienbarBleibt) {
  const QString datei = prg_.path() + QStringLiteral("/lang.txt");
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "Objekt: Licht " + std::to_string(i) + "\n";
  ASSERT_TRUE(DateiSchreiben(datei, text));
  fenster_->show();
  Editor& quelle = Memo("QuellMemo");
  quelle.SetzeText("alt\n");
  int gesperrtGesehen = 0;
  // The helper loads the file and counts in gesperrtGesehen how often it saw the editor locked
  // meanwhile. A count of 0 would mean that no event was handled while the text went in.
  ASSERT_TRUE(LadenUnterBeobachtung(datei, gesperrtGesehen));
  EXPECT_GT(gesperrtGesehen, 0);
  EXPECT_FALSE(quelle.isReadOnly());
  // The text ends with its 200000th line feed, and that last one does not open a further, empty
  // line.
  EXPECT_EQ(quelle.Zeilen().Count(), 200000);
  EXPECT_EQ(quelle.Text(), text);
  EXPECT_FALSE(quelle.isUndoAvailable());
}

TEST_F(FensterAufbau, OeffnenEinerFehlendenDateiMeldetUndBehaeltDieQuelle) {
  Memo("QuellMemo").SetzeText("alter Text\n");
  const QString datei = prg_.path() + QStringLiteral("/fehlt.txt");
  EXPECT_FALSE(fenster_->QuelleLaden(datei));
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(meldungen_[0].contains(datei)) << meldungen_[0].toStdString();
  // The reason follows the file name.
  EXPECT_GT(meldungen_[0].size(), datei.size() + 30) << meldungen_[0].toStdString();
  EXPECT_EQ(Memo("QuellMemo").Text(), "alter Text\n");
}

// A file too large for the memory: a message naming the step and the file, the source stays, and
// the window goes on working.
TEST_F(FensterAufbau, OeffnenOhneGenugSpeicherMeldetUndBleibtBenutzbar) {
  if (!SPEICHERGRENZE_MOEGLICH) GTEST_SKIP() << "no memory limit under ThreadSanitizer";
  Memo("QuellMemo").SetzeText("alter Text\n");
  const QString gross = prg_.path() + QStringLiteral("/gross.txt");
  const QString klein = prg_.path() + QStringLiteral("/klein.txt");
  {
    QFile f(gross);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Text in the first 64 KiB, which decide that it is read on; sparse after them: no room on disk.
    ASSERT_EQ(f.write(QByteArray(32 << 10, 'x').replace(1, 1, "\n").repeated(2)), qint64{64} << 10);
    ASSERT_TRUE(f.resize(qint64{1} << 31));
  }
  ASSERT_TRUE(DateiSchreiben(klein, "neu\n"));
  {
    const SpeicherGrenze grenze(std::size_t{256} << 20);
    EXPECT_FALSE(fenster_->QuelleLaden(gross));
  }
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_EQ(meldungen_[0], QStringLiteral("nicht genug Arbeitsspeicher beim Lesen von \"%1\"").arg(gross));
  EXPECT_EQ(Memo("QuellMemo").Text(), "alter Text\n");
  EXPECT_TRUE(fenster_->QuelleLaden(klein));
  EXPECT_EQ(Memo("QuellMemo").Text(), "neu\n");
}

}  // namespace
}  // namespace auswerten::app::test
