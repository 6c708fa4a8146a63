#!/usr/bin/env bash
# Run by hand under X: with the find/replace dialog open, a click into the main window's editor must
# keep the focus there (the dialog stays open, inactive, the same window), typing goes to the editor,
# and Ctrl+F there hides the dialog.
#
#   tests/manual/dialog_focus.sh [--wm] [--display :91] [--program build/auswerten] [--shots DIR]
#
# Starts its own Xvfb (1280 x 720) on the display, with --wm also openbox, and ends both afterwards.
# Needs xvfb, xdotool and imagemagick (scripts/setup --with-x); openbox for --wm.
set -euo pipefail
cd "$(dirname "$0")/../.."

anzeige=:91
programm=build/auswerten
fenstermanager=0
bilder=
while (($#)); do
  case "$1" in
    --wm) fenstermanager=1 ;;
    --display) anzeige=$2; shift ;;
    --program) programm=$2; shift ;;
    --shots) bilder=$2; shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done

pids=()
aufraeumen() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap aufraeumen EXIT

Xvfb "$anzeige" -screen 0 1280x720x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$anzeige QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
if ((fenstermanager)); then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
"$programm" >/dev/null 2>&1 &
pids+=($!)

fenster=
for _ in $(seq 100); do
  fenster=$(xdotool search --onlyvisible --name '^Auswerten Brix-Daten' 2>/dev/null | head -1) && [ -n "$fenster" ] && break
  sleep 0.1
done
[ -n "$fenster" ] || { echo "FAIL: the main window did not appear"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$fenster")"
# Into the source editor, left of the dialog that opens centred on the window.
klickX=$((X + 80))
klickY=$((Y + HEIGHT / 2))

fehler=0
fokusName() { xdotool getwindowname "$(xdotool getwindowfocus)" 2>/dev/null || echo '?'; }
dialog() { xdotool search --onlyvisible --name '^ Suchen in: ' 2>/dev/null | head -1 || true; }
pruefen() {  # description, condition
  if eval "$2"; then echo "ok:   $1"; else echo "FAIL: $1 (focus: '$(fokusName)')"; fehler=1; fi
}
bild() { [ -n "$bilder" ] && import -window root "$bilder/$1.png" || true; }

xdotool mousemove "$klickX" "$klickY" click 1
sleep 0.5
xdotool key ctrl+f
sleep 1
erster=$(dialog)
pruefen "Ctrl+F opens the dialog with the focus" '[ -n "$erster" ] && [[ "$(fokusName)" == " Suchen in: "* ]]'

xdotool mousemove "$klickX" "$klickY" click 1
sleep 2
pruefen "a click into the editor keeps the focus in the main window" '[[ "$(fokusName)" == "Auswerten Brix-Daten"* ]]'
pruefen "the dialog stays open as the same window" '[ "$(dialog)" = "$erster" ]'
xdotool type --delay 50 'Tippen geht'
sleep 0.5
bild dialog_focus_typed
pruefen "typing leaves the focus in the main window" '[[ "$(fokusName)" == "Auswerten Brix-Daten"* ]]'

xdotool key ctrl+f
sleep 1
pruefen "Ctrl+F in the main window hides the dialog" '[ -z "$(dialog)" ]'
xdotool key ctrl+f
sleep 1
pruefen "Ctrl+F again shows it" '[ -n "$(dialog)" ]'

exit $fehler
