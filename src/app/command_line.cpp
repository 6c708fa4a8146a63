#include "app/command_line.h"

#include <QCommandLineParser>

#include "build_info.h"

namespace auswerten::app {

FensterAufruf FensterArgumenteLesen(const QStringList& argumente) {
  QCommandLineParser parser;
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")});
  parser.addOption(hilfe);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("DATEI"), QString());
  FensterAufruf aufruf;
  // Known options are taken even when others are unknown: "--version" must work before the
  // toolkit has removed its own options.
  const bool ok = parser.parse(argumente);
  aufruf.hilfe = parser.isSet(hilfe);
  aufruf.version = parser.isSet(version);
  const QStringList dateien = parser.positionalArguments();
  if (!ok)
    aufruf.fehler = parser.errorText();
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
      "Öffnet das Fenster zum Formatieren eines Ausdrucks. DATEI wird beim Start in die Seite\n"
      "\"QuellPage\" geladen wie mit \"Datei\" / \"&öffnen\".\n"
      "\n"
      "Optionen:\n"
      "  -h, --help       zeigt diese Hilfe und endet\n"
      "  -V, --version    zeigt die Version und endet\n"
      "  --               alles Weitere ist die DATEI, auch wenn es mit \"-\" beginnt\n"
      "Dazu die Optionen des Qt-Toolkits, z. B. -platform NAME oder -display ANZEIGE.\n"
      "\n"
      "Rückgabewerte: 0 nach dem Schließen des Fensters oder nach --help und --version,\n"
      "2 bei falschem Aufruf.\n"
      "\n"
      "Ohne Fenster formatiert auswerten-cli einen Ausdruck (siehe auswerten-cli --help).\n"
      "\n" AUSWERTEN_FEHLER_MELDEN);
}

QString FensterVersion() { return QStringLiteral("auswerten " AUSWERTEN_VERSION "\n" AUSWERTEN_COPYRIGHT); }

}  // namespace auswerten::app
