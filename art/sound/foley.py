"""The noises of wood, metal, glass, water and air that effects are put together from. Each peaks at about 1."""

import numpy as np

from sound.synth import (RATE, band, buzz, count, curve, dice, faded, hiss, mix, resonate, shaped, strewn, struck,
                         sweep, times, tone, unit, wander, wave)


def pitch_of(note):
    """The frequency of a MIDI note."""
    return 440 * 2 ** ((note - 69) / 12)


def ring(pitch, ratios, seconds, damping=0.5):
    """A struck body's modes. The higher ones die sooner."""
    return unit(mix(*(struck(wave(seconds / ratio**damping, pitch * ratio), 0.0006) / (1 + index * 0.5)
                      for index, ratio in enumerate(ratios) if pitch * ratio < RATE * 0.45)))


def snap(seconds=0.02, low=1200, high=9000):
    return unit(struck(hiss(seconds, low, high), 0.0004))


def knock(pitch=220, seconds=0.13):
    ratios = np.array([1, 1.58, 2.31, 3.4, 4.9, 7.1]) * dice.uniform(0.96, 1.04, 6)
    return unit(mix(ring(pitch, ratios, seconds), snap(seconds / 3, pitch, min(pitch * 10, 9000)) * 0.7))


def thud(pitch=80, seconds=0.22):
    body = struck(tone(pitch * (1 + 1.4 * np.exp(-times(seconds) * 45)), (1, 0.35, 0.15)))
    return unit(mix(body, snap(seconds / 2, 120, 900) * 0.6))


def clank(pitch=500, seconds=0.4):
    ratios = np.array([1, 1.47, 2.09, 2.76, 3.61, 4.55, 5.4, 6.9, 8.9]) * dice.uniform(0.95, 1.05, 9)
    return unit(mix(ring(pitch, ratios, seconds, 0.3), snap() * 0.6))


def clink(pitch=2400, seconds=0.25):
    return ring(pitch, (1, 1.71, 2.32, 4.25), seconds)


def chime(note, seconds=0.6):
    return ring(pitch_of(note), (1, 2, 3.01, 4.2), seconds, 1)


def chimes(notes, gap, seconds=0.6):
    return unit(mix(*((index * gap, chime(note, seconds)) for index, note in enumerate(notes))))


def latch(pitch=1300):
    return unit(mix(clank(pitch, 0.04) * 0.6, (0.055, clank(pitch * 0.75, 0.07)), (0.055, knock(380, 0.05) * 0.5)))


def creak(seconds, rates, body=(520, 930, 1480, 2300)):
    """Wood or a hinge that sticks and slips so many times a second."""
    phase = np.cumsum(curve(seconds, *rates) * (1 + 0.09 * wander(seconds, 35))) / RATE
    slips = np.diff(np.floor(phase), prepend=0) * dice.uniform(0.5, 1, len(phase))
    return shaped(resonate(slips, body, 14), 0, 0.9, 0.7, 1, 0.8, 0)


def whoosh(seconds=0.3, centres=(400, 1600, 500)):
    return unit(sweep(seconds, centres) * curve(seconds, 0, 0.6, 1, 0.4, 0) ** 2)


def scrape(seconds, low=300, high=2200, grain=45):
    return unit(shaped(hiss(seconds, low, high) * (1 + 0.7 * wander(seconds, grain * 2)), 0, 1, 0.8, 1, 0.7, 0))


def crackle(seconds, density=60, low=1200, high=8000):
    pops = (dice.random(count(seconds)) < density / RATE) * dice.uniform(-1, 1, count(seconds)) ** 3
    return band(np.convolve(pops, snap(0.004, 300, 12000), "same"), low, high)


def rustle(seconds, low=1500, high=7500):
    return unit(
        shaped(
            crackle(seconds, 700, low, high) + 0.35 * hiss(seconds, low, high) * wander(seconds, 18), 0, 1, 0.6, 0.9,
            0))


def bubble(pitch=None, seconds=0.06):
    pitch = pitch or dice.uniform(450, 1700)
    return struck(tone(curve(seconds, pitch, pitch * 1.9)))


def flow(seconds, low=900, high=6000):
    drops = strewn(bubble, int(seconds * 110), seconds)[:count(seconds)]
    return unit(mix(hiss(seconds, low, high) * (0.7 + 0.2 * wander(seconds, 20)), drops * 0.8))


def squelch(seconds=0.3):
    wet = struck(sweep(seconds, (2600, 900, 1400, 500)) * (1 + 0.9 * wander(seconds, 90)))
    return unit(mix(unit(wet), thud(130, 0.1) * 0.6, (0.03, strewn(bubble, 6, seconds * 0.6) * 0.35)))


def whistle(seconds, pitches):
    return faded(
        tone(curve(seconds, *pitches) * (1 + 0.012 * wave(seconds, 7)), (1, 0.12, 0.05)) +
        0.05 * sweep(seconds, pitches))


def twang(pitch=150, seconds=0.7):
    wobble = wave(seconds, 15) * np.exp(-times(seconds) * 3)
    return unit(
        struck(tone(
            curve(seconds, pitch, pitch * 1.7, pitch * 1.9) * (1 + 0.25 * wobble), (1, 0.7, 0.5, 0.4, 0.2, 0.1))))


def arc(seconds):
    """Electricity."""
    hum = band(buzz(100 * (1 + 0.2 * wander(seconds, 40))), 180, 5000)
    return unit(faded(hum * (0.7 + 0.4 * wander(seconds, 30)) + crackle(seconds, 500) * 1.2))


def blast(seconds):
    roar = struck(sweep(seconds, (1300, 380, 220, 140, 110), 1.3))
    return unit(np.tanh(2 * mix(unit(roar), thud(55, seconds * 0.5), snap(0.08, 500, 7000))))


def shatter(pitch=3200, pieces=34):
    fragments = strewn(lambda: clink(pitch * dice.uniform(0.5, 1.9), dice.uniform(0.05, 0.22)), pieces, 0.6)
    return unit(mix(snap(0.2, pitch / 3, 11000), knock(pitch / 6, 0.08) * 0.6, shaped(fragments, 1, 0.7, 0.3, 0.15)))


def bouncing(make, gap=0.16, bounces=4):
    starts = np.cumsum([0, *(gap * 0.62**index for index in range(bounces - 1))])
    return mix(*((start, make() * 0.55**index) for index, start in enumerate(starts)))
