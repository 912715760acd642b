"""Traps, locks, keys and other mischief."""

from math import cos, radians, sin

from interface.svg import placed, sticker
from items.bottles import FLAME
from items.forms import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, IRON, ORANGE, PALE_WOOD, PURPLE, RED, STEEL, WHITE,
                         YELLOW, bead, block, both_sides, coil, eyes, hoop, puck, rod, slab, star_outline, turned, wire)
from items.model import ABOVE, FRONT, TOP, model, moving_part
from items.prints import printed, top_print
from kit.placement import at
from kit.shapes import ball, box, extrusion, mesh, torus, tube


@model((0.9, 0.7, 1))
def mousetrap():
    box((0, 0, 0.011), (0.13, 0.24, 0.022), PALE_WOOD, 0.006)
    block((0, 0.062, 0.024), (0.07, 0.08, 0.005), RED)
    slab([(-0.035, 0.035), (0.035, 0.04), (0.005, 0.108)], 0.026, 0.064, YELLOW, 0.004)
    for x, y, z in ((0.005, 0.055, 0.062), (0.022, 0.062, 0.044), (0.003, 0.083, 0.062), (-0.016, 0.064, 0.042)):
        bead((x, y, z), (0.007, 0.007, 0.005), ORANGE)
    with at((-0.04, 0, 0.033), ry=90):
        coil(0.01, 0.08, 6, 0.0035, IRON)
    with moving_part("Jaw", (0, 0, 0.033)):
        wire([(0.052, 0, 0.033), (0.052, -0.095, 0.036), (0.042, -0.108, 0.036), (-0.042, -0.108, 0.036),
              (-0.052, -0.095, 0.036), (-0.052, 0, 0.033)], 0.0055, STEEL, steps=1)


@model(shiny=True)
def bear_trap():
    block((0, 0, 0.012), (0.07, 0.56, 0.024), IRON)
    block((0, 0, 0.008), (0.4, 0.05, 0.016), IRON)
    puck((0, 0, 0.02), 0.08, 0.025, RED)
    for y in (-0.225, 0.225):
        block((0, y, 0.035), (0.08, 0.05, 0.06), ORANGE)
    for side, name in ((1, "RightJaw"), (-1, "LeftJaw")):
        arc = [(side * 0.21 * sin(radians(a)), 0.21 * cos(radians(a)), 0.035) for a in range(0, 181, 18)]
        with moving_part(name, (0, 0, 0.035)):
            wire(arc, 0.017, IRON, steps=1)
            for point in arc[2 if side > 0 else 1:-1]:
                with at(point):
                    turned([(0.028, 0), (0.002, 0.085)], STEEL, 5)


@model(FRONT, shiny=True)
def burglar_alarm():
    box((0, 0, 0.03), (0.16, 0.14, 0.06), IRON, 0.014)
    turned([(0.055, 0.06), (0.054, 0.115), (0.036, 0.152), (0.006, 0.163)], "ff3a30", 14, 2)
    torus((0, 0, 0.066), 0.056, 0.008, STEEL)
    for x in (-0.045, -0.015, 0.015, 0.045):
        block((x, 0.07, 0.03), (0.016, 0.006, 0.03), YELLOW)


def padlock(paint):
    """Hangs from its origin, the top of the shackle."""
    box((0, 0, -0.125), (0.13, 0.055, 0.11), paint, 0.02)
    for y in (-1, 1):
        bead((0, y * 0.026, -0.122), (0.03, 0.005, 0.036), GOLD if paint != GOLD else CREAM)
        bead((0, y * 0.03, -0.113), (0.012, 0.004, 0.012), INK)
        block((0, y * 0.03, -0.131), (0.01, 0.006, 0.026), INK)
    with moving_part("Shackle", (0.038, 0, -0.07)):
        wire([(0.038, 0, -0.09), (0.038, 0, -0.035), (0.022, 0, -0.006), (-0.022, 0, -0.006), (-0.038, 0, -0.035),
              (-0.038, 0, -0.08)], 0.012, STEEL, 8)


@model(FRONT, shiny=True)
def doorlock():
    padlock(GOLD)


@model(FRONT, shiny=True)
def chockeylock():
    with at(scale=0.7):
        padlock(PURPLE)


def key(paint):
    torus((0, -0.06, 0), 0.032, 0.012, paint, 16, 8)
    rod((0, -0.03, 0), (0, 0.1, 0), 0.01, paint)
    hoop((0, -0.012, 0), 0.011, 0.006, GOLD, 10)
    for y, length in ((0.058, 0.036), (0.087, 0.046)):
        block((length / 2, y, 0), (length, 0.018, 0.014), paint)


@model(ABOVE, shiny=True)
def reddoorkey():
    key(RED)


@model(ABOVE, shiny=True)
def greendoorkey():
    key(GREEN)


@model(ABOVE, shiny=True)
def bluedoorkey():
    key(BLUE)


@model(FRONT, shiny=True)
def pin():
    turned([(0.03, 0), (0.045, 0.004), (0.045, 0.014), (0.022, 0.022), (0.018, 0.05), (0.032, 0.058), (0.03, 0.066)],
           RED)
    turned([(0.007, 0.066), (0.006, 0.11), (0.0005, 0.14)], STEEL, 8)


@model(FRONT)
def simplefirecracker():
    puck((0, 0, 0), 0.03, 0.15, RED)
    for z in (0.014, 0.116):
        turned([(0.031, z), (0.031, z + 0.016)], YELLOW, caps=False)
    with at((0, 0.029, 0.073)):
        extrusion(star_outline(0.022, 0.01), 0.005, YELLOW)
    wire([(0, 0, 0.148), (0.004, 0, 0.18), (0.03, 0, 0.195), (0.045, 0, 0.215)], 0.005, CREAM)


@model(TOP)
def match_box():
    block((0, 0, 0.018), (0.09, 0.11, 0.036), YELLOW)
    for _ in both_sides():
        box((0.045, 0, 0.018), (0.002, 0.09, 0.018), DARK_WOOD, 0)
    block((0, -0.06, 0.015), (0.08, 0.08, 0.026), BLUE)
    for x in (-0.027, -0.009, 0.009, 0.027):
        rod((x, -0.05, 0.03), (x * 1.1, -0.09, 0.033), 0.004, PALE_WOOD, 4)
        bead((x * 1.1, -0.092, 0.034), (0.007, 0.01, 0.007), RED)
    top_print((0, 0, 0.0365), 0.072, 0.09, printed("label", RED, sticker(placed(FLAME, 50, 60, 0.85)), 120, 64))


@model((0.3, 1, 0.7), shiny=True)
def lizard():
    """In this house the creature in the book is a spider."""
    ball((0, -0.045, 0.062), (0.05, 0.058, 0.046), "54306e", sides=12)
    bead((0, -0.04, 0.1), (0.018, 0.028, 0.01), ORANGE)
    ball((0, 0.025, 0.05), 0.036, "6b3d8a", sides=12)
    eyes((0.016, 0.05, 0.064), 0.016)
    for _ in both_sides():
        tube([(0.011, 0.054, 0.036, 0.006), (0.009, 0.064, 0.016, 0.001)], WHITE, 5, 1)
        for turn in (42, 14, -14, -42):
            with at((0, 0.005, 0), rz=turn):
                tube([(0.02, 0, 0.05, 0.007), (0.08, 0, 0.085, 0.007), (0.125, 0, 0, 0.004)], INK, 5, 2)


@model(FRONT, shiny=True)
def star():
    outline = star_outline(0.16, 0.082)
    rings = [[(x * scale, y, z * scale) for x, z in outline] for scale, y in ((1, -0.008), (1, 0.008))]
    faces = [(i, (i + 1) % 10, (i + 1) % 10 + 10, i + 10) for i in range(10)]
    faces += [(base + i, base + (i + 1) % 10, tip) for base, tip in ((0, 20), (10, 21)) for i in range(10)]
    mesh([*rings[0], *rings[1], (0, -0.055, 0), (0, 0.055, 0)], faces, "ffd21f", smooth=False)
