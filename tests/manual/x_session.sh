# Sourced by the checks in this folder that need a real window: a work folder and a display of
# their own (Xvfb, 1280 x 720), with openbox as users have a window manager, all ended with the
# script; and the check line they print.
#   x_session_start DISPLAY [no-wm]   exports DISPLAY and QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
pids=()
x_session_clean_up() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap x_session_clean_up EXIT

x_session_start() {
  Xvfb "$1" -screen 0 1280x720x24 >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=$1 QT_QPA_PLATFORM=xcb
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  if [ "${2:-}" != no-wm ]; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
  fi
}

failed=0
check() {  # description, condition
  if eval "$2"; then echo "ok:   $1"; else echo "FAIL: $1"; failed=1; fi
}
