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

display=:91
program=build/auswerten
window_manager=0
shots=
while (($#)); do
  case "$1" in
    --wm) window_manager=1 ;;
    --display) display=$2; shift ;;
    --program) program=$2; shift ;;
    --shots) shots=$2; shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done

source tests/manual/x_session.sh
if ((window_manager)); then x_session_start "$display"; else x_session_start "$display" no-wm; fi
"$program" >/dev/null 2>&1 &
pids+=($!)

window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Auswerten Brix-Daten' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the main window did not appear"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# Into the source editor, left of the dialog that opens centred on the window.
click_x=$((X + 80))
click_y=$((Y + HEIGHT / 2))

focus_name() { xdotool getwindowname "$(xdotool getwindowfocus)" 2>/dev/null || echo '?'; }
dialog() { xdotool search --onlyvisible --name '^ Suchen in: ' 2>/dev/null | head -1 || true; }
check() {  # description, condition
  if eval "$2"; then echo "ok:   $1"; else echo "FAIL: $1 (focus: '$(focus_name)')"; failed=1; fi
}
shot() { [ -n "$shots" ] && import -window root "$shots/$1.png" || true; }

xdotool mousemove "$click_x" "$click_y" click 1
sleep 0.5
xdotool key ctrl+f
sleep 1
first=$(dialog)
check "Ctrl+F opens the dialog with the focus" '[ -n "$first" ] && [[ "$(focus_name)" == " Suchen in: "* ]]'

xdotool mousemove "$click_x" "$click_y" click 1
sleep 2
check "a click into the editor keeps the focus in the main window" '[[ "$(focus_name)" == "Auswerten Brix-Daten"* ]]'
check "the dialog stays open as the same window" '[ "$(dialog)" = "$first" ]'
xdotool type --delay 50 'Tippen geht'
sleep 0.5
shot dialog_focus_typed
check "typing leaves the focus in the main window" '[[ "$(focus_name)" == "Auswerten Brix-Daten"* ]]'

xdotool key ctrl+f
sleep 1
check "Ctrl+F in the main window hides the dialog" '[ -z "$(dialog)" ]'
xdotool key ctrl+f
sleep 1
check "Ctrl+F again shows it" '[ -n "$(dialog)" ]'

exit $failed
