"""The props of the teaser."""

from math import cos, sin

from items.food import cherry
from items.forms import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, IRON, ORANGE, PALE_WOOD, PINK, PURPLE, RED, STEEL,
                         TEAL, WHITE, WOOD, YELLOW, around, bead, block, both_sides, coil, eyes, hoop, puck, rod,
                         scattered, slab, smooth_outline, star_outline, turned, wire)
from items.household import loudspeaker
from items.model import FRONT, TOP, model, moving_part
from kit.placement import at
from kit.shapes import ball, box, extrusion, mesh, torus, tube
from props.fixtures import present


@model((1, -0.6, 1.2))
def chalk():
    tube([(0, -0.06, 0, 0.016), (0, 0.05, 0, 0.015), (0, 0.065, 0, 0.009)], WHITE, 10, 1)
    rod((0, -0.05, 0), (0, -0.015, 0), 0.0168, BLUE, 10)


@model((1, 0.5, 0.9))
def paper_plane():
    for _ in both_sides():
        mesh([(0, 0.16, 0.04), (0.012, -0.12, 0.04), (0.11, -0.13, 0.055)], [(0, 1, 2)], f"sheet_{WHITE}", smooth=False,
             closed=False)
        mesh([(0, 0.16, 0.04), (0, -0.12, 0), (0.012, -0.12, 0.04)], [(0, 1, 2)], "sheet_b8c8e6", smooth=False,
             closed=False)


@model(FRONT, shiny=True)
def egg():
    turned([(0.008, 0), (0.032, 0.012), (0.042, 0.042), (0.032, 0.085), (0.015, 0.104), (0.003, 0.108)], "fff0d8", 16,
           2)


@model()
def cream_cake():
    turned([(0.1, 0), (0.13, 0.04)], STEEL, 32, pleat=0.025, pleats=16)
    torus((0, 0, 0.044), 0.122, 0.014, "e8a04c", 18)
    for radius, z in ((0.115, 0.05), (0.08, 0.08), (0.045, 0.105)):
        turned([(radius, z - 0.008), (radius, z + 0.012), (radius * 0.55, z + 0.032)], WHITE, 24, 2, pleat=0.06)
    cherry((0, 0, 0.15), 0.02)


@model(FRONT, shiny=True)
def bomb():
    ball((0, 0, 0.09), 0.09, "3d3452", sides=18)
    with at((0, 0, 0.09), ry=-25):
        puck((0, 0, 0.08), 0.03, 0.03, GOLD)
        wire([(0, 0, 0.1), (0, 0, 0.14), (-0.035, 0, 0.16)], 0.007, CREAM)
        with at((-0.045, 0, 0.165)):
            extrusion(star_outline(0.035, 0.014, 7), 0.012, "glow_ffb52e")


def paddle():
    block((0, 0.045, 0), (0.1, 0.014, 0.13), STEEL)
    box((0, 0.025, 0), (0.11, 0.035, 0.14), YELLOW, 0.014)
    wire([(0, 0.02, 0.05), (0, -0.04, 0.04), (0, -0.04, -0.04), (0, 0.02, -0.05)], 0.015, RED, 8)
    bolt = [(0.012, 0.045), (-0.025, -0.008), (-0.003, -0.008), (-0.012, -0.045), (0.025, 0.01), (0.003, 0.01)]
    with at((0, 0.053, 0)):
        extrusion(bolt, 0.004, "glow_3aa8ff")


@model(None, shiny=True, grounded=False)
def defibrillator_paddle():
    paddle()


@model(FRONT, shiny=True)
def defibrillator():
    box((0, 0, 0.08), (0.28, 0.12, 0.16), RED, 0.025)
    block((0, 0.06, 0.085), (0.2, 0.01, 0.1), INK)
    pulse = ((-0.085, 0), (-0.035, 0), (-0.018, 0.035), (0.008, -0.035), (0.026, 0), (0.085, 0))
    wire([(x, 0.067, 0.085 + z) for x, z in pulse], 0.005, "glow_5fe04a", 4, 1)
    for side, name in ((1, "RightPaddle"), (-1, "LeftPaddle")):
        wire([(side * 0.13, 0, 0.06), (side * 0.19, 0, 0.1), (side * 0.12, 0.02, 0.2)], 0.007, INK)
        with moving_part(name, (side * 0.1, 0, 0.25)), at((side * 0.1, 0, 0.25), ry=side * 15):
            paddle()


@model((0.7, 0.8, 1), shiny=True)
def cockroach():
    bead((0, 0.045, 0.024), (0.024, 0.022, 0.016), "5a2a18")
    eyes((0.011, 0.06, 0.034), 0.009)
    for _ in both_sides():
        with at((0.011, -0.012, 0.024), rz=6):
            bead((0, 0, 0), (0.022, 0.055, 0.015), "a3501f")
        wire([(0.006, 0.06, 0.036), (0.022, 0.09, 0.065), (0.055, 0.11, 0.06)], 0.002, INK, 3, 2)
        for y in (-0.03, 0, 0.03):
            wire([(0.02, y * 0.7, 0.02), (0.048, y * 1.2, 0.028), (0.062, y * 1.8, 0)], 0.003, INK, 3, 1)


@model(shiny=True)
def ice_bucket():
    turned([(0.11, 0), (0.15, 0.25), (0.14, 0.25), (0.135, 0.21)], BLUE, 16)
    torus((0, 0, 0.25), 0.147, 0.011, STEEL)
    wire([(0.15, 0, 0.22), (0.13, 0.1, 0.16), (0, 0.16, 0.12), (-0.13, 0.1, 0.16), (-0.15, 0, 0.22)], 0.007, STEEL)
    with moving_part("Ice"):
        puck((0, 0, 0.21), 0.137, 0.02, "8fd8f7", 16)
        for index, (x, y) in enumerate(scattered(8, 0.1)):
            with at((x, y, 0.29 - index * 0.006), rz=index * 40, rx=index * 25):
                block((0, 0, 0), (0.06, 0.06, 0.06), "dff6ff")


@model(FRONT, shiny=True)
def boom_box():
    box((0, 0, 0.12), (0.5, 0.14, 0.24), PURPLE, 0.03)
    for x in (-0.155, 0.155):
        loudspeaker((x, 0.068, 0.1), 0.08, YELLOW)
    block((0, 0.07, 0.09), (0.12, 0.012, 0.085), STEEL)
    for x in (-0.026, 0.026):
        rod((x, 0.07, 0.09), (x, 0.079, 0.09), 0.016, INK)
    for index, paint in enumerate((GREEN, GREEN, YELLOW, ORANGE, RED)):
        block((0.06 - index * 0.03, 0.07, 0.19), (0.022, 0.008, 0.04), paint)
    wire([(0.18, 0, 0.23), (0.17, 0, 0.31), (-0.17, 0, 0.31), (-0.18, 0, 0.23)], 0.013, STEEL, steps=1)


@model((1, 0.9, 0.55))
def rat():
    fur = "938aa3"
    ball((0, -0.03, 0.058), (0.055, 0.09, 0.055), fur, sides=12)
    tube([(0, 0.02, 0.075, 0.03), (0, 0.06, 0.08, 0.04), (0, 0.135, 0.062, 0.01)], fur, 10, 2)
    bead((0, 0.138, 0.063), 0.012, PINK)
    block((0, 0.118, 0.044), (0.014, 0.005, 0.02), WHITE)
    eyes((0.019, 0.088, 0.103), 0.013)
    tube([(0, -0.11, 0.04, 0.01), (0.02, -0.17, 0.05, 0.008), (0, -0.19, 0.11, 0.006), (0, -0.15, 0.16, 0.003)], PINK,
         5)
    for _ in both_sides():
        bead((0.038, 0.045, 0.128), (0.028, 0.008, 0.03), fur)
        bead((0.038, 0.051, 0.128), (0.019, 0.005, 0.021), PINK)
        for y in (0.04, -0.06):
            rod((0.022, y * 0.8, 0.06), (0.04, y - 0.008, 0.01), 0.009, fur, 5)
            ball((0.04, y, 0.009), (0.013, 0.024, 0.01), PINK, sides=6)


@model(TOP, shiny=True)
def face_paint():
    slab(
        smooth_outline([(-0.16, 0), (-0.09, -0.11), (0.08, -0.11), (0.16, 0), (0.1, 0.11), (0.02, 0.06),
                        (-0.07, 0.11)]), 0, 0.012, PALE_WOOD)
    for index, paint in enumerate((RED, YELLOW, GREEN, BLUE, WHITE)):
        bead((0.11 * cos(0.2 - index * 0.85), 0.075 * sin(0.2 - index * 0.85), 0.015), (0.028, 0.026, 0.013), paint)
    with moving_part("Brush", (0, 0.03, 0.03)):
        tube([(-0.15, 0.13, 0.03, 0.005), (-0.02, 0.05, 0.03, 0.011)], PURPLE, steps=1)
        rod((-0.02, 0.05, 0.03), (0.005, 0.035, 0.03), 0.011, STEEL)
        tube([(0.005, 0.035, 0.03, 0.01), (0.025, 0.022, 0.03, 0.016), (0.06, 0, 0.03, 0.002)], RED)


@model(None, shiny=True, grounded=False)
def paint_brush():
    """Its tip is at its origin, and points along +Y."""
    tube([(0, -0.24, 0, 0.005), (0, -0.09, 0, 0.011)], PURPLE, steps=1)
    rod((0, -0.09, 0), (0, -0.06, 0), 0.011, STEEL)
    tube([(0, -0.06, 0, 0.01), (0, -0.038, 0, 0.017), (0, 0, 0, 0.002)], RED)


def boxing_glove():
    """Punches along +Z."""
    puck((0, 0, 0), 0.045, 0.04, WHITE)
    ball((0, 0, 0.105), (0.075, 0.062, 0.08), RED, 0.8, 14)
    with at((0.066, 0.015, 0.085), ry=20):
        bead((0, 0, 0), (0.027, 0.032, 0.045), RED)


@model(None, shiny=True)
def punch_box():
    present(0.26, TEAL, PINK)
    with moving_part("Glove", (0, 0, 0.2), inactive=1), at((0, 0, 0.2)):
        coil(0.035, 0.25, 5, 0.007, STEEL)
        with at((0, 0, 0.25)):
            boxing_glove()


@model(FRONT, shiny=True)
def punch_box_sprung():
    box((0, 0, 0.08), (0.22, 0.22, 0.16), TEAL, 0.012)
    for _ in around(4, 0.11):
        box((0, 0, 0.08), (0.05, 0.006, 0.16), PINK, 0)
    with at((0, 0, 0.15), ry=-22):
        coil(0.035, 0.11, 3, 0.008, STEEL)
        with at((0, 0, 0.11), scale=1.25):
            boxing_glove()


def honey_bee():
    bead((0, 0, 0), (0.03, 0.02, 0.02), YELLOW)
    for x in (-0.011, 0.006):
        rod((x - 0.004, 0, 0), (x + 0.004, 0, 0), 0.0205, INK)
        ball((x, 0, 0.028), (0.01, 0.004, 0.016), WHITE, sides=6)


@model(FRONT)
def bee_hive():
    for index, radius in enumerate((0.07, 0.105, 0.12, 0.11, 0.085, 0.05)):
        z = index * 0.046
        turned([(radius - 0.02, z), (radius, z + 0.014), (radius, z + 0.038), (radius - 0.02, z + 0.054)],
               "f7b52e" if index % 2 else "eb9c24")
    bead((0, 0.108, 0.11), (0.032, 0.018, 0.034), INK)
    hoop((0, 0, 0.295), 0.024, 0.008, DARK_WOOD, 10)
    for place in ((0.125, 0.06, 0.23), (-0.12, 0.09, 0.05)):
        with at(place):
            honey_bee()


@model(FRONT)
def sling_shot():
    tube([(0, 0, 0, 0.02), (0, 0, 0.13, 0.018)], WOOD, steps=1)
    turned([(0.023, 0.02), (0.023, 0.09)], BLUE, 8)
    for _ in both_sides():
        tube([(0, 0, 0.115, 0.018), (0.055, 0, 0.165, 0.016), (0.072, 0, 0.26, 0.014)], WOOD)
    with moving_part("Band", (0, 0, 0.24)):
        for _ in both_sides():
            torus((0.07, 0, 0.24), 0.015, 0.006, RED, 8, 4)
            rod((0.068, 0, 0.24), (0.018, -0.1, 0.2), 0.006, RED, 5)
        bead((0, -0.105, 0.2), (0.03, 0.01, 0.02), DARK_WOOD)


def berry(paint):
    ball((0, 0, 0), 0.028, paint, sides=12)
    slab(star_outline(0.016, 0.006), 0.025, 0.03, GREEN)


@model(None, shiny=True, grounded=False)
def berry_red():
    berry("e0183c")


@model(None, shiny=True, grounded=False)
def berry_blue():
    berry("3a56d6")


@model(None, shiny=True, grounded=False)
def berry_purple():
    berry(PURPLE)


@model((0.7, 1, 0.45))
def revolving_chair():
    rod((0, 0, 0.08), (0, 0, 0.4), 0.03, STEEL)
    for _ in around(5):
        tube([(0, 0, 0.13, 0.03), (0, 0.32, 0.08, 0.02)], IRON, 6, 1)
        bead((0, 0.32, 0.038), 0.038, INK)
    with moving_part("Seat", (0, 0, 0.4)):
        ball((0, 0, 0.44), (0.28, 0.27, 0.06), RED, 0.5, 16)
        with at((0, -0.27, 0.8), rx=8):
            ball((0, 0, 0), (0.25, 0.06, 0.28), RED, 0.5, 16)
        wire([(0, -0.1, 0.38), (0, -0.32, 0.42), (0, -0.33, 0.7)], 0.022, IRON)
        for _ in both_sides():
            wire([(0.24, 0, 0.42), (0.33, 0, 0.48), (0.33, 0, 0.66)], 0.016, IRON)
            box((0.33, 0, 0.67), (0.07, 0.3, 0.04), INK, 0.016, steps=1)


@model(FRONT, shiny=True, grounded=False)
def hand_mirror():
    """Held at its origin."""
    tube([(0, 0, -0.06, 0.016), (0, 0, 0.07, 0.011)], GOLD, steps=1)
    hoop((0, 0, 0.15), 0.08, 0.013, GOLD, 18)
    rod((0, -0.008, 0.15), (0, 0, 0.15), 0.08, PURPLE, 18)
    rod((0, 0, 0.15), (0, 0.005, 0.15), 0.08, "c4ecff", 18)
