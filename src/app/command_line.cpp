#include "app/command_line.h"

#include <QCommandLineParser>

#include "build_info.h"

namespace auswerten::app {

namespace {

// The toolkit's own options, with and without a value. They are accepted and left to the toolkit,
// so the arguments can be checked before it starts (a wrong option then needs no display); once it
// has started, it has taken them out of the arguments.
constexpr const char* TOOLKIT_MIT_WERT[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "display",         "name",     "visual",
    "style",    "stylesheet",         "qmljsdebugger", "dialogs", "fontengine",      "darkmode"};
constexpr const char* TOOLKIT_SCHALTER[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// "--name=wert" and "-name" as the option name the parser knows.
QString OptionsName(const QString& argument) {
  QString name = argument.section(QLatin1Char('='), 0, 0);
  while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
  return name;
}

// The options before "--", as written.
QStringList Optionen(const QStringList& argumente) {
  QStringList optionen;
  for (const QString& a : argumente.mid(1)) {
    if (a == QStringLiteral("--")) break;
    if (a.size() > 1 && a.startsWith(QLatin1Char('-'))) optionen << a;
  }
  return optionen;
}

// The argument as the user wrote it for an option name the parser reports.
QString WieGeschrieben(const QString& name, const QStringList& argumente) {
  for (const QString& a : Optionen(argumente))
    if (OptionsName(a) == name) return a.section(QLatin1Char('='), 0, 0);
  return QStringLiteral("--") + name;
}

// The parser's own messages are English; the window speaks German from the first word.
QString Fehlertext(const QCommandLineParser& parser, const QStringList& argumente, const QStringList& schalter) {
  QStringList unbekannt;
  for (const QString& name : parser.unknownOptionNames())
    unbekannt << QStringLiteral("\"%1\"").arg(WieGeschrieben(name, argumente));
  if (unbekannt.size() == 1) return QStringLiteral("unbekannte Option %1").arg(unbekannt.constFirst());
  if (!unbekannt.isEmpty()) return QStringLiteral("unbekannte Optionen %1").arg(unbekannt.join(QStringLiteral(", ")));
  // Otherwise a switch was given a value ("--help=ja"), or the last option lacks its value.
  for (const QString& a : Optionen(argumente))
    if (a.contains(QLatin1Char('=')) && schalter.contains(OptionsName(a)))
      return QStringLiteral("die Option \"%1\" nimmt keinen Wert").arg(a.section(QLatin1Char('='), 0, 0));
  return QStringLiteral("der Option \"%1\" fehlt ihr Wert").arg(argumente.constLast());
}

}  // namespace

FensterAufruf FensterArgumenteLesen(const QStringList& argumente) {
  QCommandLineParser parser;
  // "-platform" is one option, as the toolkit reads it, not eight letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")});
  parser.addOption(hilfe);
  parser.addOption(version);
  QStringList schalter = hilfe.names() + version.names();
  for (const char* name : TOOLKIT_MIT_WERT)
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("WERT")));
  for (const char* name : TOOLKIT_SCHALTER) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    schalter << QString::fromLatin1(name);
  }
  parser.addPositionalArgument(QStringLiteral("DATEI"), QString());
  FensterAufruf aufruf;
  const bool ok = parser.parse(argumente);
  // --help and --version are answered even beside a wrong argument.
  aufruf.hilfe = parser.isSet(hilfe);
  aufruf.version = parser.isSet(version);
  const QStringList dateien = parser.positionalArguments();
  if (!ok)
    aufruf.fehler = Fehlertext(parser, argumente, schalter);
  else if (dateien.size() > 1)
    aufruf.fehler = QStringLiteral("nur eine Datei kann geöffnet werden, nicht %1").arg(dateien.size());
  else if (dateien.size() == 1 && dateien.constFirst().isEmpty())
    aufruf.fehler = QStringLiteral("leerer Dateiname");
  else if (!dateien.isEmpty())
    aufruf.datei = dateien.constFirst();
  return aufruf;
}
QString FensterHilfe() {
  return QStringLiteral(
      "Verwendung: auswerten [OPTION]... [DATEI]\n"
      "\n"
      "Öffnet das Fenster zum Formatieren eines Ausdrucks. DATEI wird beim Start in\n"
      "die Seite \"QuellPage\" geladen wie mit \"Datei\" / \"öffnen\".\n"
      "\n"
      "Optionen:\n"
      "  -h, --help       zeigt diese Hilfe und endet\n"
      "  -V, --version    zeigt die Version und endet\n"
      "  --               alles Weitere ist die DATEI, auch wenn es mit \"-\" beginnt\n"
      "Dazu die Optionen des Qt-Toolkits, z. B. -platform NAME oder -display ANZEIGE.\n"
      "\n"
      "Rückgabewerte: 0 nach dem Schließen des Fensters oder nach --help und\n"
      "--version, 1 ohne Anzeige für das Fenster, 2 bei falschem Aufruf.\n"
      "\n"
      "Ohne Fenster formatiert auswerten-cli einen Ausdruck (siehe\n"
      "auswerten-cli --help).\n"
      "\n" AUSWERTEN_FEHLER_MELDEN);
}

QString FensterVersion() { return QStringLiteral("auswerten " AUSWERTEN_VERSION "\n" AUSWERTEN_COPYRIGHT); }

}  // namespace auswerten::app
