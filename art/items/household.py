"""Ornaments, toys and appliances."""

from math import cos, sin

from interface.svg import fill, flat, placed, rect, sticker
from interface.tokens import MORDRA
from items import forms
from items.forms import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, ORANGE, PALE_WOOD, PINK, PURPLE, RED, STEEL, TEAL,
                         WHITE, WOOD, YELLOW, around, bead, block, both_sides, eyes, hoop, puck, rod, turned)
from items.model import FRONT, SIDE, TOP, model, moving_part
from items.prints import front_print, printed, ruled
from kit.placement import at
from kit.shapes import ball, box, torus, tube


def flower(foot, head, paint):
    forms.wire([foot, (head[0] * 0.4, head[1] * 0.4, (foot[2] + head[2]) / 2), head], 0.005, GREEN, 4, 2)
    with at(head, rx=-50, rz=-head[0] * 300):
        bead((0, 0, 0.006), 0.016, YELLOW if paint != YELLOW else ORANGE)
        for _ in around(5, 0.029):
            ball((0, 0, 0), (0.018, 0.022, 0.008), paint, sides=6)


def urn(paint):
    turned([(0.045, 0), (0.078, 0.06), (0.08, 0.12), (0.035, 0.2), (0.052, 0.255), (0.04, 0.25), (0.025, 0.21)], paint,
           14, 2)
    torus((0, 0, 0.2), 0.036, 0.007, GOLD, 14, 4)
    for _ in around(7, 0.081, 0.095):
        ball((0, 0, 0), (0.014, 0.005, 0.024), WHITE, sides=6)


@model(FRONT, shiny=True)
def vase():
    urn(BLUE)


@model(FRONT)
def filledvase():
    urn(TEAL)
    for head, paint in (((0, 0, 0.41), RED), ((0.075, 0.02, 0.34), YELLOW), ((-0.075, 0.02, 0.35), PINK)):
        flower((0, 0, 0.2), head, paint)


@model(FRONT)
def flower_pot():
    turned([(0.06, 0), (0.082, 0.11), (0.094, 0.11), (0.096, 0.145), (0.082, 0.145), (0.08, 0.125)], "d9683a")
    puck((0, 0, 0.12), 0.081, 0.012, DARK_WOOD)
    for _ in around(5, 0.055, 0.17):
        with at(rx=35):
            bead((0, 0, 0), (0.026, 0.06, 0.008), GREEN)
    for head, paint in (((0.04, 0, 0.3), PINK), ((-0.045, 0.02, 0.25), WHITE)):
        flower((0, 0, 0.12), head, paint)


@model(SIDE, shiny=True)
def watershower():
    turned([(0.09, 0), (0.095, 0.012), (0.08, 0.18), (0.07, 0.185), (0.068, 0.16)], TEAL, 16)
    puck((0, 0, 0.16), 0.069, 0.008, "8fd8f7")
    tube([(0, 0.07, 0.04, 0.022), (0, 0.22, 0.19, 0.013)], TEAL, steps=1)
    with at((0, 0.21, 0.18), rx=-48):
        turned([(0.013, 0), (0.042, 0.04), (0.036, 0.048)], YELLOW)
    forms.wire([(0, -0.08, 0.04), (0, -0.155, 0.12), (0, -0.11, 0.23), (0, -0.01, 0.25), (0, 0.07, 0.18)], 0.011,
               YELLOW)


def loudspeaker(centre, radius, rim):
    with at(centre, rx=-90, scale=radius):
        turned([(1, 0), (0.95, 0.14), (0.82, 0.1)], rim)
        turned([(0.84, 0.11), (0.3, 0.12), (0.2, 0.24)], INK)


@model(FRONT)
def radio():
    box((0, 0, 0.1), (0.32, 0.12, 0.2), RED, 0.035)
    block((0, 0.057, 0.1), (0.275, 0.014, 0.15), CREAM)
    loudspeaker((0.06, 0.063, 0.1), 0.062, GOLD)
    block((-0.068, 0.065, 0.138), (0.1, 0.008, 0.04), YELLOW)
    box((-0.055, 0.07, 0.138), (0.005, 0.003, 0.034), RED, 0)
    for x in (-0.04, -0.096):
        rod((x, 0.06, 0.07), (x, 0.082, 0.07), 0.019, DARK_WOOD, 10)
    forms.wire([(0.09, 0, 0.19), (0.075, 0, 0.24), (-0.075, 0, 0.24), (-0.09, 0, 0.19)], 0.01, DARK_WOOD)
    rod((-0.12, -0.03, 0.19), (-0.18, -0.03, 0.33), 0.004, STEEL, 5)
    bead((-0.18, -0.03, 0.33), 0.01, STEEL)


@model()
def laptop():
    block((0, 0, 0.01), (0.34, 0.23, 0.02), PURPLE)
    for row in range(3):
        for column in range(8):
            box((-0.126 + column * 0.036, -0.075 + row * 0.036, 0.022), (0.029, 0.028, 0.006), CREAM, 0)
    box((0, 0.065, 0.02), (0.1, 0.055, 0.003), PINK, 0)
    page = flat([fill(rect(42, 7, 52, 48, 3))]) + ruled(47, 89, 14, 6, 7) + sticker(placed(MORDRA, 21, 31, 0.36), 3, 0)
    with at((0, -0.11, 0.015), rx=14):
        block((0, 0, 0.11), (0.34, 0.014, 0.22), PURPLE)
        front_print((0, 0.008, 0.112), 0.3, 0.186, printed("screen", "6cc4f5", page, 62, glow=1))


@model(FRONT, shiny=True)
def snookerball():
    ball((0, 0, 0.05), 0.05, "3a2c4a", sides=20)
    with at((0, 0, 0.05), rx=15):
        ball((0, 0.04, 0), (0.026, 0.012, 0.026), WHITE, sides=14)
        for z, radius in ((0.008, 0.006), (-0.007, 0.008)):
            hoop((0, 0.0505, z), radius, 0.0024, INK, 10)


@model(SIDE, shiny=True)
def toycar():
    box((0, 0, 0.06), (0.13, 0.27, 0.065), RED, 0.028)
    ball((0, -0.02, 0.1), (0.054, 0.075, 0.052), "9fe0ff", 0.6, 12)
    ball((0, -0.02, 0.144), (0.05, 0.064, 0.014), RED, 0.5, 12)
    for _ in both_sides():
        block((0.052, -0.02, 0.115), (0.008, 0.014, 0.06), RED)
        bead((0.038, 0.131, 0.068), 0.016, YELLOW)
        for y in (-0.08, 0.08):
            with at((0.05, y, 0.036), ry=90):
                puck((0, 0, 0), 0.036, 0.028, INK, 12)
                puck((0, 0, 0.026), 0.018, 0.006, YELLOW, 8)


@model(SIDE)
def toyhorse():
    ball((0, 0, 0.36), (0.095, 0.21, 0.1), CREAM, 0.8, 12)
    tube([(0, 0.13, 0.38, 0.075), (0, 0.21, 0.56, 0.055)], CREAM, steps=1)
    with at((0, 0.26, 0.58), rx=-25):
        ball((0, 0, 0), (0.062, 0.115, 0.066), CREAM, 0.8, 10)
        bead((0, 0.085, -0.005), (0.056, 0.05, 0.054), PINK)
        eyes((0.048, 0.005, 0.035), 0.022)
    ball((0, -0.02, 0.425), (0.1, 0.09, 0.05), RED, 0.7, 10)
    tube([(0, 0.22, 0.66, 0.02), (0, 0.15, 0.6, 0.04), (0, 0.08, 0.46, 0.025)], ORANGE, 6)
    tube([(0, -0.19, 0.4, 0.02), (0, -0.28, 0.38, 0.04), (0, -0.3, 0.22, 0.01)], ORANGE, 6)
    for _ in both_sides():
        tube([(0.035, 0.21, 0.63, 0.018), (0.045, 0.2, 0.7, 0.003)], CREAM, 5, 1)
        forms.wire([(0.11, -0.37, 0.12), (0.11, -0.2, 0.045), (0.11, 0, 0.02), (0.11, 0.2, 0.045), (0.11, 0.37, 0.12)],
                   0.022, BLUE, steps=2)
        for y in (-1, 1):
            tube([(0.05, y * 0.12, 0.33, 0.036), (0.11, y * 0.2, 0.05, 0.024)], CREAM, 6, 1)


@model(FRONT, shiny=True)
def gong():
    for _ in both_sides():
        block((0.21, 0, 0.25), (0.04, 0.04, 0.5), "b3263c")
        block((0.21, 0, 0.02), (0.06, 0.2, 0.04), DARK_WOOD)
    forms.wire([(-0.29, 0, 0.54), (-0.2, 0, 0.5), (0.2, 0, 0.5), (0.29, 0, 0.54)], 0.024, "b3263c")
    with moving_part("Disc", (0, 0, 0.49)):
        for _ in both_sides():
            rod((0.06, 0, 0.49), (0.05, 0, 0.39), 0.005, CREAM, 4)
        with at((0, -0.015, 0.25), rx=-90):
            turned([(0.16, 0), (0.16, 0.025), (0.135, 0.03), (0.125, 0.02), (0.06, 0.026), (0.045, 0.045),
                    (0.01, 0.055)], GOLD, 20)


def plug(paint=WHITE):
    block((0, 0, 0), (0.05, 0.05, 0.03), paint)
    for _ in both_sides():
        rod((0.012, 0.02, 0), (0.012, 0.055, 0), 0.005, GOLD, 6)


@model(TOP)
def wire():
    loops = [((0.08 + i * 0.0012) * cos(i * 0.785), (0.08 + i * 0.0012) * sin(i * 0.785), i * 0.0014)
             for i in range(17)]
    forms.wire([(0.05, -0.14, 0), *loops, (0.085, 0.1, 0.02)], 0.009, RED, steps=2)
    with at((0.08, 0.12, 0.02), rz=12):
        plug()


@model(SIDE)
def pool_side_chair():
    def slats(count):
        for index in range(count):
            block((0, 0.08 + index * 0.155, 0.03), (0.62, 0.15, 0.06), WHITE if index % 2 else BLUE)

    with at((0, -0.35, 0.3)):
        slats(8)
        with at(rx=135):
            with at(scale=(1, 1, -1)):
                slats(5)
    for side in both_sides():
        block((0.3, 0.12, 0.28), (0.06, 1.6, 0.06), PALE_WOOD)
        rod((0.27, -0.66, 0.3), (0.27, -0.72, 0.65), 0.02, PALE_WOOD, 6)
        block((0.3, -0.55, 0.13), (0.06, 0.07, 0.26), WOOD)
    block((-0.3, 0.75, 0.13), (0.06, 0.07, 0.26), WOOD)
    with moving_part("Leg", (0.3, 0.75, 0.26)):
        block((0.3, 0.75, 0.13), (0.06, 0.07, 0.26), WOOD)


@model(FRONT)
def cat():
    """The cat as it sits to be carried."""
    fur, stripe = "f29a3c", "c9661f"
    turned([(0.07, 0), (0.105, 0.05), (0.085, 0.15), (0.05, 0.23)], fur, 12, 2)
    bead((0, 0.055, 0.13), (0.05, 0.04, 0.07), CREAM)
    ball((0, 0.02, 0.27), (0.1, 0.082, 0.078), fur, 0.9, 14)
    eyes((0.04, 0.082, 0.285), 0.024, "d8f27a")
    bead((0, 0.108, 0.258), (0.012, 0.008, 0.008), PINK)
    for x in (-0.028, 0, 0.028):
        ball((x, 0.045, 0.335), (0.007, 0.03, 0.012), stripe, sides=6)
    for _ in both_sides():
        bead((0.019, 0.092, 0.242), (0.025, 0.018, 0.018), CREAM)
        with at((0.058, 0.02, 0.315), ry=22):
            turned([(0.04, 0), (0.003, 0.075)], fur, 6, depth=0.55)
        tube([(0.04, 0.06, 0.14, 0.024), (0.038, 0.088, 0.015, 0.02)], fur, 6, 1)
        bead((0.038, 0.1, 0.016), (0.026, 0.032, 0.018), CREAM)
    tube([(0, -0.08, 0.03, 0.022), (0.13, -0.08, 0.04, 0.022), (0.16, -0.04, 0.14, 0.022), (0.14, -0.03, 0.21, 0.012)],
         stripe, 6)
