#!/bin/bash
# On a long phone and on a tablet, every screen of these playthroughs is whole, readable and fit for a fingertip.
set -u -o pipefail
playthroughs=$(dirname "$0")/../playthroughs
status=0
for size in 2400x1080 1024x768; do
  for script in menu/{first_run,settings,early_unlock,free_coins} core/{hints,pause,fail,objective_offers} \
    economy/{store,supplies,backpack,daily_gifts,wheel}; do
    log=$("$1/playtest" --inspect --fps 30 --size $size "$playthroughs/$script.play" 2>&1) && ! grep -q "flaw in" <<< "$log" && continue
    echo "$script at $size:"
    grep -E "flaw in|FAILED|^playtest:" <<< "$log"
    status=1
  done
done
exit $status
