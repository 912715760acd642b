#!/bin/bash
# The program's options, as a terminal user meets them: --help and --version answer and touch nothing, and a word that
# is no option is named in one line.
set -u
program=$1/frightmark
home=$(mktemp -d)
said=$(mktemp)
trap 'rm -rf "$home" "$said"' EXIT
# A display or a sound device opened here would fail or leave the wave file behind.
printf '[wave]\nfile = %s/opened.wav\n' "$home" > "$home/openal.conf"
export HOME=$home XDG_DATA_HOME= XDG_STATE_HOME= ALSOFT_CONF=$home/openal.conf ALSOFT_DRIVERS=wave SDL_VIDEODRIVER=x11
unset DISPLAY WAYLAND_DISPLAY
failed=0
fail() { echo "$1"; failed=1; }

# The arguments, the exit code, a pattern for standard output, and the lines of standard error with a pattern for them.
check() {
  local out err code
  out=$(timeout 20 "$program" $1 2> "$said")
  code=$?
  err=$(cat "$said")
  [[ $code == "$2" ]] || fail "frightmark $1: exit $code, not $2"
  [[ $out =~ $3 ]] || fail "frightmark $1 printed: $out"
  [[ $(wc -l < "$said") == "$4" && $err =~ $5 ]] || fail "frightmark $1 said on standard error: $err"
}
profile="$home/.local/share/frightmark/profile.db"
log="$home/.local/state/frightmark/frightmark.log"
check --help 0 "^Frightmark.*Options:.*--version.*--verbose.*$profile.*$log" 0 ""
check --version 0 "^frightmark [0-9]+\.[0-9]+\.[0-9]+$" 0 ""
check --no-such-option 2 "^$" 1 "^frightmark: .*--no-such-option"
check stray 2 "^$" 1 "^frightmark: .*stray"
[[ $(ls -A "$home") == openal.conf ]] || fail "it left behind: $(ls -A "$home")"
exit $failed
