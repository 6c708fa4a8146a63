// The "Export" menu: file names, pages, the written bytes, failures, auto-open and the folder rule.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <new>

#include "../files/other_user.h"
#include "app/export_commands.h"
#include "app/export_folder.h"
#include "app/pages.h"
#include "app/status_line.h"
#include "app_test_support.h"
#include "build_info.h"
#include "engine/formatting_run.h"
#include "engine/views.h"
#include "export/file_naming.h"
#include "export/writers.h"

namespace auswerten::app::test {
namespace {

using ExportTest = FensterTest;

// The editors of the pages, in page order, that "alles nach ..." writes: the comparison page only
// once it holds a comparison.
std::vector<const char*> Editoren() {
  std::vector<const char*> namen;
  for (const Seite& s : Seiten())
    if (s.ansicht && !VomVergleich(*s.ansicht)) namen.push_back(Name(*s.ansicht).data());
  return namen;
}

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QStringList Dateien(const QString& ordner) { return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

TEST_F(ExportTest, AktuellesNachTextVorUndNachEinemLauf) {
  fenster_->PageDock()->setCurrentIndex(1);
  fenster_->Menue().exporte[4]->trigger();
  EXPECT_TRUE(QFileInfo::exists(Export("ZielMemo.TXT")));

  Memo("QuellMemo").SetzeZeilen(FixtureZeilen("gui_probe.txt"));
  fenster_->UebernehmeBtnClick();
  ASSERT_EQ(fenster_->HW_PanelCaption(), QStringLiteral("[Modul]"));
  fenster_->Menue().exporte[4]->trigger();
  EXPECT_TRUE(QFileInfo::exists(Export("M_ZielMemo.TXT")));
  EXPECT_TRUE(QFileInfo::exists(Export("ZielMemo.TXT")));  // the earlier file stays
  EXPECT_TRUE(meldungen_.isEmpty());
}

// A run that fails after its header analysis leaves the kind of the run before: on HW_Panel and in
// the file names alike.
TEST_F(ExportTest, FehlgeschlagenerLaufLaesstDieKennungDesLetzten) {
  Memo("QuellMemo").SetzeZeilen(FixtureZeilen("gui_probe.txt"));
  fenster_->UebernehmeBtnClick();
  fenster_->SetzeLaufFunktion(
      [](const ZeilenListe&, const Optionen&, Ansichten& a, LaufZustand&, const Fortschritt&) -> bool {
        a.druckart = Druckart::Objekt;
        throw std::bad_alloc();
      });
  fenster_->UebernehmeBtnClick();
  EXPECT_EQ(fenster_->HW_PanelCaption(), QStringLiteral("[Modul]"));
  fenster_->PageDock()->setCurrentIndex(1);
  fenster_->Menue().exporte[4]->trigger();
  EXPECT_EQ(Dateien(fenster_->TMPPFAD()), QStringList{QStringLiteral("M_ZielMemo.TXT")});
}

TEST_F(ExportTest, SeitenOhneEditorSchreibenNichts) {
  fenster_->Menue().ExporteAutomatischOeffnen->trigger();
  for (const char* seite : {"OptionPage", "TabSheet4"}) {
    fenster_->PageDock()->setCurrentWidget(fenster_->PageDock()->findChild<QWidget*>(QString::fromLatin1(seite)));
    for (QAction* a : {fenster_->Menue().exporte[0], fenster_->Menue().exporte[2], fenster_->Menue().exporte[4]})
      a->trigger();
  }
  EXPECT_TRUE(Dateien(fenster_->TMPPFAD()).isEmpty());
  EXPECT_TRUE(geoeffnet_.isEmpty());
  EXPECT_TRUE(meldungen_.isEmpty());
}

TEST_F(ExportTest, AllesSchreibtJedeAnsichtVerweiseZuletzt) {
  Memo("QuellMemo").SetzeZeilen(FixtureZeilen("gui_probe.txt"));
  fenster_->UebernehmeBtnClick();
  fenster_->Menue().ExporteAutomatischOeffnen->trigger();
  fenster_->Menue().exporte[5]->trigger();  // alles nach Text
  QStringList erwartet;
  for (const char* name : Editoren()) erwartet << Export("M_") + QString::fromLatin1(name) + QStringLiteral(".TXT");
  // Each file is opened as soon as it is written, so the order opened is the order written.
  EXPECT_EQ(geoeffnet_, erwartet);
  EXPECT_EQ(Dateien(fenster_->TMPPFAD()).size(), static_cast<qsizetype>(ANZAHL_AUSDRUCK_ANSICHTEN));
}

// After each export the status text says how many files went into which folder; a click on it
// opens the folder.
TEST_F(ExportTest, StatustextNenntAnzahlUndOrdner) {
  const QString ordner = QDir::toNativeSeparators(QDir::cleanPath(fenster_->TMPPFAD()));
  StatusZeile& status = *fenster_->Statuszeile();
  EXPECT_EQ(status.Meldung(), QString());
  const int optionSeite =
      fenster_->PageDock()->indexOf(fenster_->PageDock()->findChild<QWidget*>(QStringLiteral("OptionPage")));
  const QString alle = QStringLiteral("%1 Dateien nach %2 geschrieben").arg(Editoren().size());
  const struct {
    int seite;
    int eintrag;
    QString meldung;
  } faelle[] = {
      {0, 5, alle},                                                     // alles nach Text
      {1, 0, QStringLiteral("1 Datei nach %1 geschrieben")},            // aktuelles nach HTML
      {optionSeite, 2, QStringLiteral("1 Datei nach %1 geschrieben")},  // nothing on the option page: the note stays
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.meldung.toStdString());
    fenster_->PageDock()->setCurrentIndex(f.seite);
    fenster_->Menue().exporte[static_cast<std::size_t>(f.eintrag)]->trigger();
    EXPECT_EQ(status.Meldung(), f.meldung.arg(ordner));
  }
  EXPECT_TRUE(status.text().contains(QStringLiteral("<a "))) << status.text().toStdString();
  emit status.linkActivated(QStringLiteral("ordner"));
  EXPECT_EQ(geoeffnet_, QStringList{ordner});
  EXPECT_TRUE(meldungen_.isEmpty());

  // A narrow window shortens the folder in the middle, not the count, and is not held wider by it.
  fenster_->show();
  const int schmal = std::max(500, fenster_->minimumSizeHint().width());
  fenster_->resize(schmal, 400);
  QApplication::processEvents();
  EXPECT_EQ(fenster_->width(), schmal);
  EXPECT_TRUE(status.text().startsWith(QStringLiteral("<a href=\"ordner\">1 Datei nach ")))
      << status.text().toStdString();
  // How much is shortened depends on the narrowest width the pages leave; what is shown fits.
  const QString gezeigt = QString(status.text()).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  EXPECT_LE(status.fontMetrics().horizontalAdvance(gezeigt), status.contentsRect().width())
      << status.text().toStdString();
  EXPECT_TRUE(status.text().endsWith(QStringLiteral("Export geschrieben</a>"))) << status.text().toStdString();
}

// The note describes the views written: the next file opened and the next run make them other
// views, and take it away (a link to the folder stays no more either).
TEST_F(ExportTest, StatustextGehtMitDemNaechstenOeffnenUndStart) {
  StatusZeile& status = *fenster_->Statuszeile();
  const QString datei = prg_.path() + QStringLiteral("/quelle.txt");
  ASSERT_TRUE(DateiSchreiben(datei, "Modul: A1 Test\n"));
  const std::function<void()> weiter[] = {[&] { ASSERT_TRUE(fenster_->QuelleLaden(datei)); },
                                          [&] { fenster_->UebernehmeBtnClick(); }};
  for (const auto& danach : weiter) {
    fenster_->Menue().exporte[5]->trigger();  // alles nach Text
    ASSERT_FALSE(status.Meldung().isEmpty());
    danach();
    EXPECT_EQ(status.Meldung(), QString());
    EXPECT_EQ(status.Ordner(), QString());
    EXPECT_FALSE(status.text().contains(QStringLiteral("<a "))) << status.text().toStdString();
  }
}

// Without a program to open documents or folders: one message names what was written and not opened.
TEST_F(ExportTest, OeffnerFehltGibtEineMeldung) {
  oeffnerStartet_ = false;
  fenster_->Menue().ExporteAutomatischOeffnen->trigger();
  fenster_->Menue().exporte[5]->trigger();  // alles nach Text
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("nicht geöffnet"))) << meldungen_[0].toStdString();
  for (const char* name : Editoren())
    EXPECT_TRUE(meldungen_[0].contains(Export(name) + QStringLiteral(".TXT"))) << name;
  EXPECT_EQ(Dateien(fenster_->TMPPFAD()).size(), static_cast<qsizetype>(Editoren().size()));

  meldungen_.clear();
  fenster_->Statuszeile()->OrdnerOeffnen();
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(meldungen_[0].startsWith(QStringLiteral("Der Ordner \"%1\" kann nicht geöffnet werden: ")
                                           .arg(QDir::toNativeSeparators(QDir::cleanPath(fenster_->TMPPFAD())))))
      << meldungen_[0].toStdString();
}

// The desktop's opener starts but finds no program (a bare desktop): the window says what was not
// opened and why, for the folder of the note and for the files opened after an export.
TEST_F(ExportTest, OeffnerOhneProgrammGibtEineMeldung) {
  QTemporaryDir bin;
  const QString skript = bin.path() + QStringLiteral("/xdg-open");
  ASSERT_TRUE(
      DateiSchreiben(skript, "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n"));
  QFile::setPermissions(skript, QFile::ReadOwner | QFile::ExeOwner);
  const QByteArray pfadVorher = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin.path()) + ':' + pfadVorher);
  SetzeDokumentOeffner({});
  const QString ordner = QDir::toNativeSeparators(QDir::cleanPath(fenster_->TMPPFAD()));

  fenster_->Menue().ExporteAutomatischOeffnen->trigger();
  fenster_->Menue().exporte[5]->trigger();  // alles nach Text
  EXPECT_TRUE(meldungen_.isEmpty());        // the openers have started
  QTRY_COMPARE_WITH_TIMEOUT(meldungen_.size(), 1, 10000);
  QTest::qWait(500);
  ASSERT_EQ(meldungen_.size(), 1) << meldungen_.join('\n').toStdString();
  EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("nicht geöffnet"))) << meldungen_[0].toStdString();
  EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("kein Programm"))) << meldungen_[0].toStdString();
  for (const char* name : Editoren())
    EXPECT_TRUE(meldungen_[0].contains(Export(name) + QStringLiteral(".TXT"))) << name;

  meldungen_.clear();
  fenster_->Statuszeile()->OrdnerOeffnen();
  QTRY_COMPARE_WITH_TIMEOUT(meldungen_.size(), 1, 10000);
  EXPECT_TRUE(meldungen_[0].startsWith(QStringLiteral("Der Ordner \"%1\" kann nicht geöffnet werden: ").arg(ordner)))
      << meldungen_[0].toStdString();
  EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("kein Programm"))) << meldungen_[0].toStdString();
  qputenv("PATH", pfadVorher);
}

// Each entry of the menu runs its own named command: the page shown or all pages, in its format.
TEST_F(ExportTest, JederEintragSeinBefehl) {
  const struct {
    void (TForm1::*befehl)();
    int eintrag;
    const char* endung;
    bool alles;
  } befehle[] = {
      {&TForm1::aktuellHTML_MenuClick, 0, ".HTML", false}, {&TForm1::allesHTML_MemuClick, 1, ".HTML", true},
      {&TForm1::aktuellRTF_MenuClick, 2, ".RTF", false},   {&TForm1::allesRTF_MenuClick, 3, ".RTF", true},
      {&TForm1::aktuellText_MenuClick, 4, ".TXT", false},  {&TForm1::allesText_MenuClick, 5, ".TXT", true},
  };
  fenster_->PageDock()->setCurrentIndex(1);
  for (const auto& b : befehle) {
    QStringList erwartet;
    for (const char* name : Editoren())
      if (b.alles || QLatin1String(name) == QLatin1String("ZielMemo"))
        erwartet << QString::fromLatin1(name) + QString::fromLatin1(b.endung);
    erwartet.sort();
    for (bool ueberDasMenue : {false, true}) {
      for (const QString& datei : Dateien(fenster_->TMPPFAD())) QFile::remove(fenster_->TMPPFAD() + datei);
      if (ueberDasMenue) {
        fenster_->Menue().exporte[static_cast<std::size_t>(b.eintrag)]->trigger();
      } else {
        (fenster_.get()->*b.befehl)();
      }
      EXPECT_EQ(Dateien(fenster_->TMPPFAD()), erwartet) << b.eintrag << " " << ueberDasMenue;
    }
  }
}

TEST_F(ExportTest, AutomatischOeffnenSchaltetHinUndHer) {
  fenster_->PageDock()->setCurrentIndex(0);
  QAction* schalter = fenster_->Menue().ExporteAutomatischOeffnen;
  const struct {
    bool klicken;
    bool erwartetGeoeffnet;
  } schritte[] = {{false, false}, {true, true}, {true, false}};
  for (const auto& s : schritte) {
    if (s.klicken) schalter->trigger();
    EXPECT_EQ(schalter->isChecked(), s.erwartetGeoeffnet);
    geoeffnet_.clear();
    fenster_->Menue().exporte[4]->trigger();
    EXPECT_EQ(geoeffnet_.size(), s.erwartetGeoeffnet ? 1 : 0);
  }
}

// The files of the window equal what the writers give for the engine's views directly, which is
// what the batch tool writes.
TEST_F(ExportTest, DateienGleichDenSchreibernAufDerEngineAusgabe) {
  const ZeilenListe quelle = FixtureZeilen("gui_probe.txt");
  Memo("QuellMemo").SetzeZeilen(quelle);
  fenster_->UebernehmeBtnClick();

  Ansichten a;
  LaufZustand zustand;
  UebernehmeBtnClick(quelle, Optionen{}, a, zustand);

  QTemporaryDir direkt;
  const struct {
    int aktion;
    std::string_view endung;
    void (*schreiber)(const ExportQuelle&, const std::string&, bool&, std::string*);
  } formate[] = {{1, ENDUNG_HTML, &ExportNachHTML}, {3, ENDUNG_RTF, &ExportNachRTF}, {5, ENDUNG_TEXT, &ExportNachText}};
  for (const auto& f : formate) {
    SCOPED_TRACE(std::string(f.endung));
    meldungen_.clear();
    fenster_->Menue().exporte[static_cast<std::size_t>(f.aktion)]->trigger();
    QStringList fehlgeschlagen;
    for (const Seite& seite : Seiten()) {
      if (!seite.ansicht || VomVergleich(*seite.ansicht)) continue;
      const Ansicht ansicht = *seite.ansicht;
      const std::string_view name = Name(ansicht);
      SCOPED_TRACE(name);
      const ZeilenListe& zeilen = VomLauf(ansicht) ? a[ansicht].zeilen : quelle;
      const ExportQuelle q{&WieEditor(zeilen), &Aussehen(ansicht).highlighter(), Aussehen(ansicht).hintergrund};
      const std::string datei = ExportDateiName("", "[Modul]", std::string(name), f.endung);
      bool ok = false;
      f.schreiber(q, direkt.path().toStdString() + "/" + datei, ok, nullptr);
      const QString fensterDatei = fenster_->TMPPFAD() + QString::fromStdString(datei);
      EXPECT_EQ(QFileInfo::exists(fensterDatei), ok);
      if (ok)
        EXPECT_EQ(Inhalt(fensterDatei), Inhalt(direkt.path() + QStringLiteral("/") + QString::fromStdString(datei)));
      else
        fehlgeschlagen << fensterDatei;
    }
    // One message names every file that could not be written.
    if (fehlgeschlagen.isEmpty()) {
      EXPECT_TRUE(meldungen_.isEmpty());
    } else {
      ASSERT_EQ(meldungen_.size(), 1);
      for (const QString& d : fehlgeschlagen) EXPECT_TRUE(meldungen_[0].contains(d)) << d.toStdString();
    }
  }
}

// The batch tool on the same printout writes the same files, byte for byte: the window's fixture,
// and the sample printout, whose names with umlauts fill the change-over page.
TEST_F(ExportTest, DateienGleichDenenDesStapelwerkzeugs) {
  for (const std::string& ausdruck :
       {Fixture("gui_probe.txt"), std::string(AUSWERTEN_QUELLORDNER "/examples/modulliste.txt")}) {
    SCOPED_TRACE(ausdruck);
    QTemporaryDir cliOrdner;
    QProcess cli;
    cli.start(QStringLiteral(AUSWERTEN_CLI),
              {QStringLiteral("--out"), cliOrdner.path(), QStringLiteral("--format"), QStringLiteral("txt"),
               QStringLiteral("--format"), QStringLiteral("html"), QStringLiteral("--format"), QStringLiteral("rtf"),
               QString::fromStdString(ausdruck)});
    ASSERT_TRUE(cli.waitForStarted()) << AUSWERTEN_CLI << ": " << cli.errorString().toStdString();
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QStringList cliDateien = Dateien(cliOrdner.path());
    ASSERT_FALSE(cliDateien.isEmpty());

    for (const QString& datei : Dateien(fenster_->TMPPFAD())) QFile::remove(fenster_->TMPPFAD() + datei);
    ZeilenListe quelle;
    ASSERT_TRUE(EingabeDateiLesen(ausdruck, quelle));
    Memo("QuellMemo").SetzeZeilen(quelle);
    Memo("VerweiseAusMemo").SetzeText("");  // the references of the run before stay otherwise
    fenster_->UebernehmeBtnClick();
    for (int aktion : {1, 3, 5}) fenster_->Menue().exporte[static_cast<std::size_t>(aktion)]->trigger();
    EXPECT_TRUE(meldungen_.isEmpty());
    EXPECT_EQ(Dateien(fenster_->TMPPFAD()), cliDateien);
    for (const QString& datei : cliDateien)
      EXPECT_EQ(Inhalt(fenster_->TMPPFAD() + datei), Inhalt(cliOrdner.path() + QStringLiteral("/") + datei))
          << datei.toStdString();
  }
}

TEST_F(ExportTest, NichtSchreibbarerOrdnerGibtEineMeldungMitAllenDateien) {
  // The export folder disappears and a file takes its place: every write fails.
  const QString ordner = fenster_->TMPPFAD();
  ASSERT_TRUE(QDir(ordner).removeRecursively());
  ASSERT_TRUE(DateiSchreiben(ordner.chopped(1), ""));
  fenster_->Menue().ExporteAutomatischOeffnen->trigger();
  fenster_->Menue().exporte[5]->trigger();
  ASSERT_EQ(meldungen_.size(), 1);
  // Each file with the system's reason.
  for (const char* name : Editoren())
    EXPECT_TRUE(meldungen_[0].contains(
        QStringLiteral("\"%1%2.TXT\": %3")
            .arg(ordner, QString::fromLatin1(name), QString::fromLocal8Bit(std::strerror(ENOTDIR)))))
        << meldungen_[0].toStdString();
  EXPECT_TRUE(geoeffnet_.isEmpty());
  EXPECT_TRUE(fenster_->Statuszeile()->Meldung().startsWith(QStringLiteral("Keine Datei nach ")));
}

// A write-protected file is not replaced, and the message says so in the batch tool's words.
TEST_F(ExportTest, SchreibgeschuetzteDateiBleibtUndWirdGemeldet) {
  const QString datei = fenster_->TMPPFAD() + QStringLiteral("ZielMemo.TXT");
  ASSERT_TRUE(DateiSchreiben(datei, "alt"));
  ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  fenster_->PageDock()->setCurrentIndex(1);
  fenster_->Menue().exporte[4]->trigger();  // aktuelles nach Text
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("\"%1\" ist schreibgesch\u00fctzt").arg(datei)))
      << meldungen_[0].toStdString();
  EXPECT_EQ(Inhalt(datei), QByteArray("alt"));
}

// In an export folder others may write into, another user's link is not followed: the file it
// points to keeps its content and the message names the link and its owner.
TEST_F(ExportTest, FremdeVerknuepfungImGeteiltenOrdnerWirdNichtBeschrieben) {
  const auswerten::test::FremderBenutzer fremd;
  if (!fremd.Da()) GTEST_SKIP() << fremd.Grund();
  const QString ordner = fenster_->TMPPFAD();
  const QString geheim = ordner + QStringLiteral("../geheim-") + QString::number(::getpid());
  ASSERT_TRUE(DateiSchreiben(geheim, "alt"));
  ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 01777), 0);
  const QString datei = ordner + QStringLiteral("ZielMemo.TXT");
  ASSERT_TRUE(QFile::link(geheim, datei));
  ASSERT_EQ(::lchown(QFile::encodeName(datei).constData(), fremd.Uid(), fremd.Gid()), 0);
  fenster_->PageDock()->setCurrentIndex(1);
  fenster_->Menue().exporte[4]->trigger();  // aktuelles nach Text
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(meldungen_[0].contains(
      QStringLiteral("\"%1\": die Datei ist eine symbolische Verkn\u00fcpfung des Benutzers %2 in einem Ordner, in den "
                     "auch andere schreiben d\u00fcrfen; ihr wird nicht gefolgt")
          .arg(datei, QString::fromStdString(fremd.Name()))))
      << meldungen_[0].toStdString();
  EXPECT_EQ(Inhalt(geheim), QByteArray("alt"));
  QFile::remove(geheim);
}

// Memory running out while a view is exported: a message naming the step and the file instead of a
// write error or an end of the program, and the window goes on working.
TEST_F(ExportTest, ExportOhneGenugSpeicherMeldetUndBleibtBenutzbar) {
  if (!SPEICHERGRENZE_MOEGLICH) GTEST_SKIP() << "no memory limit under ThreadSanitizer";
  std::string zeile(200, 'x');
  ZeilenListe viel;
  for (int i = 0; i < 300000; ++i) viel.Append(zeile);  // 60 MB
  Memo("QuellMemo").SetzeZeilen(viel);
  fenster_->PageDock()->setCurrentIndex(0);
  {
    const SpeicherGrenze grenze(std::size_t{64} << 20);
    fenster_->Menue().exporte[2]->trigger();  // aktuelles nach RTF
  }
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(meldungen_[0].contains(
      QStringLiteral("nicht genug Arbeitsspeicher beim Export nach \"%1QuellMemo.RTF\"").arg(fenster_->TMPPFAD())))
      << meldungen_[0].toStdString();
  EXPECT_TRUE(Dateien(fenster_->TMPPFAD()).isEmpty());
  Memo("QuellMemo").SetzeText("klein\n");
  fenster_->Menue().exporte[2]->trigger();
  EXPECT_EQ(meldungen_.size(), 1);
  EXPECT_EQ(Dateien(fenster_->TMPPFAD()), QStringList{QStringLiteral("QuellMemo.RTF")});
}

TEST(ExportOrdner, Regel) {
  App();
  QTemporaryDir basis;
  const QString b = basis.path() + QStringLiteral("/");
  const QString dok = b + QStringLiteral("dokumente");
  QDir().mkpath(b + QStringLiteral("vorhanden/Export"));
  QDir().mkpath(b + QStringLiteral("alsdatei"));
  ASSERT_TRUE(DateiSchreiben(b + QStringLiteral("alsdatei/Export"), ""));
  QDir().mkpath(b + QStringLiteral("echt"));
  QFile::link(b + QStringLiteral("echt"), b + QStringLiteral("verknuepft"));
  QDir().mkpath(b + QStringLiteral("mitlink"));
  QFile::link(b + QStringLiteral("echt"), b + QStringLiteral("mitlink/Export"));
  // The rule of the program folder holds for a program in its build folder.
  for (const char* ordner : {"neu", "vorhanden", "alsdatei", "mitlink"}) {
    QDir().mkpath(b + QLatin1String(ordner));
    ASSERT_TRUE(DateiSchreiben(b + QLatin1String(ordner) + QStringLiteral("/" AUSWERTEN_BAUORDNER_MARKE), ""));
  }

  const struct {
    QString prg;
    QString erwartet;
  } faelle[] = {
      {b + QStringLiteral("neu/"), b + QStringLiteral("neu/Export/")},
      {b + QStringLiteral("vorhanden"), b + QStringLiteral("vorhanden/Export/")},
      {b + QStringLiteral("alsdatei/"), b + QStringLiteral("alsdatei/")},
      {b + QStringLiteral("mitlink/"), b + QStringLiteral("mitlink/Export/")},
      // Neither the folder nor its parent can be made (a read-only system folder).
      {QStringLiteral("/proc/auswerten-gibt-es-nicht/"), dok + QStringLiteral("/Export/")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.prg.toStdString());
    EXPECT_EQ(ExportOrdnerBestimmen(f.prg, dok), f.erwartet);
    EXPECT_TRUE(QFileInfo(f.erwartet).isDir());
  }
}

}  // namespace
}  // namespace auswerten::app::test
