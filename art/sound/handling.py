"""Picking things up, throwing them, and using them."""

from sound.foley import (arc, blast, bouncing, bubble, chimes, clank, clink, crackle, creak, flow, knock, latch, ring,
                         rustle, scrape, shatter, snap, squelch, thud, twang, whoosh)
from sound.master import sound
from sound.synth import (curve, dice, faded, hiss, in_room, mix, repeated, seamless, shaped, strewn, struck, sweep,
                         tone, wave)


@sound(trim=-2)
def pick_up():
    return mix(bubble(420, 0.09), (0.05, chimes((84, 91), 0.07, 0.35) * 0.7))


@sound(trim=-3)
def drop():
    return in_room(bouncing(lambda: mix(thud(120, 0.12), knock(260, 0.08) * 0.6), 0.13, 3))


@sound(trim=-3)
def place():
    return mix(knock(340, 0.09), (0.02, bubble(520, 0.1) * 0.6))


@sound(trim=-3)
def throw():
    return whoosh(0.32, (500, 2100, 700))


@sound(trim=-4)
def hide():
    return mix(rustle(0.4, 600, 3500) * 0.6, whoosh(0.4, (1200, 300)))


@sound(trim=-4)
def unhide():
    return mix(rustle(0.35, 600, 3500) * 0.6, whoosh(0.35, (300, 1400)))


@sound()
def hit_wood():
    return in_room(bouncing(lambda: knock(270, 0.16)))


@sound()
def hit_metal():
    return in_room(bouncing(lambda: clank(680, 0.45)))


@sound()
def hit_glass():
    return in_room(bouncing(lambda: mix(clink(1900, 0.3), knock(500, 0.04) * 0.5), 0.13, 5))


@sound(trim=-3)
def hit_soft():
    return mix(thud(100, 0.16), snap(0.12, 300, 2200) * 0.6)


@sound()
def hit_stone():
    return in_room(bouncing(lambda: mix(knock(720, 0.05), thud(140, 0.08) * 0.7), 0.2, 5))


@sound(trim=1)
def pan_drop():
    wobble = shaped(repeated(lambda: clank(410, 0.12), 12, 0.055), 0.3, 0.2, 0)
    return in_room(mix(bouncing(lambda: clank(410, 0.9), 0.26), (0.55, wobble)))


@sound(trim=1)
def glass_break():
    return in_room(shatter())


@sound(trim=1)
def vase_break():
    return in_room(mix(shatter(1500, 24), thud(130, 0.12) * 0.6))


@sound(trim=1)
def wood_break():
    return in_room(
        mix(
            creak(0.3, (40, 150)) * 0.5, (0.26, struck(crackle(0.4, 900, 400, 6000)) * 1.5), (0.27, knock(190)),
            (0.5, bouncing(lambda: knock(dice.uniform(200, 330))) * 0.7)))


@sound(trim=2)
def crash():
    debris = strewn(lambda: clank(dice.uniform(300, 900), 0.3), 9, 0.8)
    return in_room(mix(thud(55, 0.5), shatter(), (0.12, shatter(2400) * 0.6), shaped(debris, 0.8, 0.4, 0.1)), 0.7, 0.3)


@sound(trim=1)
def mouse_trap():
    return in_room(mix(snap(0.04), knock(620, 0.09), clank(1400, 0.12) * 0.6, (0.03, twang(330, 0.35) * 0.35)))


@sound(trim=2)
def bear_trap():
    return in_room(
        mix(whoosh(0.07, (1500, 4000)) * 0.4, (0.06, clank(340, 0.55)), (0.06, thud()), (0.075, clank(900, 0.3) * 0.8)))


@sound(trim=-3)
def trap_set():
    return in_room(mix(creak(0.4, (25, 70), (1300, 2300, 3600)) * 0.6, (0.42, latch(1000))))


@sound(trim=-4)
def paper():
    return rustle(0.55)


@sound(trim=-3)
def cloth_rip():
    return shaped(
        crackle(0.6, 1500, 700, 5500) + creak(0.6, (90, 260), (1200, 2100, 3300)) * 0.5, 0.2, 0.7, 0.5, 1, 1, 0)


@sound(trim=-3)
def snip():
    return repeated(lambda: mix(shaped(sweep(0.1, (3000, 6500), 0.3), 0, 0.6), (0.1, clank(2100, 0.05))), 3, 0.24, 0.1)


@sound(trim=-2)
def saw():
    def stroke(rate):
        return scrape(0.26, 700, 5000) * (0.6 + 0.4 * wave(0.26, rate)) + creak(0.26, (rate, rate * 1.5, rate)) * 0.5

    return in_room(repeated(lambda: mix(stroke(130), (0.28, stroke(95) * 0.7)), 4, 0.56))


@sound()
def hammer():
    return in_room(repeated(lambda: mix(clank(1500, 0.1) * 0.7, knock(200)), 3, 0.3, 0.08))


@sound(trim=-2)
def dig():
    return repeated(
        lambda: mix(clank(800, 0.08) * 0.4, scrape(0.25, 600, 5000), (0.42, struck(rustle(0.3, 200, 2000)))), 2, 0.8)


@sound(trim=-3)
def pour():
    glugs = mix(*((0.1 + index * 0.15, bubble(210 + index * 22, 0.11)) for index in range(8)))
    return mix(faded(flow(1.4, 700, 3500), 0.2) * 0.35, glugs)


@sound(trim=-4)
def shake():
    return repeated(lambda: struck(hiss(0.11, 3500, 10000), 0.02), 6, 0.15, 0.2)


@sound(trim=-3)
def squirt():
    return mix(creak(0.4, (70, 40, 110, 30), (350, 800, 1900)), (0.25, squelch(0.25) * 0.7))


@sound(trim=-4)
def spray():
    return mix(repeated(lambda: clank(1900, 0.05), 4, 0.1) * 0.6, (0.45, faded(hiss(1.1, 3500, 11000), 0.05)))


@sound(trim=-5)
def scribble():
    return repeated(
        lambda: mix(scrape(0.12, 1800, 6000),
                    faded(tone(curve(0.1, 1500, dice.uniform(1700, 2300)))) * 0.12), 7, 0.14, 0.4)


@sound(trim=-3)
def match_strike():
    return mix(scrape(0.14, 1500, 7000, 200), (0.13, struck(sweep(0.8, (3500, 1200, 700), 1), 0.03)),
               (0.15, struck(crackle(0.6)) * 0.5))


@sound(trim=-5, loops=True)
def fuse():
    return seamless(hiss(1.8, 4000, 11000) * 0.5 + crackle(1.8, 250, 2500, 10000))


@sound(trim=2)
def firecracker():
    return in_room(mix(blast(0.6), (0.15, strewn(lambda: snap(0.05, 500, 8000), 12, 0.8) * 0.8)), 0.5)


@sound(trim=3)
def explosion():
    return in_room(mix(blast(1.8), (0.3, struck(crackle(1.4, 70, 400, 4000)) * 0.3)), 0.7)


@sound()
def electric_shock():
    return arc(1.6)


@sound()
def stun_gun():
    return mix(struck(tone(curve(0.25, 2600, 700, 250), (1, 0.5, 0.4))), (0.04, shaped(arc(0.7), 1, 0.9, 0)))


@sound()
def splash():
    return mix(
        thud(90) * 0.6,
        struck(sweep(1, (900, 3000, 2200), 1.2), 0.015) * 1.5, (0.15, shaped(flow(1.1), 0.6, 0.3, 0)))


@sound(trim=-3)
def bubbles():
    return strewn(lambda: bubble(dice.uniform(200, 800), 0.1), 26, 1.5)


@sound(trim=-2)
def gas():
    return mix(creak(0.7, (85, 60, 75, 45, 28), (180, 420, 900)), (0.3, shaped(hiss(1.2, 1200, 5000), 0, 0.35, 0.2, 0)))


@sound(trim=-3)
def drink():
    gulps = repeated(lambda: mix(bubble(170, 0.13), (0.08, bubble(290, 0.07) * 0.5)), 3, 0.3)
    return mix(shaped(sweep(0.35, (1200, 2600), 0.3) * (1 + wave(0.35, 38)), 0, 0.25, 0), (0.35, gulps))


@sound(trim=-3)
def eat():
    return repeated(lambda: struck(crackle(0.2, 1200, 500, 5000), 0.01), 5, 0.27, 0.2)


@sound(trim=-2)
def can_open():
    return mix(ring(1500, (1, 2.3), 0.04), (0.03, struck(hiss(0.6, 3000, 10000))),
               (0.1, struck(crackle(0.9, 200, 4000, 11000)) * 0.3))
