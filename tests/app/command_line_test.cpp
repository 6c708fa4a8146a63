// The window program's command line: the file it opens at start, --help and --version.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "app/command_line.h"
#include "app_test_support.h"
#include "build_info.h"

namespace auswerten::app::test {
namespace {

// Runs the parser on whole argument lists whose first element is the program name: the row with
// "auswerten" alone yields neither a file nor an error. After "--" an argument counts as a file
// even if it begins with a dash, as "-x.txt" does.
TEST(FensterBefehlszeile, Argumente) {
  const struct {
    QStringList argumente;
    bool hilfe, version;
    QString datei;
    // Only whether there is an error text; the wording is compared in FehlerAufDeutsch.
    bool fehler;
  } faelle[] = {
      {{QStringLiteral("auswerten")}, false, false, {}, false},
      {{QStringLiteral("auswerten"), QStringLiteral("/a b/Küche.txt")},
       false,
       false,
       QStringLiteral("/a b/Küche.txt"),
       false},
      {{QStringLiteral("auswerten"), QStringLiteral("--"), QStringLiteral("-x.txt")},
       false,
       false,
       QStringLiteral("-x.txt"),
       false},
      {{QStringLiteral("auswerten"), QStringLiteral("a"), QStringLiteral("b")}, false, false, {}, true},
      {{QStringLiteral("auswerten"), QStringLiteral("-h")}, true, false, {}, false},
      // Before the toolkit has taken its own options out, they are skipped with their values.
      {{QStringLiteral("auswerten"), QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")},
       false,
       true,
       {},
       false},
      {{QStringLiteral("auswerten"), QStringLiteral("-style=fusion"), QStringLiteral("-reverse"),
        QStringLiteral("--display"), QStringLiteral(":1"), QStringLiteral("a.txt")},
       false,
       false,
       QStringLiteral("a.txt"),
       false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
    const FensterAufruf a = FensterArgumenteLesen(f.argumente);
    EXPECT_EQ(a.hilfe, f.hilfe);
    EXPECT_EQ(a.version, f.version);
    // This also holds for the row with an error: given "a" and "b", the parser returns no file at
    // all rather than the first one.
    EXPECT_EQ(a.datei, f.datei);
    EXPECT_EQ(!a.fehler.isEmpty(), f.fehler) << a.fehler.toStdString();
  }
}

// Wrong arguments are told in German, naming the argument as written.
TEST(FensterBefehlszeile, FehlerAufDeutsch) {
  // These rows leave out the program name; the loop puts it in front, so that the first argument
  // listed is not taken for it.
  const struct {
    QStringList argumente;
    const char* fehler;
  } faelle[] = {
      {{QStringLiteral("--bunt")}, "unbekannte Option \"--bunt\""},
      {{QStringLiteral("-bunt"), QStringLiteral("-x")}, "unbekannte Optionen \"-bunt\", \"-x\""},
      {{QStringLiteral("--help=ja")}, "die Option \"--help\" nimmt keinen Wert"},
      {{QStringLiteral("a.txt"), QStringLiteral("-platform")}, "der Option \"-platform\" fehlt ihr Wert"},
      {{QStringLiteral("a"), QStringLiteral("b")}, "nur eine Datei kann geöffnet werden, nicht 2"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(FensterArgumenteLesen(QStringList{QStringLiteral("auswerten")} + f.argumente).fehler,
              QString::fromUtf8(f.fehler));
  }
}

using FensterStartdatei = FensterTest;

// Follows a path from the argument list through the parser into the source page, then does the
// same with a file that does not exist. The order matters: the second half relies on the two lines
// loaded by the first.
TEST_F(FensterStartdatei, DateiAusDerBefehlszeileLandetImQuellMemo) {
  const QString pfad = prg_.path() + QStringLiteral("/Ausdruck Küche.txt");
  // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
  // and the "c" of "che" is one. The bytes also mix a CRLF with a plain LF, and neither may remain
  // in the lines read.
  ASSERT_TRUE(DateiSchreiben(pfad,
                             "LISTE MODULE\r\nModul: K1 K\xFC"
                             "che\n"));
  const FensterAufruf aufruf = FensterArgumenteLesen({QStringLiteral("auswerten"), pfad});
  ASSERT_EQ(aufruf.datei, pfad);
  ASSERT_TRUE(fenster_->QuelleLaden(aufruf.datei));
  // The single byte FC must arrive as the UTF-8 pair C3 BC. The line break at the end of the file
  // adds no third line.
  EXPECT_EQ(Memo("QuellMemo").Zeilen(), ZeilenListe({"LISTE MODULE",
                                                     "Modul: K1 K\xC3\xBC"
                                                     "che"}));
  EXPECT_TRUE(meldungen_.isEmpty());

  // An unreadable file: a message naming it, and the source page keeps what it had.
  const QString fehlt = prg_.path() + QStringLiteral("/fehlt.txt");
  EXPECT_FALSE(fenster_->QuelleLaden(FensterArgumenteLesen({QStringLiteral("auswerten"), fehlt}).datei));
  ASSERT_EQ(meldungen_.size(), 1);
  EXPECT_TRUE(meldungen_[0].contains(fehlt));
  EXPECT_EQ(Memo("QuellMemo").Zeilen().Count(), 2);
}

// The real program with a wrong option: a German message and exit code 2, whether a display is
// there or not (the toolkit must not be asked for one first).
TEST(FensterProgramm, FalscheOptionMitUndOhneAnzeige) {
  // This test does not use the FensterTest fixture, whose SetUp would otherwise create the
  // application object.
  App();
  for (const bool anzeige : {false, true}) {
    SCOPED_TRACE(anzeige);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The child would inherit these from the desktop or build machine running the tests, and the
    // case without a display would then have one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      umgebung.remove(QString::fromLatin1(name));
    // Qt's offscreen platform stands in for a display, so this case needs no display server
    // either.
    if (anzeige) umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(AUSWERTEN_GUI), {QStringLiteral("--bogus")});
    // False if the program did not start or is still running after 30 seconds; the exit status and
    // output checked below would then mean nothing.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 2);
    // The error and the usage line belong on standard error alone, so that output piped elsewhere
    // stays empty.
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
              QStringLiteral("auswerten: unbekannte Option \"--bogus\"\nVerwendung: auswerten [OPTION]... [DATEI]\n"));
  }
}

// The real program, without any display: --help and --version must not need one.
TEST(FensterProgramm, HilfeUndVersionOhneAnzeige) {
  App();
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) umgebung.remove(QString::fromLatin1(name));
  // Runs the program with one option, expects a normal end with code 0 and nothing on standard
  // error, and returns its standard output. The checks are EXPECT because the fatal ASSERT macros
  // can only be used in functions returning void.
  const auto lauf = [&](const QString& option) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(AUSWERTEN_GUI), {option});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError(), QByteArray());
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  const QString version = lauf(QStringLiteral("--version"));
  EXPECT_TRUE(version.startsWith(QStringLiteral("auswerten " AUSWERTEN_VERSION "\nCopyright (C) 20")))
      << version.toStdString();
  EXPECT_TRUE(version.contains(QStringLiteral("GPL"))) << version.toStdString();
  const QString hilfe = lauf(QStringLiteral("--help"));
  for (const char* teil : {"DATEI", "--help", "--version", "QuellPage"})
    EXPECT_TRUE(hilfe.contains(QString::fromLatin1(teil))) << teil;
  EXPECT_TRUE(hilfe.endsWith(QStringLiteral("\n\n" AUSWERTEN_FEHLER_MELDEN))) << hilfe.toStdString();
  for (const QString& zeile : hilfe.split(QLatin1Char('\n'))) {
    // Keeps the help within a terminal of 80 columns. The size is taken after decoding, so an
    // umlaut counts once and not as its two UTF-8 bytes.
    EXPECT_LE(zeile.size(), 79) << zeile.toStdString();
    // Qt marks the shortcut key in a label with "&"; in text for a terminal it would appear as a
    // stray character.
    EXPECT_FALSE(zeile.contains(QLatin1Char('&'))) << zeile.toStdString();
  }
}

// Without a display to connect to, the window says so in German and ends with 1, not with the
// toolkit's abort.
TEST(FensterProgramm, OhneAnzeigeEineDeutscheMeldung) {
  App();
  // One row without any display variable and one with a display that cannot be reached. The second
  // needs a machine where no server listens at :7391, as the connection has to fail.
  const struct {
    const char* display;  // nullptr: not set
    const char* wo;
  } faelle[] = {{nullptr, "DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt"},
                {":7391", "keine Verbindung zur Anzeige \":7391\""}};
  for (const auto& f : faelle) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      umgebung.remove(QString::fromLatin1(name));
    if (f.display) umgebung.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(f.display));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(AUSWERTEN_GUI), {});
    ASSERT_TRUE(p.waitForFinished(30000));
    // An abort ends the process by a signal, which QProcess reports as CrashExit, so this check
    // tells the program's own ending from the toolkit's.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << f.wo;
    EXPECT_EQ(p.exitCode(), 1) << f.wo;
    // LC_ALL is not set for this child, unlike in the test with the wrong option. It inherits the
    // locale of the tests, and its output is decoded by that same locale.
    EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()),
              QStringLiteral("auswerten: das Fenster kann nicht starten, es gibt keine Anzeige (%1).\n"
                             "Ohne Fenster formatiert auswerten-cli einen Ausdruck (siehe auswerten-cli --help).\n")
                  .arg(QString::fromUtf8(f.wo)));
  }
}

}  // namespace
}  // namespace auswerten::app::test
