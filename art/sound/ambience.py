"""Stereo beds that loop under everything else."""

import numpy as np

from sound.foley import creak, knock
from sound.master import sound
from sound.synth import (curve, dice, faded, hiss, in_room, mix, repeated, seamless, shaped, sweep, tone, wander, wave,
                         wrapped)

LENGTH = 24


def bed(make):
    """A steady sound, different in each ear."""
    return np.stack([seamless(make(LENGTH + 2), 2) for _ in range(2)], 1)


def placed(layer, pan):
    """`pan` runs from 0 (left) to 1 (right)."""
    return wrapped(layer, LENGTH)[:, None] * np.sqrt([1 - pan, pan])


def now_and_then(make, number, pan):
    starts = (np.arange(number) + dice.uniform(0, 0.7, number)) * LENGTH / number
    return placed(in_room(mix(*((start, make() * dice.uniform(0.5, 1)) for start in starts)), 0.7, 0.35), pan)


def wind(seconds):
    return sweep(seconds, dice.uniform(220, 620, 12), 0.8) * (0.65 + 0.35 * wander(seconds, 0.4))


def songbird(pitch):
    contour = pitch * dice.uniform(0.75, 1.3, 4)
    length = dice.uniform(0.06, 0.16)
    return repeated(lambda: shaped(tone(curve(length, *contour), (1, 0.08)), 0, 1, 0.7, 0), dice.integers(2, 7),
                    length * 1.45, 0.15)


def cricket(pitch):
    return repeated(lambda: repeated(lambda: faded(wave(0.022, pitch), 0.008), 4, 0.032), 7, 0.42, 0.1)


def owl():
    return mix(*((start, shaped(tone(curve(length, 380, 410, 360), (1, 0.1)), 0, 1, 0.8, 0))
                 for start, length in ((0, 0.25), (0.5, 0.7))))


@sound("ambience", trim=-3, loops=True)
def indoors():
    clock = in_room(repeated(lambda: mix(knock(1000, 0.04), (1, knock(760, 0.05))), LENGTH // 2, 2), 0.5, 0.5)
    timbers = now_and_then(lambda: creak(0.9, dice.uniform(25, 110, 3), (240, 480, 900)), 3, 0.75)
    return bed(lambda seconds: hiss(seconds, 60, 260) * 0.16 + wind(seconds) * 0.1) + placed(clock,
                                                                                             0.3) * 0.3 + timbers * 0.22


@sound("ambience", loops=True)
def outdoors():
    birds = sum(
        now_and_then(lambda: songbird(pitch), number, pan)
        for pitch, number, pan in ((3300, 7, 0.15), (2400, 5, 0.8), (4300, 6, 0.55)))
    return bed(lambda seconds: wind(seconds) * 0.5 + hiss(seconds, 2000, 7000) * 0.04 *
               (1 + wander(seconds, 0.5))) + birds * 0.16


@sound("ambience", trim=-2, loops=True)
def night():
    crickets = now_and_then(lambda: cricket(4300), 7, 0.2) + now_and_then(lambda: cricket(3800), 6, 0.85)
    return bed(wind) * 0.35 + crickets * 0.07 + now_and_then(owl, 2, 0.65) * 0.18


@sound("ambience", trim=-2, loops=True)
def basement():
    def drip():
        pitch = dice.uniform(900, 1400)
        return shaped(tone(curve(0.05, pitch, pitch * 1.8)), 0, 1, 0.3, 0.1, 0)

    def drone(seconds):
        return hiss(seconds, 50, 200) * 0.4 + (wave(seconds, 98) + wave(seconds, 147.5) * 0.5) * 0.04

    return bed(drone) + now_and_then(drip, 11, 0.3) * 0.3
