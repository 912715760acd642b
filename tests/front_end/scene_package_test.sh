#!/bin/bash
# With episode 3's package missing or damaged, the menu says so and stores nothing, and the other episodes still play.
set -u
playtest=$1/playtest
root=$(cd "$(dirname "$0")/../.." && pwd)
scripts=$root/tests/playthroughs
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
ln -s "$root/assets" "$data/assets"
status=0

first_run="include $scripts/menu/_at_the_menu.play
include $scripts/episode3/_to_the_card.play
until text \"missing or damaged\" within 1
expect not visible Downloading
tap PackageFailure/Ok
expect not visible PackageFailure
expect visible EpisodeScreen
expect not stored SetEP3Downloaded
enter 1 1"

later_run="set SetEP3Downloaded 1
include $scripts/menu/_at_the_menu.play
include $scripts/episode3/_to_the_card.play
tap MainMenu.BtnPressed:1
until text \"missing or damaged\" within 1
tap PackageFailure/Ok
expect visible Levels3
enter 1 1"

garble() { echo 'children: [{' >> "$1"; }
misname_field() { echo 'Rotate: {spede: 1}' >> "$1"; }
lose_sound() { echo 'AudioSource#9: {clip: effects/lost}' >> "$1"; }
lose_picture() { echo '  - {name: Poster, Image: {picture: icons/lost}}' >> "$1"; }
lose_anchor() { echo 'at: Attic/Centre' >> "$1"; }

check() {  # how to spoil it, the file, the script
  rm -rf "$data/content"
  cp -r "$root/content" "$data/content"
  "$1" "$data/content/$2"
  if ! output=$(FRIGHTMARK_DATA=$data "$playtest" - <<< "$3" 2>&1); then
    echo "after $1 $2: $(tail -5 <<< "$output")"
    status=1
  fi
}

check rm scenes/episode3_game_play.yaml "$first_run"
check garble scenes/episode3_game_play.yaml "$first_run"
check rm levels/episode3/level07.yaml "$first_run"
check lose_picture scenes/episode3_game_play.yaml "$first_run"
check misname_field levels/episode3/level02.yaml "$first_run"
check lose_sound levels/episode3/level05.yaml "$first_run"
check lose_anchor levels/episode3/level08.yaml "$first_run"
check garble levels/episode3/level10.yaml "$later_run"
exit $status
