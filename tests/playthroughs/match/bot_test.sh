#!/usr/bin/env bash
# The bot match, won and drawn. The scripts wait for her to be elsewhere, but she roams by chance and may still come upon
# him. Only that earns a script another seed; any other failure is final.
set -u
playtest=$(realpath "$1")/playtest
cd "$(dirname "$0")"

passes() {
  for seed in {1..20}; do
    output=$("$playtest" --seed "$seed" "$1" 2>&1) && return
    if ! grep -q "Enemy is alert" <<<"$output" || grep -q "logged an error" <<<"$output"; then break; fi
  done
  echo "$1, seed $seed: $(tail -n 30 <<<"$output")"
  return 1
}

passes _bot_won.play && passes _bot_drawn.play
