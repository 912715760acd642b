#!/bin/bash
# playtest's promises: its exit codes, messages that name the line, and the same log for the same script and seed.
set -u
playtest=$1/playtest
menu="set is_privacy_policy_shown 1\nset is_Game_Played_First_Time 0\nstart\nuntil scene Menu\n"
status=0

check() {  # exit code, part of the message, script
  output=$(printf '%b' "$3" | "$playtest" - 2>&1)
  code=$?
  if [[ $code != "$1" || $output != *"$2"* ]]; then
    echo "expected exit $1 and '$2', got exit $code and: $output"
    status=1
  fi
}

check 0 'stored Name "a \" # b"' 'set Name "a \\" # b" # a comment\nprint stored\n'
check 0 'stored Rate 3.0' 'set Rate 3.0\nexpect not stored Rate 3\nprint stored\n'
check 2 "-:2: unknown command 'tpa'; did you mean 'tap'?" '\ntpa Play\n'
check 2 "MainMenu has no 'Curr'" 'expect field MainMenu.Curr 1\n'
check 1 'is covered by Popups/Settings' "${menu}tap SettingsButton\ntap Play\n"
check 1 '-:5: until event Never* within 1' "${menu}until event Never* within 1\n"

roam() { printf '%b' "${menu}roam 20\nprint stored\n" | "$playtest" --seed "$1" - 2>&1; }
[[ $(roam 5) == "$(roam 5)" && $(roam 5) != "$(roam 6)" ]] || { echo "the log does not follow the seed"; status=1; }
exit $status
