"""Locks, boards, markers and the gear of the chase."""

from interface.glyphs import GLYPHS
from interface.svg import flat, placed
from items.forms import (CREAM, GOLD, INK, IRON, PALE_WOOD, PURPLE, RED, STEEL, WHITE, WOOD, YELLOW,
                         around, bead, block, bow, puck, rod, slab, star_outline, turned, wire)
from items.model import ABOVE, CORNER, FRONT, SIDE, model, moving_part
from items.prints import front_print, printed, words
from items.traps import key, padlock
from kit.materials import finish
from kit.placement import at
from kit.shapes import box, extrusion, torus, tube


@model(None, shiny=True, grounded=False)
def padlock_white():
    """The game tints it."""
    padlock("ffffff")


@model(ABOVE, shiny=True)
def brass_key():
    key(GOLD)


@model(None, grounded=False)
def plank():
    extrusion([(-0.7, -0.085), (0.68, -0.09), (0.7, -0.03), (0.65, 0), (0.7, 0.02), (0.69, 0.085), (-0.67, 0.09),
               (-0.7, 0.04), (-0.66, 0.01)], 0.04, "d0924e", 0.006)
    for x, z, length in ((-0.2, 0.04, 0.5), (0.15, -0.035, 0.6), (0.35, 0.02, 0.25)):
        box((x, 0, z), (length, 0.042, 0.007), WOOD, 0)
    for x in (-0.58, 0.58):
        for z in (-0.04, 0.04):
            rod((x, -0.022, z), (x, 0.028, z), 0.014, IRON, 6)


@model(SIDE, shiny=True, grounded=False)
def stun_gun():
    """Held at its origin."""
    with at(rx=-14):
        box((0, 0, 0), (0.04, 0.055, 0.13), INK, 0.015)
    box((0, 0.045, 0.08), (0.056, 0.18, 0.066), YELLOW, 0.02)
    box((0, 0.14, 0.08), (0.068, 0.04, 0.078), RED, 0.012)
    wire([(0, 0.02, 0), (0, 0.07, 0.008), (0, 0.08, 0.05)], 0.006, INK)
    for y in (0, 0.025, 0.05):
        block((0, y, 0.085), (0.06, 0.011, 0.034), INK)
    for x in (-0.018, 0.018):
        rod((x, 0.15, 0.08), (x, 0.19, 0.08), 0.006, STEEL, 6)
        bead((x, 0.195, 0.08), 0.011, "glow_6fdcff")


def present(size, paint, band):
    with at(scale=size):
        box((0, 0, 0.4), (1, 1, 0.8), paint, 0.04)
        box((0, 0, 0.8), (0.86, 0.86, 0.004), INK, 0)
        for _ in around(4, 0.5):
            box((0, 0, 0.4), (0.2, 0.02, 0.8), band, 0)
    with moving_part("Lid", (0, 0, 0.8 * size)), at(scale=size):
        box((0, 0, 0.84), (1.1, 1.1, 0.2), paint, 0.04)
        box((0, 0, 0.84), (0.21, 1.12, 0.22), band, 0.03, steps=1)
        box((0, 0, 0.84), (1.12, 0.21, 0.218), band, 0.03, steps=1)
        with at((0, 0, 1.08), rx=50):
            bow(0.46, band)


@model(shiny=True)
def gift_box():
    present(0.4, RED, YELLOW)


@model(None, grounded=False)
def waypoint_ring():
    torus((0, 0, 0.03), 0.5, 0.03, "glow_ffd21f", 28)
    finish("beam", glow=1.3, alpha=0.28, double_sided=True)
    turned([(0.49, 0.03), (0.49, 0.3)], "beam_ffe14d", 28, caps=False)


@model(None, shiny=True)
def waypoint_arrow():
    """Points down at its origin."""
    turned([(0.004, 0), (0.19, 0.24), (0.18, 0.265)], "glow_ffb81f", 12)
    turned([(0.075, 0.26), (0.085, 0.5), (0.06, 0.52)], "glow_ffe14d", 12)


@model(None, grounded=False)
def guide_arrow():
    """Lies on the floor and points along +Y."""
    slab([(0, 0.25), (0.22, 0), (0.22, -0.16), (0, 0.06), (-0.22, -0.16), (-0.22, 0)], 0.01, 0.03, "glow_ffd21f")


@model(None, grounded=False)
def exit_sign():
    block((0, 0, 0), (0.62, 0.06, 0.28), WHITE)
    sign = printed("sign", "2fae4a",
                   flat(placed(GLYPHS["sprint"], 19, 21, 0.3)) + words("EXIT", 65, 30, 25, "#fff"), 42, glow=1.2)
    for _ in around(2):
        front_print((0, 0.031, 0), 0.57, 0.24, sign)


@model(shiny=True)
def cage():
    for z in (0.025, 0.6):
        box((0, 0, z), (0.66, 0.66, 0.05), PURPLE, 0.018)
    for side in around(4, 0.3):
        rod((0.3, 0, 0.03), (0.3, 0, 0.6), 0.018, GOLD, 6)
        for x in (-0.18, -0.06, 0.06, 0.18) if side else ():
            rod((x, 0, 0.03), (x, 0, 0.6), 0.009, STEEL, 6)
    wire([(0.1, 0, 0.61), (0.08, 0, 0.7), (-0.08, 0, 0.7), (-0.1, 0, 0.61)], 0.014, GOLD)
    with moving_part("Door", (0.28, 0.31, 0.05)):
        for z in (0.08, 0.55):
            rod((-0.27, 0.31, z), (0.28, 0.31, z), 0.013, GOLD, 6)
        for x in (-0.255, -0.15, -0.05, 0.05, 0.15, 0.255):
            rod((x, 0.31, 0.08), (x, 0.31, 0.55), 0.009, STEEL, 6)
        block((-0.25, 0.325, 0.32), (0.08, 0.03, 0.07), RED)


@model(shiny=True)
def alarm_plate():
    puck((0, 0, 0), 0.32, 0.025, YELLOW, 20)
    for _ in around(10, 0.27, 0.025):
        with at(rz=30):
            box((0, 0, 0), (0.06, 0.06, 0.003), INK, 0)
    puck((0, 0, 0.02), 0.2, 0.03, RED, 20)


@model(FRONT, shiny=True)
def coin():
    with at(rx=90):
        turned([(0.09, -0.008), (0.095, -0.016), (0.12, -0.014), (0.12, 0.014), (0.095, 0.016), (0.09, 0.008)],
               "ffd21f", 20)
    extrusion(star_outline(0.07, 0.034), 0.03, "ffe88a")


@model(None, grounded=False)
def light_switch():
    """Its origin is on the wall."""
    box((0, 0.008, 0), (0.12, 0.016, 0.17), CREAM, 0.007)
    with moving_part("Toggle", (0, 0.012, 0)):
        tube([(0, 0.01, 0, 0.012), (0, 0.05, 0.02, 0.016), (0, 0.058, 0.024, 0.008)], RED, steps=1)


@model(None, shiny=True, grounded=False)
def lever():
    """Its origin is on the wall."""
    box((0, 0.03, 0), (0.18, 0.06, 0.3), IRON, 0.02)
    box((0, 0.06, 0), (0.035, 0.004, 0.22), INK, 0)
    with moving_part("Handle", (0, 0.04, 0)):
        rod((0, 0.04, 0), (0, 0.2, 0.14), 0.013, STEEL)
        bead((0, 0.21, 0.15), 0.04, RED)


@model(ABOVE)
def shovel():
    rod((0, -0.45, 0), (0, 0.2, 0), 0.02, PALE_WOOD)
    wire([(0, -0.43, 0), (0.065, -0.52, 0), (0.06, -0.58, 0), (-0.06, -0.58, 0), (-0.065, -0.52, 0), (0, -0.43, 0)],
         0.016, RED, steps=1)
    tube([(0, 0.1, 0, 0.025), (0, 0.2, 0, 0.027), (0, 0.36, 0, 0.008)], IRON, steps=1)
    slab([(-0.11, 0.2), (0.11, 0.2), (0.115, 0.38), (0.07, 0.47), (0, 0.52), (-0.07, 0.47), (-0.115, 0.38)], -0.007,
         0.007, STEEL)


@model(CORNER)
def spike_strip():
    for index in range(6):
        with at((-0.625 + index * 0.25, 0, 0)):
            block((0, 0, 0.015), (0.25, 0.22, 0.03), INK if index % 2 else YELLOW)
            for x, y in ((-0.06, -0.05), (0.06, 0.05)):
                with at((x, y, 0.03)):
                    turned([(0.035, 0), (0.002, 0.14)], STEEL, 6)
