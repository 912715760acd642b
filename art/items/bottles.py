"""Bottles, jars and tins, each told from the others by its outline, its colour and its label."""

from interface.svg import circle, fill, line, placed, sticker
from interface.tokens import BOLT, DROP
from items.forms import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, IRON, ORANGE, PALE_WOOD, PINK, RED, STEEL,
                         WHITE, WOOD, YELLOW, around, bead, block, puck, turned, wire)
from items.model import FRONT, model
from items.prints import front_print, label, printed, words
from kit.placement import at
from kit.shapes import box, torus, tube

CHILLI = [
    fill("M66 24Q92 44 64 72Q40 94 8 84Q44 70 50 34z", "red"),
    line("M50 30Q62 22 72 32M62 26Q64 12 76 8", 8, "#48b43a")
]
TOMATO = [fill(circle(50, 56, 36), "red"), line("M32 26L50 30L68 26M50 34V12", 9, "#48b43a")]
FLAME = [fill("M52 3Q56 24 74 42Q92 66 76 86Q50 106 25 86Q8 66 28 38L37 52Q34 24 52 3z", "orange")]
BUBBLES = [fill(circle(*place), "blue") for place in ((36, 60, 26), (72, 34, 18), (76, 76, 12))]
FUMES = [line(f"M{x} 90Q{x - 20} 72 {x} 52T{x} 10", 11, "#7ac21f") for x in (24, 50, 76)]


def brand(text, emblem, ground=CREAM):
    """A label with an emblem over a word."""
    return printed("label", ground,
                   sticker(placed(emblem, 50, 37, 0.58)) + words(text, 50, 90, min(26, 130 / len(text))))


def bottle(radius, shoulder, neck, top, paint, depth=1):
    """`shoulder` and `top` are heights, and `neck` a radius."""
    rise = top - shoulder
    turned([(radius * 0.8, 0), (radius, 0.012), (radius, shoulder), (radius * 0.88, shoulder + rise * 0.2),
            (neck * 1.25, shoulder + rise * 0.55), (neck, shoulder + rise * 0.75), (neck, top)], paint, 16, depth=depth)


def jam_jar(radius, height, filling, lid):
    bottle(radius, height * 0.72, radius * 0.8, height * 0.9, filling)
    puck((0, 0, height * 0.86), radius * 0.92, height * 0.16, lid, 16)


def nozzle(height, radius, paint):
    with at((0, 0, height)):
        turned([(radius, 0), (radius, 0.02), (radius * 0.45, 0.026), (radius * 0.18, 0.065)], paint, 12)


def tin(radius, height, paint):
    turned([(radius, 0.004), (radius, height - 0.004)], paint, 16)
    for z in (0.005, height - 0.005):
        torus((0, 0, z), radius - 0.002, 0.005, STEEL, tube_sides=4)
    puck((0, 0, height - 0.006), radius - 0.004, 0.004, STEEL, 16)


@model(FRONT, shiny=True)
def ketchup():
    bottle(0.05, 0.14, 0.026, 0.19, RED)
    nozzle(0.185, 0.03, WHITE)
    label(0.05, 0.025, 0.13, brand("KETCHUP", TOMATO), 130)


@model(FRONT, shiny=True)
def chilli_sauce():
    bottle(0.043, 0.12, 0.016, 0.22, "d92718")
    puck((0, 0, 0.205), 0.021, 0.035, GREEN)
    label(0.043, 0.02, 0.115, brand("HOT!", CHILLI, YELLOW), 140)


@model(FRONT, shiny=True)
def chillisauce():
    bottle(0.058, 0.105, 0.02, 0.18, "f2561c")
    nozzle(0.17, 0.025, INK)
    label(0.058, 0.018, 0.102, brand("CHILLI", CHILLI), 100)


@model(FRONT, shiny=True)
def chillipowder():
    jam_jar(0.048, 0.15, "b82c1a", GREEN)
    for _ in around(6, 0.024, 0.153):
        puck((0, 0, 0), 0.005, 0.001, INK, 6)
    label(0.048, 0.018, 0.105, brand("POWDER", CHILLI), 120)


@model(FRONT, shiny=True)
def salt():
    bottle(0.048, 0.095, 0.034, 0.125, WHITE)
    turned([(0.04, 0.118), (0.04, 0.138), (0.028, 0.156), (0.008, 0.163)], STEEL, 14, 2)
    for _ in around(7, 0.02, 0.159):
        bead((0, 0, 0), 0.004, INK)
    label(0.048, 0.025, 0.085, printed("label", BLUE, words("SALT", 50, 40, 33, "#fff"), 56), 130)


@model(FRONT, shiny=True)
def pepper():
    turned([(0.04, 0), (0.046, 0.02), (0.03, 0.085), (0.038, 0.135), (0.022, 0.15), (0.04, 0.175), (0.03, 0.2),
            (0.008, 0.207)], DARK_WOOD, 14, 2)
    torus((0, 0, 0.148), 0.026, 0.006, STEEL)
    bead((0, 0, 0.215), 0.012, STEEL)
    label(0.043, 0.04, 0.1, printed("label", CREAM, words("P", 50, 78, 84)), 80)


@model(FRONT, shiny=True)
def vinegar():
    bottle(0.047, 0.14, 0.016, 0.26, "8a3c24")
    puck((0, 0, 0.255), 0.014, 0.025, PALE_WOOD)
    torus((0, 0, 0.252), 0.017, 0.005, GOLD)
    label(0.047, 0.025, 0.13, brand("VINEGAR", [fill(DROP, "brown")]), 135)


@model(FRONT, shiny=True)
def oil():
    bottle(0.055, 0.13, 0.018, 0.22, "e8bf28")
    nozzle(0.21, 0.022, GREEN)
    wire([(0.015, 0, 0.2), (0.06, 0, 0.2), (0.08, 0, 0.16), (0.05, 0, 0.115)], 0.008, "e8bf28")
    label(0.055, 0.025, 0.12, brand("OIL", [fill(DROP, "yellow")]), 110)


@model(FRONT, shiny=True)
def water():
    bottle(0.048, 0.17, 0.02, 0.24, "8fd8f7")
    for z in (0.025, 0.15, 0.168):
        torus((0, 0, z), 0.046, 0.005, "b8e9ff", tube_sides=4)
    puck((0, 0, 0.23), 0.024, 0.026, BLUE)
    label(0.048, 0.04, 0.138, brand("WATER", [fill(DROP, "blue")], WHITE), 130)


@model(FRONT, shiny=True)
def shampoo():
    bottle(0.058, 0.14, 0.02, 0.185, PINK, 0.65)
    puck((0, 0, 0.178), 0.024, 0.02, WHITE)
    wire([(0, 0, 0.19), (0, 0, 0.228), (0.012, 0, 0.236), (0.05, 0, 0.228)], 0.009, WHITE)
    label(0.058, 0.025, 0.13, brand("SHAMPOO", BUBBLES, WHITE), 115, 0.65)


@model(FRONT, shiny=True)
def glue():
    bottle(0.052, 0.115, 0.024, 0.15, WHITE, 0.65)
    nozzle(0.143, 0.025, ORANGE)
    label(0.052, 0.018, 0.11, brand("GLUE", [fill(DROP)], "6cc4f5"), 120, 0.65)


@model(FRONT, shiny=True)
def jar():
    jam_jar(0.062, 0.16, "93c43a", RED)
    label(0.062, 0.02, 0.112, brand("STINK", FUMES), 95)


@model(FRONT, shiny=True)
def energy_drink():
    tin(0.045, 0.17, BLUE)
    torus((0, 0.008, 0.17), 0.011, 0.003, IRON, 8, 4)
    label(0.045, 0.015, 0.155, printed("label", BLUE, sticker(placed([fill(BOLT, "yellow")], 50, 60, 1)), 120), 150)


@model(FRONT, shiny=True)
def kerosene_oil():
    box((0, 0, 0.12), (0.2, 0.1, 0.24), RED, 0.025)
    wire([(0.075, 0, 0.23), (0.07, 0, 0.28), (0, 0, 0.285), (-0.015, 0, 0.23)], 0.012, RED, 8)
    tube([(-0.06, 0, 0.23, 0.022), (-0.075, 0, 0.27, 0.018), (-0.125, 0, 0.31, 0.011)], YELLOW)
    front_print((0, 0.051, 0.12), 0.14, 0.15, brand("KEROSENE", FLAME))


@model((0.3, 1, 0.6), shiny=True)
def paint():
    tin(0.085, 0.16, WHITE)
    puck((0, 0, 0.156), 0.078, 0.006, GREEN, 16)
    for index in around(7, 0.084, 0.155, 20):
        length = 0.016 + index * 5 % 3 * 0.012
        bead((0, 0, -length * 0.6), (0.016, 0.008, length), GREEN)
    wire([(0.088, 0, 0.12), (0.08, -0.03, 0.2), (0, -0.05, 0.245), (-0.08, -0.03, 0.2), (-0.088, 0, 0.12)], 0.004, IRON)
    with at((0.02, 0, 0.15), ry=20):
        block((0, 0, 0.025), (0.06, 0.02, 0.04), STEEL)
        tube([(0, 0, 0.04, 0.01), (0, 0, 0.1, 0.015), (0, 0, 0.14, 0.008)], WOOD)
    label(0.085, 0.025, 0.105, printed("label", GREEN, words("PAINT", 50, 34, 28, "#fff"), 48), 120)
