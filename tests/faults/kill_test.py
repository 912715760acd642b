"""The process is killed while it earns and spends. The profile must open, and hold each deal wholly or not at all.

The scripts in deals/ say `print stored` between their deals. What the player owns at those moments is all that a
profile may ever show."""

import collections
import functools
import json
import random
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

from harness import check_all, must_play, options, read_profile, scratch

given = options(kills=(24, 1000))
OWNED = re.compile(r"CURRENT\w*BALANCE|STUNCOUNTER|.*:itemCount|LevelLocked\d|\dLevel\d+coins|DailyReward(Index)?|"
                   r"TeaserProgress|SpinCount|\w*StarC")
tally = collections.Counter()


class Deals:
    """A script, and what an undisturbed run of it shows."""

    def __init__(self, script):
        self.script = f"include {script}\n"
        self.whole = []  # what he owns between the deals
        self.frames = []  # and after each frame that changes it, with the number of that line of the log
        owned = {}
        for number, line in enumerate(must_play(given.build, self.script, "--trace-stored").splitlines()):
            moment, verb, key, value = re.match(r"(\S+) (?:(store[sd]) (\S+) (.*))?", line).groups()
            if verb == "stored" and owned not in self.whole:
                self.whole.append(owned)
            if verb == "stores" and OWNED.fullmatch(key):
                owned = {**owned, key: json.loads(value)}
                if self.frames and self.frames[-1][0] == moment:
                    self.frames.pop()
                self.frames.append((moment, number, owned))
        # As the script has set it up, after and before the first frame has handed out the teaser's first props.
        first = self.frames[0][2]
        self.whole += [first, {key: value for key, value in first.items() if key != "TeaserProgress"}]
        assert len(self.whole) > 2, f"{script} makes no deal"

    def check_frames(self):
        """A kill seldom falls between two given frames, so they are all looked at."""
        for moment, _, owned in self.frames:
            assert owned in self.whole, f"half a deal is stored at {moment}: {owned}"

    def kill(self, number):
        chance = random.Random(number)
        # The disk is written on another thread, within milliseconds after the frame.
        line = chance.choice(self.frames[1:])[1] - chance.choice([0, 0, 0, 1, 2])
        with scratch() as profile:
            command = [given.build / "playtest", "--trace-stored", "--profile", profile, "-"]
            with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE) as game:
                # Its input stays open, so it cannot end in order before the kill comes.
                game.stdin.write(self.script.encode())
                game.stdin.flush()
                for _ in range(line + 1):
                    game.stdout.readline()
                time.sleep(chance.uniform(0, 0.1) ** 2)
                game.kill()
            assert game.returncode == -signal.SIGKILL, f"it ended by itself, with {game.returncode}"
            tally["in the middle of a write"] += (profile / "profile.db-journal").exists()
            # The game is the first to open it, and only reads.
            must_play(given.build, "print stored\n", "--profile", profile)
            assert not list(profile.glob("*.damaged*")), "the profile was set aside"
            owned = {key: value for key, value in read_profile(profile).items() if OWNED.fullmatch(key)}
            assert owned in self.whole, f"half a deal is stored: {owned}"
            tally["kills"] += 1


scripts = {script.stem: Deals(script) for script in sorted((Path(__file__).resolve().parent / "deals").glob("*.play"))}
cases = {f"{name}: every frame": deals.check_frames for name, deals in scripts.items()}
# Each deal gets its share of the kills.
shares = [name for name, deals in scripts.items() for _ in deals.frames[1:]]
for number in range(given.seed, given.seed + given.kills):
    name = random.Random(-number).choice(shares)
    cases[f"{name}: kill #{number}"] = functools.partial(scripts[name].kill, number)
passed = check_all(given, cases)
print(f"{len(shares)} deals; {tally['kills']} kills, {tally['in the middle of a write']} in the middle of a write")
sys.exit(not passed)
