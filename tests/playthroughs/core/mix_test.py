"""What a player hears on the menu, on the way into a level, through it and on from its win screen to the next one:
music that is there, no dead gap while a level loads, and no clipping."""

import array
import math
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
wait 6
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


def main(build):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder) / "mix.wav"
        subprocess.run([f"{build}/playtest", "--sound", str(wave), "-"], input=SCRIPT, text=True, check=True,
                       stdout=subprocess.DEVNULL)
        mix = read_mix(wave)
    seconds = len(mix) / 2 / RATE
    assert seconds > 20, f"only {seconds:.2f} s were recorded"
    peak = max(map(abs, mix))
    assert peak < 0.9, f"the mix peaks at {peak:.3f} of full scale"
    menu = decibels(mix[2 * RATE * 1:2 * RATE * 4])
    assert -40 < menu < -20, f"the menu's music is at {menu:.1f} dB"
    level = decibels(mix[-2 * RATE * 2:])
    assert -45 < level < -20, f"the next level's first seconds are at {level:.1f} dB"
    # The menu's music fades out over the objective screen while the level loads behind it, and meets its ambience;
    # so do the win screen's music and the level's ambience on the way to the next one.
    halves = [decibels(mix[RATE * start:RATE * (start + 1)]) for start in range(2, int(seconds * 2))]
    quietest = min(halves)
    assert quietest > -50, f"half a second after {halves.index(quietest) / 2 + 1:.1f} s is at {quietest:.1f} dB"


if __name__ == "__main__":
    main(sys.argv[1])
