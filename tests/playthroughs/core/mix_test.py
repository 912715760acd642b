"""What a player hears on the menu, on the way into a level, through it, on from its win screen to the next one and home
from there: music that is there, no dead gap while a level loads, no step where a scene's sound begins over the last
one's, and no clipping. Home on the pause screen keeps the level silent until the menu comes."""

import array
import math
import re
import subprocess
import sys
import tempfile
from pathlib import Path

PLAYTHROUGHS = Path(__file__).resolve().parents[1]
RATE = 44100
SCRIPT = f"""
set ITLP0 1
include {PLAYTHROUGHS}/menu/_at_the_menu.play
wait 4
enter 1 1
wait 3
include {PLAYTHROUGHS}/episode1/_level01_moves.play
until visible Next
tap Next
until scene LoadingScene
until scene GamePlay
print "Ambience Sound"
wait 6
until visible Continue
tap Continue
until visible HUD.OnPausePressed within 30
tap HUD.OnPausePressed
print WaitingForMenu
tap Home
until scene Menu
print MenuMusic
wait 4
"""


def read_mix(path):
    """The samples of a wave file of stereo floats, as the game wrote it."""
    data = path.read_bytes()
    assert data[:4] == b"RIFF" and data[8:12] == b"WAVE", "not a wave file"
    at = data.index(b"data")
    size = int.from_bytes(data[at + 4:at + 8], "little")
    samples = array.array("f")
    samples.frombytes(data[at + 8:at + 8 + size])
    return samples


def decibels(samples):
    power = sum(sample * sample for sample in samples) / max(len(samples), 1)
    return 10 * math.log10(power) if power > 0 else -math.inf


def between(mix, start, end):
    """The samples from `start` to `end` seconds."""
    return mix[2 * int(RATE * start):2 * int(RATE * end)]


def printed_at(log, name):
    """When the script printed that object, in seconds: the frame in which its scene began."""
    return float(re.search(rf"^\[([0-9.]+)\] (?:\S*/)?{re.escape(name)} at ", log, re.MULTILINE)[1])


def rise_at(mix, seconds):
    """How much louder the mix is in the fifth of a second after a sound begins than in the one before, in dB. Music
    that starts at its full level over what fades makes a step; one that fades in adds little so soon. The marks come a
    frame late, so the edge is put a little earlier."""
    edge = seconds - 0.05
    return decibels(between(mix, edge, edge + 0.2)) - decibels(between(mix, edge - 0.2, edge))


def main(build):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder) / "mix.wav"
        log = subprocess.run([f"{build}/playtest", "--sound", str(wave), "-"], input=SCRIPT, text=True, check=True,
                             stdout=subprocess.PIPE).stdout
        mix = read_mix(wave)
    seconds = len(mix) / 2 / RATE
    assert seconds > 20, f"only {seconds:.2f} s were recorded"
    peak = max(map(abs, mix))
    assert peak < 0.9, f"the mix peaks at {peak:.3f} of full scale"
    menu = decibels(mix[2 * RATE * 1:2 * RATE * 4])
    assert -40 < menu < -20, f"the menu's music is at {menu:.1f} dB"
    next_level, home = printed_at(log, "Ambience Sound"), printed_at(log, "MenuMusic")
    home_pressed = printed_at(log, "WaitingForMenu")
    under_cover = decibels(between(mix, home_pressed + 0.5, home - 0.1))
    assert under_cover < -80, f"the level sounds at {under_cover:.1f} dB under the way home"
    homecoming = decibels(between(mix, home + 1, home + 3))
    assert -40 < homecoming < -20, f"the menu's music is at {homecoming:.1f} dB after the way home"
    level = decibels(between(mix, next_level + 4, next_level + 6))
    assert -45 < level < -20, f"the next level's first seconds are at {level:.1f} dB"
    # Each comes in over the fading sound of the scene before.
    for what, start in (("the next level's ambience", next_level),):
        rise = rise_at(mix, start)
        assert rise < 3, f"{what} starts with a step of {rise:.1f} dB at {start:.2f} s"
    # The menu's music fades out over the objective screen while the level loads behind it, and meets its ambience;
    # so do the win screen's music and the level's ambience on the way to the next one.
    halves = [decibels(mix[RATE * start:RATE * (start + 1)]) for start in range(2, int(home_pressed * 2))]
    quietest = min(halves)
    assert quietest > -50, f"half a second after {halves.index(quietest) / 2 + 1:.1f} s is at {quietest:.1f} dB"


if __name__ == "__main__":
    main(sys.argv[1])
