#!/usr/bin/env bash
# Times the batch tool (formatting run and text export of every view) on generated printouts of
# 1,000,000 and 100,000 lines: wall time and peak memory of each, and the ratio of the two times.
# Targets on a 2-core machine: at most 1.0 s and 800 MB for the large one, ratio at most 12.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${AUSWERTEN_BUILD:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target auswerten-cli >/dev/null
cli=$build/auswerten-cli
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# A module list made of repeated module blocks: module, type, interface and address lines,
# objects with macros (nested WENN, assignments, calls), notes, rooms; about 40 bytes a line.
erzeuge() {
  awk -v zeilen="$1" 'BEGIN {
    print "Projektdruck vom 12.03.2023"; print "LISTE MODULE"; print "Projekt: Lastprobe"; print ""
    n = 4; m = 0
    while (n < zeilen) {
      m++
      z[1] = "Modul: KM" m " Unterverteilung Erdgeschoss Haus " m " Nord"
      z[2] = "Typ: Schaltmodul 8fach 16 A mit Handbedienung"
      z[3] = "Schnittstelle: CAN " (m % 4) " Hauptlinie Erdgeschoss"
      z[4] = "Adresse: " (m % 250) " Linie " (m % 16) " Segment " (m % 4)
      z[5] = "Raum: K\xc3\xbcche und Hauswirtschaftsraum " m
      z[6] = ""
      k = 6
      for (o = 1; o <= 3; o++) {
        z[++k] = "Objekt: Licht" o "_" m " Ausgang Deckenleuchte Wohnbereich " o
        z[++k] = "Typ: Schalter mit R\xc3\xbcckmeldung und Zeitfunktion"
        z[++k] = "Verbunden mit Anschluss A" o " Klemme " (o + 4) " Kanal " m % 8
        z[++k] = "Darstellung in Ansicht: Grundriss Erdgeschoss Geschoss " (m % 3)
        z[++k] = "Makro: Lichtsteuerung_Wohnbereich_" m "_" o
        z[++k] = "Ausf\xc3\xbchrung bei \xc3\x84nderung von Taster" o "_Eingang Wohnbereich Erdgeschoss"
        z[++k] = "WENN Taster" o "_Eingang = EIN UND Anwesenheit = EIN DANN"
        z[++k] = "  Licht" o "_Wohnbereich := EIN"
        z[++k] = "  WENN Helligkeit_Aussen < 200 ODER Nachtbetrieb = EIN DANN"
        z[++k] = "    STARTUHR(Nachlauf_Wohnbereich_" o ", 120)"
        z[++k] = "  SONST   // Tageslicht reicht aus"
        z[++k] = "    AUFRUFEN Szene_Alles_Aus Wohnbereich " o
        z[++k] = "  ENDEWENN"
        z[++k] = "SONST"
        z[++k] = "  Licht" o "_Wohnbereich:=AUS"
        z[++k] = "  STARTE Rollladen_Flur_Ost Abw\xc3\xa4rts " o
        z[++k] = "ENDEWENN"
        z[++k] = "Notizen: gepr\xc3\xbcft am 01.03.2023 durch Elektrofachbetrieb"
        z[++k] = ""
      }
      for (i = 1; i <= k && n < zeilen; i++) { print z[i]; n++ }
    }
  }'
}

miss() {
  local eingabe=$1 ausgabe=$2
  /usr/bin/time -v "$cli" --out "$ausgabe" "$eingabe" 2>"$arbeit/zeit.txt" >/dev/null
  local wand speicher
  wand=$(grep "Elapsed (wall clock)" "$arbeit/zeit.txt" | awk '{print $NF}')
  speicher=$(grep "Maximum resident set size" "$arbeit/zeit.txt" | awk '{print $NF}')
  # m:ss.cc to seconds
  awk -v w="$wand" -v s="$speicher" 'BEGIN { n = split(w, t, ":"); sek = t[n] + (n > 1 ? t[n-1] * 60 : 0);
    printf "%.2f %d\n", sek, s / 1024 }'
}

erzeuge 1000000 >"$arbeit/gross.txt"
erzeuge 100000 >"$arbeit/klein.txt"
echo "input: $(wc -l <"$arbeit/gross.txt") lines, $(($(stat -c %s "$arbeit/gross.txt") / 1000000)) MB; $(wc -l <"$arbeit/klein.txt") lines"

# The best of three runs each, so a busy machine disturbs the figures less.
bestes() {
  local beste="" zeile
  for _ in 1 2 3; do
    zeile=$(miss "$1" "$arbeit/aus")
    if [ -z "$beste" ] || awk -v a="${zeile%% *}" -v b="${beste%% *}" 'BEGIN { exit !(a < b) }'; then beste=$zeile; fi
  done
  echo "$beste"
}
gross=$(bestes "$arbeit/gross.txt")
klein=$(bestes "$arbeit/klein.txt")
read -r g_s g_mb <<<"$gross"
read -r k_s k_mb <<<"$klein"
echo "1,000,000 lines: ${g_s} s wall, ${g_mb} MB peak"
echo "  100,000 lines: ${k_s} s wall, ${k_mb} MB peak"
awk -v g="$g_s" -v k="$k_s" 'BEGIN { if (k <= 0) k = 0.01; printf "ratio 1M/100k: %.1f\n", g / k }'
