#!/usr/bin/env bash
# Run by hand under X with a window manager: the window's habits that only a real window shows.
#   - at start the source editor has the focus: typed text lands in it at once;
#   - a resize soon after the start (before the frame may be known) stays;
#   - the find dialog leaves its match visible (Enter in "Suchtext" searches);
#   - an opener that starts but finds no program (xdg-open on a bare desktop) is reported in the
#     window, for the folder of the export note and for files opened after an export;
#   - the export note goes with the next Start;
#   - with --large: folding everything in a source of a million lines keeps the caret's line in
#     view (the caret goes to the folded block's line), and typing there keeps up.
#
#   tests/manual/window_habits.sh [--display :93] [--program build/auswerten] [--scale 1.5] [--shots DIR]
#                                 [--large]
#
# Starts its own Xvfb (1280 x 720) and openbox on the display, with a settings folder of its own
# and an xdg-open that finds no program, and ends them afterwards. Needs xvfb, xdotool,
# imagemagick and openbox.
set -euo pipefail
cd "$(dirname "$0")/../.."

display=:93
program=build/auswerten
scale=1
shots=
large=0
while (($#)); do
  case "$1" in
    --display) display=$2; shift ;;
    --program) program=$2; shift ;;
    --scale) scale=$2; shift ;;
    --shots) shots=$2; shift ;;
    --large) large=1 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done

source tests/manual/x_session.sh
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "xdg-open: no method available for opening '"'"'$1'"'"'" >&2\nexit 3\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

export QT_SCALE_FACTOR=$scale PATH="$work/bin:$PATH"
x_session_start "$display"

shot() { [ -n "$shots" ] && import -window root "$shots/$1_scale$scale.png" || true; }
px() { awk "BEGIN { print int($1 * $scale) }"; }  # device pixels of a length in the window's units
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
start() {  # settings folder, file...
  XDG_CONFIG_HOME=$1 "$program" "${@:2}" >/dev/null 2>&1 &
  app=$!
  window=
  for _ in $(seq 100); do
    window=$(visible '^Auswerten Brix-Daten') && [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "FAIL: the main window did not appear"; exit 1; }
}
quit() {
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
}
wait_for() {  # window name pattern: waits up to 10 s
  for _ in $(seq 100); do [ -n "$(visible "$1")" ] && return 0; sleep 0.1; done
  return 1
}
menu() {  # x and y of the entry in the "Export" menu, in the window's units
  xdotool mousemove --window "$window" "$(px 75)" "$(px 10)" click 1
  sleep 0.5
  xdotool mousemove --window "$window" "$(px "$1")" "$(px "$2")" click 1
}
all_as_text() { menu 123 146; }
auto_open() { menu 166 170; }
bottom_row() {  # x in the window's units: a click in the row of Start
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" "$(px "$1")" "$((HEIGHT - $(px 19)))" click 1
}

# The focus at start: typed at once, without a click.
started=$(date +%s.%N)
start "$work/config1"
xdotool type --delay 20 'Modul: A1 getippt'
sleep 0.3
check "the main window has the focus at start" '[ "$(xdotool getwindowfocus)" = "$window" ]'
shot habits_typed_at_start
echo "look: \"Modul: A1 getippt\" stands in QuellPage's first line"

# A resize 1.5 s after the start stays what the user made it (higher than the window's least height).
sleep "$(awk "BEGIN { d = 1.5 - ($(date +%s.%N) - $started); print (d > 0 ? d : 0) }")"
wanted="900x$(px 456)"
xdotool windowsize "$window" ${wanted/x/ }
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"
check "a resize to $wanted 1.5 s after the start stays (now ${WIDTH}x$HEIGHT)" '[ "${WIDTH}x$HEIGHT" = "$wanted" ]'
shot habits_resized
quit

# The find dialog and its match, in a window as large as the screen lets it be.
start "$work/config2" examples/modulliste.txt
sleep 1
xdotool windowactivate --sync "$window" key ctrl+f
wait_for '^ Suchen in: ' || true
xdotool type --delay 30 'Sicherung F3'
xdotool key Return
sleep 0.7
shot habits_find
echo "look: the selected \"Sicherung F3\" (line 13) is not under the dialog"
xdotool key Escape
sleep 0.5

# The export note, its folder, and files opened after an export: the opener finds no program.
all_as_text
sleep 1
shot habits_export_note
bottom_row 260
check "a message says the folder was not opened" 'wait_for "^Export$"'
shot habits_folder_not_opened
xdotool key Return
sleep 0.5
auto_open
sleep 0.5
all_as_text
check "a message says the files were not opened" 'wait_for "^Export$"'
shot habits_files_not_opened
xdotool key Return
sleep 0.5

# Start replaces the views the note spoke of: the note goes.
bottom_row 40
sleep 1.5
shot habits_after_start
echo "look: no export note beside the kind of printout after Start"
quit

if ((large)); then
  # A million lines, "Mitte" in line 500,000: found, then everything folded.
  awk 'BEGIN { print "LISTE MODULE"; for (i = 1; i < 1000000; i++) {
    if (i % 8 == 1) print "Modul: M" i " Keller"; else if (i == 499999) print "  Mitte"; else print "  Zeile " i } }' \
    >"$work/gross.txt"
  start "$work/config3" "$work/gross.txt"
  for _ in $(seq 100); do [ -n "$(visible '^Auswerten Brix-Daten')" ] && break; sleep 0.2; done
  sleep 3
  xdotool windowactivate --sync "$window" key ctrl+f
  wait_for '^ Suchen in: ' || true
  xdotool type --delay 30 'Mitte'
  xdotool key Return
  sleep 1
  xdotool key Escape
  sleep 0.5
  xdotool key alt+shift+minus
  sleep 4
  shot habits_large_folded
  echo "look: the folded module that holds line 500,000 is in view, not the text's end"
  xdotool key End
  begin=$(date +%s%N)
  xdotool type --delay 0 'tippen tippen tippen'
  sleep 0.3
  shot habits_large_typed
  echo "typing 20 keys into the folded block's line (about line 500,000) took $(( ($(date +%s%N) - begin) / 1000000 )) ms"
  quit
fi
exit $failed
