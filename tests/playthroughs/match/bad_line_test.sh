#!/usr/bin/env bash
# The same duel over a line with delay, jitter and loss. In the third match the teacher's game dies.
source "$(dirname "$0")/two_players.sh"
start_server
start_relay
meet _searching.play _intruder_stays.play _teacher_lingers.play
await first MatchStart:Theif 3
await second MatchStart:Teacher 3
crash second
succeed first
