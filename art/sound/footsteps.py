"""Feet on each kind of ground."""

from sound.foley import creak, knock, rustle, snap, thud, whoosh
from sound.master import sound
from sound.synth import dice, in_room, mix, repeated, struck, wrapped


def sneaker():
    return mix(thud(dice.uniform(90, 115), 0.1),
               knock(dice.uniform(170, 220), 0.08) * 0.6, (0.05, snap(0.06, 500, 3000) * 0.25))


@sound(trim=-10, takes=4)
def step():
    return in_room(sneaker(), 0.2)


@sound(trim=-12, takes=2)
def step_grass():
    return mix(thud(85, 0.09) * 0.4, struck(rustle(0.28, 900, 6000), 0.02) * 3)


@sound(trim=-6, takes=2)
def step_heel():
    """Her boots, which must carry through a wall."""
    return in_room(mix(knock(dice.uniform(430, 520), 0.07),
                       thud(120, 0.09) * 0.7, (0.075, knock(760, 0.035) * 0.35)), 0.35, 0.25)


@sound(trim=-10, loops=True)
def walking():
    return wrapped(in_room(repeated(sneaker, 6, 0.42, 0.06), 0.2), 6 * 0.42)


@sound(trim=-6, loops=True)
def running():
    return wrapped(in_room(repeated(lambda: mix(sneaker(), whoosh(0.2, (700, 1500)) * 0.1), 12, 0.25, 0.08), 0.2), 3)


@sound(trim=-8)
def jump():
    return mix(sneaker() * 0.6, whoosh(0.25, (400, 1500)) * 0.6)


@sound(trim=-5)
def land():
    return in_room(mix(thud(75), sneaker() * 0.6, (0.04, sneaker() * 0.6)))


@sound(trim=-5)
def floor_creak():
    return in_room(creak(0.5, (45, 130, 80), (280, 560, 1050)))
