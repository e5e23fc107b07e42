#!/usr/bin/env bash
# Runs a test program on a virtual X screen with a window manager, so that
# windows get real title bars and can be closed or destroyed from outside.
# Usage: run_on_x11.sh PROGRAM [ARGS...]
set -euo pipefail
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "run_on_x11: $tool is missing" >&2; exit 1; }
done
scratch=$(mktemp -d)
cleanup() {
  [[ -n "${wm:-}" ]] && kill "$wm" 2>/dev/null || true
  [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# The server picks a free display and writes its number once it accepts clients.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 600); do [[ -s "$scratch/display" ]] && break; sleep 0.05; done
[[ -s "$scratch/display" ]] || { echo "run_on_x11: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
# The server accepts clients once a client can read its screen.
for _ in $(seq 600); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
# The window manager is up once it answers for the desktops it manages (up
# to half a minute on a loaded machine); one that could not start is started
# again.
for _ in 1 2 3; do
  HOME="$scratch" openbox --sm-disable >>"$scratch/wm.log" 2>&1 &
  wm=$!
  for _ in $(seq 600); do
    xdotool get_desktop >/dev/null 2>&1 && break 2
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
done
xdotool get_desktop >/dev/null 2>&1 || { echo "run_on_x11: no window manager" >&2; cat "$scratch/wm.log" >&2; exit 1; }
VELMORA_TEST_X11=1 "$@"
