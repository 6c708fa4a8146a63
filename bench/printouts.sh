#!/usr/bin/env bash
# Generated printouts for the benchmarks and the before/after comparisons, written to stdout.
#   printouts.sh listing N     a module list of repeated module blocks (modules, objects, macros), N lines;
#                              every module, object and macro has the same name ("Aktor", "Licht", "Abend"),
#                              and the calls call a name nothing defines: the checks find every fifth line
#   printouts.sh named N       the same blocks with a name of their own each, as the studio prints them,
#                              and calls of the block's own macro: the checks find next to nothing
#   printouts.sh umlauts N     the named blocks with a second object; one object of each block has an umlaut in
#                              its name and two uses in the macro: the change-over page has three lines a block
#   printouts.sh deep N        N lines of macros whose WENN blocks nest 300 deep
#   printouts.sh unclosed N    one macro with N nested WENN and no ENDEWENN
#   printouts.sh long N        a macro whose one line is about N bytes: every kind of token, what each
#                              format escapes, umlauts, control characters, and runs of one token and of
#                              one colour longer than what an exporter writes in one go
set -euo pipefail

listing() { blocks "$1" "Aktor %d" "Licht K\xc3\xbcche %d" "Abend %d" "Nacht %d"; }
named() { blocks "$1" "Aktor%d Verteiler" "Licht_K\xc3\xbcche%d Decke" "Abend%d" "Abend%d"; }

# blocks N MODULE OBJECT MACRO CALLED: the module block with those names (%d: the block's number)
blocks() {
  awk -v lines="$1" -v modul="$2" -v objekt="$3" -v makro="$4" -v aufruf="$5" 'BEGIN {
    print "Projekt: Benchmark"; print "LISTE MODULE"
    split("Modul: " modul "|Typ: Schaltaktor 8fach|Adresse: %d|Objekt: " objekt "|" \
          "Verbunden mit Anschluss Licht %d|Makro: " makro "|Ausf\xc3\xbchrung bei Sonnenuntergang|" \
          "WENN Licht K\xc3\xbcche %d = EINGESCHALTET DANN|  EINSCHALTEN Licht %d|  Zaehler := Zaehler + 1|" \
          "  WARTE 5|  AUFRUFEN " aufruf "|SONST|  AUSSCHALTEN Licht %d|ENDEWENN|", block, "|")
    n = 2
    for (i = 0; n < lines; i++)
      for (b = 1; b <= 16 && n < lines; b++) { printf block[b] "\n", i; n++ }
  }'
}

umlauts() {
  awk -v lines="$1" 'BEGIN {
    print "Projekt: Benchmark"; print "LISTE MODULE"
    split("Modul: Aktor%d Verteiler|Typ: Schaltaktor 8fach|Adresse: %d|Objekt: Licht_K\xc3\xbcche%d Decke|" \
          "Verbunden mit Anschluss Licht %d|Makro: Abend%d|Ausf\xc3\xbchrung bei Sonnenuntergang|" \
          "WENN Licht_K\xc3\xbcche%d = EINGESCHALTET DANN|  EINSCHALTEN Taster%d|  Zaehler := Zaehler + 1|" \
          "  WARTE 5|  AUFRUFEN Abend%d|SONST|  AUSSCHALTEN Licht_K\xc3\xbcche%d|ENDEWENN|" \
          "Objekt: Taster%d Eingang", block, "|")
    n = 2
    for (i = 0; n < lines; i++)
      for (b = 1; b <= 16 && n < lines; b++) { printf block[b] "\n", i; n++ }
  }'
}

deep() {
  awk -v lines="$1" 'BEGIN {
    print "Projektdruck vom 12.03.2023"; print "LISTE MODULE"; print ""
    n = 3; m = 0
    while (n < lines) {
      m++
      print "Objekt: Steuerung" m " Verteiler"; print "Makro: Tief" m; n += 2
      for (t = 1; t <= 300 && n < lines; t++) { print "WENN Stufe" t " = EIN DANN"; n++ }
      for (t = 1; t <= 300 && n < lines; t++) { print "ENDEWENN"; n++ }
    }
  }'
}

unclosed() {
  awk -v lines="$1" 'BEGIN {
    print "Projektdruck vom 12.03.2023"; print "LISTE MODULE"; print "Makro: Offen"
    for (n = 3; n < lines; n++) print "WENN Bedingung_Nummer_" n "_ist_eingeschaltet = EIN DANN"
  }'
}

long() {
  awk -v bytes="$1" 'BEGIN {
    print "Projektdruck vom 12.03.2023"; print "LISTE MODULE"; print "Objekt: Lang Verteiler"; print "Makro: Lang"
    teil = "WENN Licht_K\xc3\xbcche = EIN DANN x:=\"a&b<c>{d}\\\\e\" + $FF * #12 ; \t\x01 Gr\xc3\xb6\xc3\x9fe 3.5e2 -> "
    lang = "\""; for (i = 0; i < 20000; i++) lang = lang "&<{\xc3\xa4"
    lang = lang "\" "
    symbole = ""; for (i = 0; i < 20000; i++) symbole = symbole "&}\\\\\xc3\xbc"
    printf "%s%s", lang, symbole
    n = length(lang) + length(symbole)
    while (length(teil) < 65536) teil = teil teil
    for (; n + length(teil) <= bytes; n += length(teil)) printf "%s", teil
    print substr(teil, 1, bytes - n)
    print "ENDEWENN"
  }'
}

"$@"
