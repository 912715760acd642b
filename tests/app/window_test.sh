#!/bin/bash
# The shipped program in a real window: clicks reach buttons before and after a resize, and keys quit it in order.
set -u
if [[ -z ${FRIGHTMARK_IN_XVFB:-} ]]; then
  FRIGHTMARK_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" bash "$0" "$@"
fi
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
log=$XDG_DATA_HOME/log
"$1/frightmark" > "$log" 2>&1 &
game=$!
trap 'kill -9 $game 2> /dev/null; rm -rf "$XDG_DATA_HOME"' EXIT

fail() { echo "$1"; cat "$log"; exit 1; }
# Repeats a command until the game has logged an event, since a busy machine may be slow to show the screen.
until_event() {
  for _ in $(seq 200); do
    grep -q "event Is:: $1\$" "$log" && return
    "${@:2}"
    sleep 0.3
  done
  fail "no event $1"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

until_event GDPRPanel:Show true
window=$(xdotool search --onlyvisible --name '^Frightmark$')
xdotool windowfocus "$window"
until_event GDPRPanel:PrivacyPolicy click 640 420
xdotool windowsize --sync "$window" 800 600
until_event GDPRPanel:Accept click 494 403
until_event MainMenu true

xdotool key Escape sleep 1 key Return
timeout 60 tail --pid=$game -f /dev/null || fail "Escape and Enter did not quit"
wait $game || fail "it ended with exit code $?"
[[ -n $(ls "$XDG_DATA_HOME/frightmark") ]] || fail "no profile was stored"
