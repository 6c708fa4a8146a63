#!/usr/bin/env bash
# Run by hand under X with a window manager: what only a real window shows of Start, the editors and
# the window's memory.
#   - a printout with form feeds (pages of a PDF): no "FF" block, the lines stay aligned, a thin line
#     marks each page break;
#   - Start on a single line: the progress bar is at rest afterwards (no busy animation);
#   - the window's size and place, changed by the window manager, come back at the next start, and
#     the find dialog opens where it was left;
#   - the find dialog can be made smaller, and a match it selects is not hidden under it;
#   - the screen at 700 px width.
#
#   tests/manual/window_run.sh [--display :92] [--program build/auswerten] [--scale 1.5] [--shots DIR]
#
# Starts its own Xvfb (1280 x 720) and openbox on the display, with a settings folder of its own
# (the user's settings stay untouched), and ends them afterwards. Needs xvfb, xdotool, imagemagick
# and openbox.
set -euo pipefail
cd "$(dirname "$0")/../.."

display=:92
program=build/auswerten
scale=1
shots=
while (($#)); do
  case "$1" in
    --display) display=$2; shift ;;
    --program) program=$2; shift ;;
    --scale) scale=$2; shift ;;
    --shots) shots=$2; shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done

source tests/manual/x_session.sh
export QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$work/config
x_session_start "$display"

# Three pages as a PDF gives them: each page's first line starts with a form feed.
{
  printf 'Modul: A1 Licht\n  Zeile eins\n\f  Zeile zwei der zweiten Seite\n  Zeile drei\n'
  for n in $(seq 4 13); do printf '  Zeile %d\n' "$n"; done
  printf '\f  Seite drei\n'
  for n in $(seq 15 60); do printf '  Zeile %d\n' "$n"; done
} >"$work/seiten.txt"
printf 'Modul: A1 Test' >"$work/eine.txt"

shot() { [ -n "$shots" ] && import -window root "$shots/$1.png" || true; }
main_window() { xdotool search --onlyvisible --name '^Auswerten Brix-Daten' 2>/dev/null | head -1 || true; }
start() {  # file
  "$program" "$1" >/dev/null 2>&1 &
  app=$!
  window=
  for _ in $(seq 100); do
    window=$(main_window) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: the main window did not appear"; exit 1; }
  sleep 1
}
quit() {
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  check "the window closed" '! kill -0 "$app" 2>/dev/null'
}

start "$work/seiten.txt"
shot "form_feed_scale$scale"
echo "look: $([ -n "$shots" ] && echo "$shots/form_feed_scale$scale.png" || echo 'the screen'): no FF blocks, thin page lines"

# The find dialog: made smaller by the window manager, a match it selects is not under it.
xdotool windowactivate --sync "$window" key ctrl+f
sleep 1
dialog=$(xdotool search --onlyvisible --name '^ Suchen in: ' 2>/dev/null | head -1 || true)
check "Ctrl+F opens the find dialog" '[ -n "$dialog" ]'
if [ -n "$dialog" ]; then
  xdotool windowsize --sync "$dialog" 300 150 || true
  xdotool type --delay 30 'Seite drei'
  xdotool key F3
  sleep 0.5
  shot "find_dialog_scale$scale"
  echo "look: the selected \"Seite drei\" is not under the dialog"
  xdotool key Escape
  sleep 0.5
fi

# 700 px wide, as far as the window lets itself be narrowed.
xdotool windowsize --sync "$window" 700 436 || true
sleep 0.5
shot "width700_scale$scale"
# The window manager gives the window another size and place; the next start brings them back.
xdotool windowsize --sync "$window" 1100 500 || true
xdotool windowmove --sync "$window" 20 60
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
before="$X,$Y ${WIDTH}x$HEIGHT"
quit
start "$work/eine.txt"
eval "$(xdotool getwindowgeometry --shell "$window")"
check "size and place kept between starts ($before, now $X,$Y ${WIDTH}x$HEIGHT)" '[ "$X,$Y ${WIDTH}x$HEIGHT" = "$before" ]'

# Start on a single line: afterwards the bar must rest (the strip of menu and bar, taken twice a
# moment apart, is the same; the listing's caret blinks below it).
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" "$(awk "BEGIN { print int(40 * $scale) }")" \
  "$(awk "BEGIN { print int($HEIGHT - 19 * $scale) }")" click 1
sleep 1
strip="${WIDTH}x$(awk "BEGIN { print int(40 * $scale) }")+$X+$Y"
import -window root -crop "$strip" "$work/a.png"
sleep 0.7
import -window root -crop "$strip" "$work/b.png"
check "the progress bar rests after a one-line run" '[ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)" = 0 ]'
shot "after_start_scale$scale"
quit
exit $failed
