# For the tests beside it: a real room server on loopback, and two playtest processes that play in real time.
# A player's seconds are frames, so on a busy machine the two drift apart: a wait for the other needs much slack.
# Whatever is started here ends with the test. PLAYTEST_OPTIONS goes to both players, e.g. "--shots /tmp/shots".
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "${BASH_SOURCE[0]}")"
work=$(mktemp -d)
declare -A pid

finish() {
  local status=$?
  kill "${pid[@]}" 2>/dev/null || true
  if ((status != 0)); then tail -n 40 "$work"/*.log; fi
  rm -rf "$work"
}
trap finish EXIT

# await NAME PATTERN [COUNT]: until that process has logged it so many times.
await() {
  local running=yes
  until (($(grep -c -- "$2" "$work/$1.log") >= ${3:-1})); do
    if [ $running = no ] || ((SECONDS > 540)); then
      echo "$1 never logged '$2'"
      exit 1
    fi
    sleep 0.1
    kill -0 "${pid[$1]}" 2>/dev/null || running=no  # its last words are still read
  done
}

# listen NAME PROGRAM ARGUMENTS...: starts it, and leaves the port that it took in $port.
listen() {
  : >"$work/$1.log"
  "$build/$2" "${@:3}" >>"$work/$1.log" 2>&1 &
  pid[$1]=$!
  await "$1" "listening on"
  port=$(sed -nE 's/^listening on 127.0.0.1:([0-9]+).*/\1/p' "$work/$1.log")
}

start_server() { listen server frightmark-rooms --port 0 --health-port 0; }
start_relay() { listen relay lossy_relay --server-port "$port" --delay 150 --jitter 30 --loss 0.05; }

# meet OPENING FIRST SECOND: both players run the script OPENING, which must stop short of connecting, and then each
# one of their own. Loading is thus over before anybody waits, and the first is sure to open the room.
meet() {
  local name
  : >"$work/server.log"
  for name in first second; do
    : >"$work/$name.log"
    rm -rf "$work/$name.in" "$work/$name.profile" && mkfifo "$work/$name.in"
    # Each meeting starts on a new profile, kept in the work folder so that a player who is killed leaves nothing.
    "$build/playtest" --real-time --fps 30 --profile "$work/$name.profile" ${PLAYTEST_OPTIONS:-} - <"$work/$name.in" \
      >>"$work/$name.log" 2>&1 &
    pid[$name]=$!
  done
  exec 3>"$work/first.in" 4>"$work/second.in"
  # The first shot is slow enough to lose a connection.
  printf '%s\n' "rooms 127.0.0.1:$port" "include $1" "shot loaded" "print ui" | tee /dev/fd/3 >&4
  await first "time scale"
  await second "time scale"
  echo "include $2" >&3
  await server joined
  echo "include $3" >&4
  exec 3>&- 4>&-
}

# succeed NAMES...: their scripts run through.
succeed() {
  local name
  for name; do
    wait "${pid[$name]}"
    unset "pid[$name]"
  done
}

# crash NAME: it ends without a word to anyone.
crash() {
  kill -KILL "${pid[$1]}"
  wait "${pid[$1]}" 2>/dev/null || true
  unset "pid[$1]"
}
