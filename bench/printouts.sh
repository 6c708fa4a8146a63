#!/usr/bin/env bash
# Generated printouts for the benchmarks and the before/after comparisons, written to stdout.
#   printouts.sh listing N     a module list of repeated module blocks (modules, objects, macros), N lines
#   printouts.sh deep N        N lines of macros whose WENN blocks nest 300 deep
#   printouts.sh unclosed N    one macro with N nested WENN and no ENDEWENN
set -euo pipefail

listing() {
  awk -v lines="$1" 'BEGIN {
    print "Projekt: Benchmark"; print "LISTE MODULE"
    split("Modul: Aktor %d|Typ: Schaltaktor 8fach|Adresse: %d|Objekt: Licht K\xc3\xbcche %d|" \
          "Verbunden mit Anschluss Licht %d|Makro: Abend %d|Ausf\xc3\xbchrung bei Sonnenuntergang|" \
          "WENN Licht K\xc3\xbcche %d = EINGESCHALTET DANN|  EINSCHALTEN Licht %d|  Zaehler := Zaehler + 1|" \
          "  WARTE 5|  AUFRUFEN Nacht %d|SONST|  AUSSCHALTEN Licht %d|ENDEWENN|", block, "|")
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

"$@"
