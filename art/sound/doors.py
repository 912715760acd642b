"""Doors, windows, cupboards, locks and boards."""

from sound.foley import bouncing, clank, clink, crackle, creak, knock, latch, scrape, thud, whoosh
from sound.master import sound
from sound.synth import dice, faded, hiss, in_room, mix, repeated, strewn, struck


@sound(trim=-3)
def door_open():
    return in_room(mix(latch(), (0.14, creak(0.65, (70, 170, 260, 190)) * 0.6)))


@sound(trim=-2)
def door_close():
    return in_room(
        mix(whoosh(0.2, (200, 400)) * 0.2, (0.15, thud(85)), (0.15, knock(170, 0.2) * 0.8), (0.16, latch() * 0.5)))


@sound(trim=-2)
def door_creak():
    return in_room(creak(1.5, (25, 60, 210, 330, 240, 380, 90)), 0.6)


@sound(trim=-1)
def main_door_open():
    return in_room(
        mix(latch(850), (0.16, latch(700)), (0.3, creak(1, (30, 70, 140, 95, 45), (310, 590, 980, 1600)) * 0.7)), 0.5)


@sound()
def main_door_close():
    return in_room(
        mix(whoosh(0.25, (150, 300)) * 0.25, (0.2, thud(60, 0.4)), (0.2, knock(120, 0.3)), (0.23, latch(800) * 0.6)),
        0.6, 0.3)


@sound(trim=-2)
def door_shake():
    return in_room(repeated(lambda: mix(knock(150), latch(dice.uniform(900, 1100)) * 0.8), 4, 0.13, 0.3))


@sound()
def door_knock():
    return in_room(repeated(lambda: mix(knock(190, 0.16), thud(110, 0.1) * 0.5), 3, 0.21, 0.1))


@sound(trim=-3)
def door_lock():
    return in_room(mix(scrape(0.12, 1500, 5000) * 0.3, (0.12, latch(900))))


@sound(trim=-3)
def key_unlock():
    jingle = strewn(lambda: clink(dice.uniform(3000, 5200), 0.12), 9, 0.28)
    return in_room(mix(jingle * 0.45, (0.3, scrape(0.16, 2000, 6500) * 0.35), (0.52, latch(1100))))


@sound(trim=-1)
def lock_open():
    return in_room(mix(latch(1500), (0.14, clank(1150, 0.35)), (0.5, bouncing(lambda: clank(620, 0.15)) * 0.7)))


@sound(trim=-3)
def window_open():
    return in_room(
        mix(
            latch(1700) * 0.7, (0.1, scrape(0.5) * 0.6), (0.15, creak(0.4, (400, 620)) * 0.25),
            (0.58, knock(300) * 0.6)))


@sound(trim=-3)
def window_close():
    return in_room(mix(scrape(0.35) * 0.5, (0.33, knock(230)), (0.34, bouncing(lambda: clink(1900, 0.1), 0.05) * 0.3)))


@sound(trim=-1)
def window_tap():
    return in_room(repeated(lambda: mix(knock(620, 0.06), clink(1750, 0.12) * 0.6), 4, 0.16, 0.12))


@sound(trim=-4)
def cabin_open():
    return in_room(mix(knock(700, 0.04) * 0.8, (0.05, creak(0.35, (220, 430, 360), (800, 1400, 2500)) * 0.5)))


@sound(trim=-4)
def cabin_close():
    return in_room(mix(
        creak(0.14, (380, 250), (800, 1400, 2500)) * 0.25, (0.14, bouncing(lambda: knock(290), 0.06, 2))))


@sound(trim=-4)
def drawer_open():
    return in_room(mix(scrape(0.4, 220, 1500) * 0.7, (0.37, knock(330, 0.08) * 0.7), (0.38, clink(2900, 0.1) * 0.15)))


@sound(trim=-4)
def drawer_close():
    return in_room(mix(scrape(0.3, 220, 1300) * 0.55, (0.28, knock(210))))


@sound(trim=-4)
def fridge_open():
    bottles = strewn(lambda: clink(dice.uniform(1700, 2600)), 4, 0.25)
    return in_room(
        mix(thud(120, 0.1),
            struck(hiss(0.25, 500, 3000)) * 0.5, (0.1, bottles * 0.3), (0.1, faded(hiss(0.6, 90, 200), 0.2) * 0.2)))


@sound(trim=-4)
def fridge_close():
    return in_room(mix(thud(90), (0.03, strewn(lambda: clink(dice.uniform(1700, 2600)), 4, 0.15) * 0.25)))


@sound(trim=-2)
def gate():
    return mix(latch(700), (0.15, creak(0.9, (500, 900, 760, 1100), (1100, 1900, 3100)) * 0.5))


@sound()
def plank_pull():
    return in_room(
        mix(
            creak(0.45, (60, 300, 700)) * 0.7, (0.4, struck(crackle(0.25, 600, 500, 6000))), (0.42, knock(260)),
            (0.75, bouncing(lambda: knock(240, 0.18)) * 0.8)))
