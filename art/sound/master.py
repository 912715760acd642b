"""Brings every sound to an even loudness, encodes it, and checks what a player will hear."""

import importlib
import subprocess
import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage, signal

from kit.paths import ASSETS, report, writable
from sound.synth import RATE, count, faded, reseed

LOUDNESS = {"effects": -17, "voice": -16, "music": -18, "ambience": -26}  # Of the loudest 0.3 s, in dB.
CEILING = 0.79  # Leaves 2 dB for the encoder's overshoot.
MOST_LIMITING = 2  # A click may be squashed by this factor to reach its loudness, and no more.


@dataclass(frozen=True)
class Recipe:
    name: str
    make: Callable
    trim: float  # dB, for what is meant to be softer or louder than its folder's level.
    loops: bool


_recipes = []


def add(name, make, trim=0, loops=False):
    _recipes.append(Recipe(name, make, trim, loops))


def sound(folder="effects", trim=0, loops=False, takes=0):
    """Makes a function the recipe for the sound of its name, or for `takes` numbered variants of it."""

    def register(make):
        for suffix in [f"_{take + 1}" for take in range(takes)] or [""]:
            add(f"{folder}/{make.__name__}{suffix}", make, trim, loops)
        return make

    return register


def loudness(samples):
    """Weighted as the ear hears: less for rumble, more for presence."""
    weighted = signal.sosfilt(signal.butter(2, 60, "highpass", fs=RATE, output="sos"), samples, axis=0)
    weighted = weighted + 0.58 * signal.sosfilt(signal.butter(1, 1500, "highpass", fs=RATE, output="sos"), weighted,
                                                axis=0)
    power = np.pad((weighted**2).mean(1), count(0.3))
    return 10 * np.log10(ndimage.uniform_filter1d(power, count(0.3)).max())


def _levelled(samples, level):
    gain = min(10 ** ((level - loudness(samples)) / 20), MOST_LIMITING * CEILING / abs(samples).max())
    samples = samples * gain
    knee = CEILING * 0.6
    excess = np.maximum(abs(samples) - knee, 0)
    return samples - np.sign(samples) * (excess - (CEILING - knee) * np.tanh(excess / (CEILING - knee)))


def _without_silence(samples):
    last = np.flatnonzero(abs(samples).max(1) > abs(samples).max() * 0.002)[-1]
    return faded(np.pad(samples[:last], ((count(0.002), 0), (0, 0))), 0.002)


def _encode(samples, path):
    channels = samples.shape[1]
    subprocess.run([
        "oggenc", "-Q", "-r", "-C",
        str(channels), "-R",
        str(RATE), "-q", "1" if channels == 2 else "2", "-s", "1", "-o",
        writable(path), "-"
    ], input=(samples * 32767).astype("<i2").tobytes(), check=True)
    decoded = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(decoded, "<i2").reshape(-1, channels) / 32768


def build(group):
    module = importlib.import_module(f"sound.{group}")
    peaks, levels = [], []
    for recipe in _recipes:
        if recipe.make.__module__ != module.__name__:
            continue
        reseed(zlib.crc32(recipe.name.encode()))
        samples = recipe.make()
        samples = samples.reshape(len(samples), -1)
        samples = samples - samples.mean(0) if recipe.loops else _without_silence(samples)
        level = LOUDNESS[recipe.name.split("/")[0]] + recipe.trim
        heard = _encode(_levelled(samples, level), ASSETS / "sounds" / f"{recipe.name}.ogg")
        peaks.append(abs(heard).max())
        levels.append(loudness(heard) - level)
        if peaks[-1] > 0.98:
            raise ValueError(f"{recipe.name} clips")
    report(f"{len(peaks)} sounds; highest peak {20 * np.log10(max(peaks)):.1f} dB; "
           f"{min(levels):+.1f} to {max(levels):+.1f} dB from their levels")
