#!/usr/bin/env bash
# The network trial; then a match with chosen traps, in which the server dies.
source "$(dirname "$0")/two_players.sh"
start_server
meet _network_trial.play _cubes.play _cubes.play
succeed first second
grep -q "I am master" "$work/first.log"

meet _setup_trial.play _reads_objective.play _chooses_traps.play
await first "time scale" 2
await second "time scale" 2
crash server
succeed first second
