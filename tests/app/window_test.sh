#!/bin/bash
# The shipped program in a real window. Clicks reach buttons before and after a resize, and keys quit it in order.
# Started again, it is clicked through the story into level 1, where the keyboard walks to the door and opens it.
set -u
# A desktop has a session bus. Without one, the window's library tries to launch a bus from inside the game, while the
# loading threads run: the attempt leaks, and under the sanitizers the forked child may hang on the allocator's lock.
if [[ -z ${FRIGHTMARK_IN_XVFB:-} ]]; then
  FRIGHTMARK_IN_XVFB=1 exec dbus-run-session -- xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" bash "$0" "$@"
fi
program=$1/frightmark
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME XDG_STATE_HOME=$XDG_DATA_HOME ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
# Nothing listens there, so the game finds itself offline without leaving the machine.
export FRIGHTMARK_ROOMS=127.0.0.1:1 FRIGHTMARK_PROBE_URL=http://127.0.0.1:1/ no_proxy=127.0.0.1
log=$XDG_DATA_HOME/log
game=
trap 'kill -9 $game 2> /dev/null; rm -rf "$XDG_DATA_HOME"' EXIT

fail() { echo "$1"; cat "$log"; exit 1; }
# Repeats a command until the game has logged an event, since a busy machine may be slow to show the screen.
until_event() {
  local deadline=$((SECONDS + 150))
  until grep -q "event Is:: $1\$" "$log"; do
    kill -0 "$game" 2> /dev/null || fail "it ended before the event $1"
    ((SECONDS < deadline)) || fail "no event $1"
    "${@:2}"
    sleep 0.3
  done
}
# Starts the game, and gives its window the keyboard once it has logged an event.
launch() {
  : > "$log"
  "$program" --verbose >> "$log" 2>&1 &
  game=$!
  until_event "$1" true
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Frightmark$') || fail "no window"
  xdotool windowfocus --sync "$window"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

launch GDPRPanel:Show
until_event GDPRPanel:PrivacyPolicy click 640 420
xdotool windowsize --sync "$window" 800 600
until_event GDPRPanel:Accept click 494 403
until_event MainMenu true

xdotool key Escape sleep 1 key Return
timeout 60 tail --pid="$game" -f /dev/null || fail "Escape and Enter did not quit"
wait "$game" || fail "it ended with exit code $?"
[[ -n $(ls "$XDG_DATA_HOME/frightmark") ]] || fail "no profile was stored"

launch MainMenu
xdotool windowsize --sync "$window" 640 360 # few pixels, for a machine that draws in software
# The story's last dot and its "Let's go!". The objective's Continue comes to lie where the dot was.
click_on() { click 368 338; click 548 288; }
until_event ObjectiveScreen:PlayTap click_on
until_event Tutorial:Start true
xdotool keydown w
until_event Tutorial:DoorOpened xdotool key e
xdotool keyup w
