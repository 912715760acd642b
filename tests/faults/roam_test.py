"""Random play in every level, the menu, the teaser and the bot match.

Chance alone would never set a prank. So each roam begins somewhere along one of the place's playthroughs."""

import collections
import functools
import random
import re
import sys

from harness import AT_THE_MENU, PLAYTHROUGHS, check_all, must_play, options, play, scratch

given = options(rounds=(1, 4), seconds=(20, 500))
roamed = collections.Counter()
MOST_JOURNEYS = 10


def steps_of(script):
    for line in script.read_text().splitlines():
        if line.startswith("include "):
            yield from steps_of(script.parent / line.split()[1])
        elif line.strip() and not line.startswith(("#", "shot ")):
            yield line


def arrival_and_rest(script, arrives):
    """The steps up to the one that arrives in the place, and those that follow while the game runs on."""
    steps = list(steps_of(script))
    first = next((i for i, step in enumerate(steps) if re.match(arrives, step)), None)
    if first is None or any(step.startswith(("trial ", "rooms ")) for step in steps):
        return None
    ends = [i for i, step in enumerate(steps) if i > first and step in ("quit", "kill")]
    return steps[:first + 1], steps[first + 1:min(ends, default=len(steps))]


def ways_by_place():
    ways = collections.defaultdict(list)
    for script in sorted(PLAYTHROUGHS.glob("episode*/level*.play")):
        if way := arrival_and_rest(script, "enter "):
            ways["level {1}-{2}".format(*way[0][-1].split())].append(way)
    for place, folders, arrives in [("menu", ["menu", "economy"], "until event MainMenu"),
                                    ("teaser", ["teaser"], "until scene GamePlayTeaserMode"),
                                    ("match", ["match"], "until event Multiplayer:BotMatchStart")]:
        scripts = [script for folder in folders for script in sorted(PLAYTHROUGHS.glob(f"{folder}/[!_]*.play"))]
        ways[place] = [way for script in scripts if (way := arrival_and_rest(script, arrives))]
    return {place: found for place, found in ways.items() if found}


def roam(place, ways, number):
    """A stay ends early when the game leaves the place, as each match does. Then another journey spends the rest."""
    own = 0
    for attempt in range(MOST_JOURNEYS):
        chance = random.Random(f"{place} {number}" + (f" {attempt}" if attempt else ""))
        own += journey(place, chance, ways, number + 1000 * attempt, given.seconds - own, attempt == 0)
        if own >= 0.95 * given.seconds or own < 0:
            return
    raise AssertionError(f"{place} #{number} keeps being left: {own} of {given.seconds} s in {MOST_JOURNEYS} journeys")


def journey(place, chance, ways, seed, seconds, may_go_further):
    """The seconds roamed in the place, or -1 when it was free to wander off."""
    arrival, rest = chance.choice(ways)
    further = rest[:chance.randint(0, len(rest))] if given.long and may_go_further and chance.random() < 0.7 else []
    # Only a level's playthroughs hold for every seed and rate.
    is_free = place.startswith("level") or not further
    arguments = ["--seed", seed, "--fps", chance.choice([30, 30, 60])] if is_free else []
    steps = arrival + further
    if not further:
        steps = [step for step in steps if "CURRENTBALANCE" not in step]  # the script's own purse and its sums
        steps.insert(steps.index("start"), "set CURRENTBALANCE 3000")  # for the shops, and for rematches
    # Now and then it may wander off, so that the ways between the places are trodden too.
    stays = not given.long or chance.random() < 0.9
    script = "\n".join(steps) + f"\nroam {seconds}{' here' if stays else ''}\n"
    try:
        with scratch() as shots:
            log = must_play(given.build, script, *arguments, *(["--shots", shots] if chance.random() < 0.1 else []))
    except AssertionError as failure:
        raise AssertionError(f"{failure}To repeat it: playtest {' '.join(map(str, arguments))} - <<END\n{script}END")
    spent = {where: int(seconds) for seconds, where in re.findall(r"roamed (\d+) s in (.+)", log)}
    roamed.update(spent)
    return spent.get(place, 0) if stays else -1


def notices(level, complaint):
    result = play(given.build, f"variation levels/trials/faulty/{level}\n{AT_THE_MENU}enter 1 1\nroam 400 here\n",
                  "--fps", 20)
    assert result.returncode == 1 and complaint in result.stderr, f"exit {result.returncode}\n{result.stderr[-500:]}"


cases = {f"notices {level}": functools.partial(notices, level, complaint) for level, complaint in [
    ("stalled_teacher", "the teacher has stalled"), ("caged_player", "the player cannot move"),
    ("lost_player", "the player has left the world"), ("no_controls", "no usable control is left"),
    ("dead_end", "no control leads out")]}
places = ways_by_place()
for number in range(given.seed, given.seed + given.rounds):
    cases |= {f"{place} #{number}": functools.partial(roam, place, ways, number) for place, ways in places.items()}
passed = check_all(given, cases)
print(", ".join(f"{place}: {seconds} s" for place, seconds in sorted(roamed.items())))
print(f"{sum(roamed.values()) / 3600:.2f} game hours in {len(roamed)} places")
missed = [place for place in places if not roamed[place] and not given.only]
sys.exit(f"never roamed: {missed}" if missed else not passed)
