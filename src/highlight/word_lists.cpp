/*
 * Holds the word lists of both highlighters as arrays fixed at compile time and hands them out as
 * spans. SynAnySyn1's lists and the objects of SynAnySyn2 are written out, while the keywords of
 * SynAnySyn2 are computed from those of SynAnySyn1, so an edit to SCHLUESSEL1 reaches both
 * highlighters. The lists overlap on purpose of the lookup order: a WortTabelle enters keywords,
 * then constants, then objects, and keeps the first entry of a word. It also skips entries longer
 * than 32 bytes without a message, which limits what can be added here.
 */
#include "highlight/word_lists.h"

#include <algorithm>
#include <array>

namespace auswerten::highlight {

namespace {

// Entries with an umlaut or a colon never match a word of the text (umlauts and ":" end a word);
// they stay because the lists are kept as the installation's editors had them.
constexpr std::array<std::string_view, 116> SCHLUESSEL1 = {
    "",
    "ABFRAGE",
    "ABSPIELEN",
    "AKTIVIEREN",
    "AKTIVIERT",
    "ALLEABFRAGEN",
    "ALLEWERTESICHERN",
    "ANZEIGEN",
    "AUFRUFEN",
    "AUSFÜHRUNG_BEI:",
    "AUSGESCHALTET",
    "AUSSCHALTEN",
    "BATTERIELEER",
    "DANN",
    "DATEIVORHANDEN",
    "DATUM",
    "DEAKTIVIEREN",
    "DIMMEN",
    "EINGESCHALTET",
    "EINSCHALTEN",
    "ENDEWENN",
    "ENTRIEGELN",
    "ENTRIEGELT",
    "ERLEDIGT",
    "ERSETZEN",
    "FEIERTAG",
    "GEHEZU",
    "GEOEFFNET",
    "GESCHALTET",
    "GESCHLOSSEN",
    "GLEICH",
    "GROESSER",
    "GROESSERGLEICH",
    "GROSSBUCHSTABEN",
    "GRUPPENZUWEISUNG",
    "HOLEWERT",
    "IST",
    "JAHR",
    "KLEINBUCHSTABEN",
    "KLEINER",
    "KLEINERGLEICH",
    "LESEINTERNETSEITE",
    "LESETEXTPAR",
    "LESEWERTEDATEI",
    "LINKERTEIL",
    "LOESCHEDATEI",
    "LÖSCHEANZEIGE",
    "MAKRO",
    "MINUTE",
    "MODUL",
    "MONAT",
    "MONATSTAG",
    "NICHT",
    "OBJECTS",
    "OBJEKT",
    "OBJEKTBEZ",
    "OBJEKTNAME",
    "ODER",
    "OEFFNEN",
    "RAUFDIMMEN",
    "RAUFFAHREN",
    "RECHTERTEIL",
    "RUNTERDIMMEN",
    "RUNTERFAHREN",
    "SCHALTDAUER",
    "SCHLIESSEDATEI",
    "SCHLIESSEDATEIEN",
    "SCHLIESSEN",
    "SCHREIBEDATEI",
    "SEKUNDE",
    "SELBST",
    "SENDE",
    "SENDEMAIL",
    "SENDEMAILANHANG",
    "SENDESMS",
    "SETZEHISTORYDIFFERENZ",
    "SETZEKONFIG",
    "SETZEWERT",
    "SETZEZEITTABELLENWERT",
    "SICHTBAR",
    "SONNENAUFGANG",
    "SONNENUNTERGANG",
    "SONST",
    "SPRACHAUSGABE",
    "STARTE",
    "STARTEPROGRAMM",
    "STARTPROGRAMM",
    "STARTUHR",
    "STOPPDIMMEN",
    "STOPPE",
    "STOPPUHR",
    "STUNDE",
    "TEMPERATURABSENKUNG",
    "TEXTLÄNGE",
    "TEXTPOSITION",
    "TEXTTEIL",
    "TEXTZWISCHEN",
    "TUEROEFFNEN",
    "TYP",
    "UHRZEIT",
    "UHRZEITSEKUNDE",
    "UMSCHALTEN",
    "UND",
    "UNGLEICH",
    "UNSICHTBAR",
    "VERBINDUNGSFEHLER",
    "VERLASSEN",
    "VERRIEGELN",
    "VERRIEGELT",
    "WARTE",
    "WEITERE",
    "WENN",
    "WOCHENTAG",
    "ZEIT",
    "ZUFALLSZEIT",
    "ZWISCHEN",
};

// Apart from AUSFüHREN, the words here are in SCHLUESSEL1 too. A lookup that asks the keywords
// first therefore gives WARTE, for example, the art Schluesselwort and not Konstante.
constexpr std::array<std::string_view, 52> KONSTANTEN1 = {
    "",
    "ABFRAGE",
    "ABSPIELEN",
    "AKTIVIEREN",
    "ALLEABFRAGEN",
    "ALLEWERTESICHERN",
    "ANZEIGEN",
    "AUSFüHREN",
    "AUSSCHALTEN",
    "DEAKTIVIEREN",
    "DIMMEN",
    "EINSCHALTEN",
    "ENTRIEGELN",
    "ERLEDIGT",
    "GEHEZU",
    "GRUPPENZUWEISUNG",
    "LESEINTERNETSEITE",
    "LESEWERTEDATEI",
    "LOESCHEDATEI",
    "LÖSCHEANZEIGE",
    "OEFFNEN",
    "RAUFDIMMEN",
    "RAUFFAHREN",
    "RUNTERDIMMEN",
    "RUNTERFAHREN",
    "SCHLIESSEDATEI",
    "SCHLIESSEDATEIEN",
    "SCHLIESSEN",
    "SCHREIBEDATEI",
    "SENDE",
    "SENDEMAIL",
    "SENDEMAILANHANG",
    "SENDESMS",
    "SETZEHISTORYDIFFERENZ",
    "SETZEKONFIG",
    "SETZEWERT",
    "SETZEZEITTABELLENWERT",
    "SICHTBAR",
    "SPRACHAUSGABE",
    "STARTEPROGRAMM",
    "STARTPROGRAMM",
    "STARTUHR",
    "STOPPDIMMEN",
    "STOPPE",
    "TEMPERATURABSENKUNG",
    "TUEROEFFNEN",
    "UMSCHALTEN",
    "UNSICHTBAR",
    "VERLASSEN",
    "VERRIEGELN",
    "WARTE",
    "WEITERE",
};

// These words are all in SCHLUESSEL1 as well, so with keywords looked up first WENN comes out as
// Schluesselwort here, but as Objekt with the lists of SynAnySyn2.
constexpr std::array<std::string_view, 9> OBJEKTE1 = {
    "", "ENDEWENN", "MAKRO", "MODUL", "OBJECTS", "OBJEKT", "SONST", "TYP", "WENN",
};

// The structure words that SynAnySyn2 shows as objects instead of keywords.
constexpr std::array<std::string_view, 9> NUR_SCHLUESSEL1 = {
    "AUFRUFEN", "AUSF\xC3\x9CHRUNG_BEI:", "ENDEWENN", "MAKRO", "OBJECTS", "SONST", "STARTE", "TYP", "WENN"};

// The keyword list of SynAnySyn1 without the structure words; a wrong count stops the build.
constexpr std::array<std::string_view, 107> SCHLUESSEL2 = [] {
  std::array<std::string_view, 107> liste{};
  std::size_t n = 0;
  // Copying in order keeps the result sorted like its source. The sizes must agree: 116 entries
  // less the 9 in NUR_SCHLUESSEL1 leave 107. With one entry too many, at(107) is out of range and
  // already fails the compile-time evaluation.
  for (const std::string_view wort : SCHLUESSEL1)
    if (std::find(NUR_SCHLUESSEL1.begin(), NUR_SCHLUESSEL1.end(), wort) == NUR_SCHLUESSEL1.end()) liste.at(n++) = wort;
  // Catches the other direction, too few entries, which would leave unfilled places at the end.
  // Because the list is constexpr, reaching this throw is a compile error and never an exception
  // at run time.
  if (n != liste.size()) throw "SynAnySyn2 keyword list has the wrong length";
  return liste;
}();

constexpr std::array<std::string_view, 1> KONSTANTEN2 = {""};

// A word counts as an object only if SCHLUESSEL2 no longer holds it. WENN was filtered out there
// and becomes Objekt; MODUL and OBJEKT were not, so with keywords first they stay Schluesselwort.
constexpr std::array<std::string_view, 13> OBJEKTE2 = {
    "AUFRUFE", "AUFRUFEN", "AUSFUEHRUNG", "ENDEWENN", "MAKRO", "MODUL",
    "OBJECTS", "OBJEKT",   "SONST",       "STARTE",   "TYP",   "VERBUNDEN_MIT_ANSCHLUSS",
    "WENN",
};

}  // namespace

// The spans point at arrays with static storage, so they stay valid for the whole run. WortTabelle
// depends on that, as it stores views of the words and no copies.
std::span<const std::string_view> SynAnySyn1Schluesselwoerter() { return SCHLUESSEL1; }
std::span<const std::string_view> SynAnySyn1Konstanten() { return KONSTANTEN1; }
std::span<const std::string_view> SynAnySyn1Objekte() { return OBJEKTE1; }
std::span<const std::string_view> SynAnySyn2Schluesselwoerter() { return SCHLUESSEL2; }
std::span<const std::string_view> SynAnySyn2Konstanten() { return KONSTANTEN2; }
std::span<const std::string_view> SynAnySyn2Objekte() { return OBJEKTE2; }

}  // namespace auswerten::highlight
