"""Cartoon noises for pranks and for the teaser."""

from sound.foley import (arc, blast, bubble, clink, crackle, creak, flow, knock, rustle, snap, squelch, thud, twang,
                         whistle, whoosh)
from sound.master import sound
from sound.synth import (band, buzz, curve, dice, faded, hiss, in_room, mix, repeated, seamless, shaped, strewn, struck,
                         tone, wander, wave)


@sound(trim=1)
def slap():
    return in_room(mix(whoosh(0.07, (900, 2500)) * 0.3, (0.06, snap(0.11, 900, 6000)), (0.06, thud(210, 0.06) * 0.6)),
                   0.25, 0.3)


@sound(trim=1)
def punch():
    return in_room(mix(thud(85, 0.25), snap(0.09, 400, 3500), (0.015, knock(310, 0.1) * 0.6)))


@sound()
def belly_hit():
    return mix(thud(70, 0.3), snap(0.06, 200, 1500) * 0.6, (0.03, twang(75, 0.45) * 0.5))


@sound()
def bonk():
    return in_room(mix(knock(560, 0.16), struck(tone(curve(0.22, 640, 380, 330)))))


@sound(trim=1)
def stomp():
    return in_room(mix(thud(55, 0.4), knock(140, 0.2) * 0.8), 0.5, 0.3)


@sound(trim=1)
def body_fall():
    return in_room(mix(thud(60, 0.35), snap(0.15, 200, 2000) * 0.7, (0.17, thud(85) * 0.6), (0.28, knock(200) * 0.3)))


@sound(trim=-1)
def boing():
    return twang(130, 0.9)


@sound(trim=-1)
def prick():
    return mix(clink(3200, 0.15), (0.03, twang(420, 0.5)))


@sound(trim=-4)
def whistle_up():
    return whistle(0.55, (500, 750, 1700))


@sound(trim=-4)
def whistle_down():
    return whistle(0.9, (1900, 1200, 750, 420))


@sound(trim=-2)
def slip():
    return mix(creak(0.25, (700, 1500), (1400, 2600)), (0.15, whistle(0.35, (600, 1800)) * 0.5), (0.15, whoosh() * 0.5))


@sound(trim=-4)
def dizzy():
    tweets = repeated(lambda: repeated(lambda: faded(tone(curve(0.07, 2600, 3700, 3000)), 0.01), 3, 0.09), 4, 0.5, 0.3)
    return in_room(mix(tweets * 0.6, strewn(lambda: clink(dice.choice((1568, 2093, 2637)), 0.4), 10, 1.8) * 0.5), 0.5)


@sound()
def splat():
    return squelch(0.45)


@sound()
def egg_crack():
    return mix(struck(crackle(0.09, 1500)), knock(1300, 0.03) * 0.7, (0.05, squelch() * 0.8))


@sound(trim=-2)
def chalk_hit():
    return mix(knock(1400, 0.05), struck(hiss(0.25, 2000, 7000)) * 0.3)


@sound(trim=-2)
def sling():
    return mix(
        creak(0.45, (60, 260), (700, 1500)) * 0.4, (0.48, twang(210, 0.3)), (0.48, whoosh(0.2, (3000, 1200)) * 0.6))


@sound()
def defibrillator():
    return mix(shaped(tone(curve(1.9, 400, 1500, 2400, 3000)), 0, 0.15, 0.2, 0.2), (1.95, blast(0.3) * 0.7),
               (1.95, shaped(arc(1.3), 1, 1, 0)))


@sound()
def ice_pour():
    cubes = strewn(lambda: mix(clink(dice.uniform(1500, 3000), 0.07), knock(900, 0.03)), 26, 1.3)
    return mix(shaped(flow(1.7, 500, 6000), 0, 1, 1, 0.6, 0.2, 0), (0.15, cubes * 0.8))


@sound(trim=-5)
def teeth_chatter():
    return repeated(lambda: knock(dice.uniform(1100, 1300), 0.03), 22, 0.065, 0.15)


@sound(trim=-3, loops=True)
def bees():
    swarm = sum(
        buzz(pitch * (1 + 0.09 * wander(3.3, 4))) * (1 + 0.7 * wander(3.3, 3)) for pitch in (185, 215, 238, 270))
    return seamless(band(swarm, 250, 3500))


@sound(trim=-4)
def rats():
    def squeak():
        pitch = dice.uniform(2400, 3600)
        return faded(tone(curve(0.09, pitch, pitch * 1.3, pitch * 0.95) * (1 + 0.04 * wave(0.09, 70)), (1, 0.3)))

    return mix(strewn(squeak, 14, 2), faded(crackle(2.1, 80, 900, 4000)) * 0.5)


@sound(trim=-5)
def scuttle():
    return mix(repeated(lambda: snap(0.012, 2500, 8000), 60, 0.028, 0.9), rustle(1.7, 3500, 9000) * 0.3)


@sound(trim=-4)
def snake_hiss():
    return shaped(hiss(1.1, 4000, 10000) * (1 + 0.4 * wave(1.1, 28)), 0, 1, 0.8, 0.9, 0)


@sound(trim=-3)
def paint_brush():
    return repeated(lambda: mix(whoosh(0.3, (900, 2400, 1300)), (0.1, squelch(0.18) * 0.35)), 5, 0.38, 0.2)


@sound(trim=-3)
def chair_spin():
    return repeated(lambda: mix(whoosh(0.3), creak(0.2, (600, 900), (1300, 2400)) * 0.3), 7, 0.27)


@sound(trim=-3)
def squeak():
    return mix(whistle(0.12, (1100, 1700)), (0.15, whistle(0.16, (1600, 1000))))


@sound(trim=-2)
def poof():
    return mix(bubble(180, 0.1) * 0.6, struck(hiss(0.5, 300, 2500), 0.015))
