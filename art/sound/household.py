"""The things about the house that the player can set going."""

import numpy as np

from sound.foley import (bubble, chime, clank, crackle, creak, flow, knock, latch, ring, scrape, snap, thud, whistle,
                         whoosh)
from sound.master import sound
from sound.synth import (band, buzz, curve, dice, faded, hiss, in_room, mix, repeated, seamless, shaped, strewn, struck,
                         sweep, tone, wander, wave, wrapped)


@sound()
def door_bell():
    return in_room(mix(chime(76, 1.4), (0.5, chime(72, 2))), 0.6)


@sound(trim=1)
def gong():
    modes = np.concatenate([[1, 1.012], np.sort(dice.uniform(1.4, 16, 30))])
    shimmer = shaped(hiss(3, 1200, 4500), 0, 1, 0.5, 0.25, 0.1, 0.03, 0)
    return mix(ring(130, modes, 5, 0.15), thud(90) * 0.4, shimmer * 0.09)


@sound(trim=-2)
def toilet_flush():
    rush = shaped(flow(2.6, 400, 4000) + sweep(2.6, (600, 1400, 900, 300)), 0, 1, 1, 0.7, 0.3, 0)
    return in_room(
        mix(
            latch(600) * 0.8, (0.15, rush * 0.6),
            (1.9, strewn(lambda: bubble(dice.uniform(160, 380), 0.12), 12, 0.8) * 0.6)))


@sound(trim=-6, loops=True)
def tap_water():
    return seamless(flow(3.3))


@sound(trim=-6, loops=True)
def shower():
    return seamless(hiss(2.3, 1500, 8000) + 0.5 * crackle(2.3, 900) + 0.3 * flow(2.3))


@sound(trim=-8, loops=True)
def clock_tick():
    return wrapped(in_room(mix(knock(1150, 0.04), (1, knock(830, 0.05)))), 2)


@sound()
def clock_chime():
    return in_room(repeated(lambda: ring(330, (0.5, 1, 1.19, 1.5, 2, 2.67, 4), 2), 3, 0.9), 0.6)


@sound(trim=-3)
def toy_car():
    motor = band(buzz(curve(1.4, 110, 260, 280, 230, 90)), 500, 4000) * (0.7 + 0.3 * wave(1.4, 31))
    return mix(
        shaped(motor, 0, 1, 1, 0.7, 0) * 0.6,
        (0.2, repeated(lambda: faded(buzz(curve(0.09, 740, 740))), 2, 0.14) * 0.5))


@sound(trim=-3)
def rocking_horse():
    return in_room(
        shaped(repeated(lambda: mix(creak(0.3, (90, 240)), (0.36, creak(0.26, (200, 80)) * 0.7)), 3, 0.75), 1, 0.8,
               0.4))


@sound(trim=-5)
def picture_tilt():
    return in_room(mix(scrape(0.25, 700, 3500) * 0.5, creak(0.25, (300, 420)) * 0.3, (0.24, knock(480, 0.06))))


@sound(trim=-5)
def mat_slide():
    return scrape(0.7, 500, 4000, 120)


@sound(trim=-5)
def switch():
    return in_room(mix(knock(1500, 0.02) * 0.6, (0.035, knock(950, 0.04))), 0.15)


@sound(trim=-2)
def lever():
    return in_room(mix(repeated(lambda: clank(1100, 0.04), 5, 0.05) * 0.5, (0.3, clank(260, 0.3)), (0.3, thud())))


@sound(trim=-5)
def tv_static():
    return mix(thud(140, 0.08), faded(hiss(0.9, 600, 7000) * (0.8 + 0.2 * wave(0.9, 50))) * 0.6)


@sound(trim=-5, loops=True)
def fire():
    return seamless(hiss(4.3, 70, 600) * (0.45 + 0.2 * wander(4.3, 6)) + crackle(4.3, 35, 700, 7000))


@sound()
def fire_burst():
    return mix(shaped(sweep(1.5, (200, 900, 500, 300, 200), 1.2), 0, 1, 0.7, 0.45, 0.25, 0.1, 0),
               (0.2, struck(crackle(1.5, 90)) * 0.7))


@sound(trim=-6, loops=True)
def sizzle():
    return seamless(hiss(2.3, 3000, 10000) * 0.35 + crackle(2.3, 500, 2000, 9000))


@sound(trim=-3)
def steam():
    return shaped(hiss(1.4, 2200, 9000), 0, 1, 0.8, 0.6, 0.4, 0.2, 0)


@sound(trim=-2)
def kettle():
    return shaped(whistle(1.6, (1300, 1900, 2150, 2200)) + hiss(1.6, 2000, 8000) * 0.5, 0, 0.6, 1, 1, 1, 0)


@sound(trim=-2)
def oven_ding():
    return ring(1760, (1, 1.004, 2.7, 5.1), 1.5)


@sound(trim=-2)
def phone_ring():
    return in_room(
        repeated(lambda: repeated(lambda: ring(dice.choice((1180, 1420)), (1, 2.4, 3.9), 0.25), 18, 0.04), 2, 1.1))


@sound(trim=-1, loops=True)
def alarm():
    return tone(curve(1, 700, 1100, 700, 1100, 700), (1, 0.2, 0.4, 0.1, 0.2))


def engine(seconds, *rates):
    firing = curve(seconds, *rates) * (1 + 0.05 * wander(seconds, 20))
    return band(buzz(firing) + hiss(seconds, 150, 1500) * tone(firing), 70, 1500)


@sound(trim=-1)
def car_start():
    starter = engine(0.8, 70, 80) * (0.55 + 0.45 * wave(0.8, 7))
    return mix(faded(starter) * 0.6, (0.75, shaped(engine(2, 30, 85, 60, 38, 34, 34), 0.5, 1, 0.8, 0.7, 0.6, 0)))


@sound(trim=-5, loops=True)
def car_engine():
    return seamless(engine(2.3, 36, 36))


@sound()
def car_horn():
    return repeated(lambda: faded(band(buzz(curve(0.26, 349, 349)) + buzz(curve(0.26, 440, 440)), 300, 3000)), 2, 0.35)


@sound()
def tyre_burst():
    return mix(thud(100), snap(0.1, 300, 8000), (0.05, shaped(sweep(1.6, (5000, 3000, 1400)), 1, 0.6, 0.3, 0) * 0.5),
               (0.5, shaped(repeated(lambda: thud(110, 0.1), 6, 0.2), 0.5, 0.1)))


@sound(trim=-2)
def grave():
    moan = tone(curve(2.4, 190, 300, 270, 170) * (1 + 0.03 * wave(2.4, 5)), (1, 0.5, 0.1))
    return in_room(
        mix(scrape(1, 90, 700, 25), (0.4, shaped(moan, 0, 1, 0.8, 0) * 0.4),
            whoosh(2.5, (300, 700, 250)) * 0.4), 1.2, 0.6)


@sound(trim=1)
def thunder():
    return mix(struck(crackle(0.7, 900, 300, 5000)) * 0.7, struck(hiss(4, 45, 420) * (1 + 0.7 * wander(4, 7)), 0.08))


@sound(trim=-1)
def heartbeat():
    return mix(thud(58, 0.2), (0.22, thud(68, 0.18) * 0.75))
