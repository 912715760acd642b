#!/usr/bin/env bash
# An escape, a rematch that ends in a catch, and another that the teacher leaves.
source "$(dirname "$0")/two_players.sh"
start_server
meet _searching.play _intruder_stays.play _teacher_leaves.play
succeed first second
