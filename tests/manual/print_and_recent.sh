#!/usr/bin/env bash
# Run by hand under X with a window manager: printing and the recent files in the real window.
#   - "drucken" (Ctrl+P) shows the toolkit's print dialog in German; Enter prints the page shown into
#     the dialog's PDF file, coloured, with "<file> – <page>" and "Seite N" on every page;
#   - the file opened is in "zuletzt geöffnet" (the settings file) and in the desktop's
#     recently-used.xbel, and the menu shows it after the next start.
#
#   tests/manual/print_and_recent.sh [--display :93] [--program build/auswerten] [--scale 1.5] [--shots DIR]
#
# Starts its own Xvfb (1280 x 720) and openbox, with a home folder of its own, and ends them
# afterwards. Needs xvfb, xdotool, imagemagick, openbox and poppler-utils (pdftoppm, pdftotext).
set -euo pipefail
cd "$(dirname "$0")/../.."

display=:93
program=$PWD/build/auswerten
scale=1
shots=
while (($#)); do
  case "$1" in
    --display) display=$2; shift ;;
    --program) program=$(realpath "$2"); shift ;;
    --scale) scale=$2; shift ;;
    --shots) shots=$(realpath "$2"); shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done

source tests/manual/x_session.sh
export QT_SCALE_FACTOR=$scale HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local/share LANG=C.UTF-8
x_session_start "$display"
cp examples/modulliste.txt "$work/modulliste.txt"

shot() { [ -n "$shots" ] && import -window root "$shots/$1.png" || true; }
start() {  # arguments
  (cd "$work" && "$program" "$@" >/dev/null 2>&1) &
  app=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Auswerten Brix-Daten' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: the main window did not appear"; exit 1; }
  sleep 1
}
quit() {
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
}

start "$work/modulliste.txt"
xdotool windowactivate --sync "$window" key ctrl+p
sleep 1.5
shot print-dialog
check "the print dialog is German" 'xdotool search --onlyvisible --name "^Drucken$" >/dev/null'
xdotool key Return
# Written page by page: complete once a reader can open it.
for _ in $(seq 100); do pdfinfo "$work/modulliste.pdf" >/dev/null 2>&1 && break; sleep 0.2; done
check "the page went into modulliste.pdf" 'pdfinfo "$work/modulliste.pdf" >/dev/null 2>&1'
if pdfinfo "$work/modulliste.pdf" >/dev/null 2>&1; then
  text=$(pdftotext -l 2 "$work/modulliste.pdf" -)
  check "a header with file and page" 'grep -q "modulliste.txt – QuellPage" <<<"$text" && grep -q "Seite 2" <<<"$text"'
  [ -n "$shots" ] && pdftoppm -r 60 -png -f 1 -l 1 "$work/modulliste.pdf" "$shots/printed-page"
fi
check "the file is among the recent ones" 'grep -q "modulliste.txt" "$work/.config/auswerten/auswerten.ini"'
check "and in the desktop's list" 'grep -q "file://$work/modulliste.txt" "$work/.local/share/recently-used.xbel"'
quit

start
xdotool mousemove --window "$window" 25 10 click 1
sleep 0.7
xdotool mousemove --window "$window" 60 55
sleep 1
shot recent-menu
xdotool key Escape Escape
quit
exit $failed
