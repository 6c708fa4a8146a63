/*
 * Supplies the German usage notes as one constant string: terms of use, how to assemble and paste
 * the input, what the program offers, and a preparation step for version 5 of the installation.
 * Nothing is read or computed at run time, so each call gives the same text.
 */
#include "app/help_text.h"

namespace auswerten::app {

QString HinweisText() {
  // The compiler joins the adjacent literals into one static string, so a call copies no
  // characters. Only a \n ends a line: the piece closing with "Konfigurationsprogramms der " runs
  // on into "Hausautomation", and its trailing blank keeps the two words apart. Quotes inside the
  // text need their backslash.
  return QStringLiteral(
      "Hinweise zur Benutzung\n"
      "\n"
      "Die Benutzung dieses Programms erfolgt auf eigene Gefahr.\n"
      "\n"
      "Für den privaten Gebrauch darf das Programm kostenlos weitergegeben und frei benutzt werden.\n"
      "\n"
      "Die Eingabedaten lassen sich vollständig über das Druckmenü des Konfigurationsprogramms der "
      "Hausautomation zusammenstellen. Werden nur Teile der Daten kopiert, so müssen sie die Schlüsselwörter "
      "\"Modul\" und \"Objekt\" enthalten.\n"
      "\n"
      "Vorschlag für das Zusammenstellen der Daten:\n"
      "  1. Den Ausdruck auf einen PDF-Drucker ausgeben, Papier A3, Querformat, damit keine automatischen "
      "Zeilenumbrüche entstehen.\n"
      "  2. Die PDF-Datei in einem Browser öffnen, alles markieren und kopieren.\n"
      "  3. Den kopierten Text auf der Seite \"QuellPage\" einfügen.\n"
      "  4. Mit \"Start\" auswerten.\n"
      "\n"
      "Hinweise und Verbesserungsvorschläge sind jederzeit willkommen.\n"
      "\n"
      "Wozu dient das Programm?\n"
      "  - Überblick über die Daten des Konfigurationsprogramms\n"
      "  - Formatierung der Makros mit Einrückung\n"
      "  - farbige Syntaxdarstellung\n"
      "  - Hilfe bei verschachtelten \"wenn\" / \"sonnst\" / \"endewenn\": die Option \"Trenner beim "
      "einrücken\" einschalten und die Stellung der Trenner beobachten\n"
      "  - mehrere Ansichten der Daten\n"
      "  - Export nach Text, RTF und HTML, auf Wunsch mit automatischem Öffnen durch die "
      "Standardprogramme des Desktops\n"
      "  - Filtermöglichkeiten\n"
      "\n"
      "Umstellung der Anlage auf Version 5:\n"
      "Vor der Umstellung müssen Umlaute aus den Bezeichnungen von Modulen und Objekten entfernt werden. "
      "Auf Wunsch gibt das Programm deshalb die Module und Objekte aus, deren Namen Umlaute enthalten "
      "(Seite \"Umlaute\").\n"
      "\n"
      "Suchen und Ersetzen ist noch nicht ausreichend getestet.\n"
      "\n"
      "Viel Freude beim Auswerten und viele Grüße\n"
      "der Entwickler\n");
}

}  // namespace auswerten::app
