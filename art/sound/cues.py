"""The interface's sounds."""

from sound.foley import bubble, chime, chimes, clank, clink, knock, latch, rustle, whoosh
from sound.master import sound
from sound.synth import curve, dice, faded, in_room, mix, repeated, strewn, struck, tone

HOLLOW = (1, 0, 0.3, 0, 0.12)


def beep(seconds, *pitches):
    return faded(tone(curve(seconds, *pitches), HOLLOW), 0.008)


def glitter(seconds):
    return strewn(lambda: chime(dice.choice((96, 98, 100, 103, 105, 108)), 0.25), int(seconds * 22), seconds)


@sound(trim=-5)
def click():
    return mix(bubble(560, 0.07), knock(1100, 0.025) * 0.5)


@sound(trim=-5)
def back():
    return mix(struck(tone(curve(0.1, 760, 380))), knock(800, 0.025) * 0.4)


@sound(trim=-4)
def pop():
    return bubble(330, 0.12)


@sound(trim=-6)
def swish():
    return whoosh(0.25, (900, 3500, 2000))


@sound(trim=-12)
def type_letter():
    return knock(1500, 0.025)


@sound(trim=-4)
def refused():
    return mix(beep(0.11, 233, 233), (0.14, beep(0.24, 175, 165)))


@sound(trim=-3)
def coin():
    return chimes((95, 100), 0.07, 0.45)


@sound(trim=-2)
def coins():
    return mix(strewn(lambda: clink(dice.uniform(2600, 4600), 0.2), 24, 0.8), chimes((88, 95, 100), 0.08) * 0.6)


@sound(trim=-1)
def purchase():
    return mix(latch(900) * 0.7, (0.13, clank(2100, 0.9) * 0.5), (0.13, chimes((96, 100), 0.05, 0.9)))


@sound(trim=-1)
def star():
    return in_room(mix(chimes((79, 84, 88, 91, 96), 0.06), (0.2, glitter(0.45) * 0.3)), 0.6, 0.3)


@sound(trim=-4)
def sparkle():
    return in_room(glitter(0.8), 0.6, 0.3)


@sound(trim=-2)
def hint():
    return in_room(chimes((81, 88, 93), 0.1, 0.9), 0.6, 0.3)


@sound(trim=-2)
def task_done():
    return in_room(chimes((76, 79, 84), 0.09, 0.7), 0.5)


@sound(trim=-4)
def notice():
    return chimes((81, 86), 0.11, 0.5)


@sound(trim=-2)
def power_up():
    return mix(*((step * 0.06, beep(0.1, 300 * 1.2**step, 380 * 1.2**step)) for step in range(7)),
               (0.4, glitter(0.3) * 0.8))


@sound(trim=-6)
def countdown():
    return struck(beep(0.2, 880, 880))


@sound(trim=-3)
def go():
    return struck(beep(0.8, 1320, 1320))


@sound(trim=-7)
def wheel_tick():
    return knock(1250, 0.035)


@sound(trim=-2)
def gift_open():
    return mix(rustle(0.25) * 0.5, (0.22, bubble(260, 0.13)), (0.28, glitter(0.6) * 0.6))


@sound(trim=-2)
def trap_alert():
    return repeated(lambda: mix(beep(0.22, 880, 900), (0.25, beep(0.22, 660, 650))), 5, 0.5)
