"""Things of paper and cloth."""

import random
from math import cos, pi, sin

from interface.svg import circle, fill, flat, line, placed, rect, sticker
from interface.tokens import MORDRA, STAR
from items.forms import (CREAM, DARK_WOOD, GOLD, PINK, RED, STEEL, TEAL, WHITE, YELLOW, around, bead, block, both_sides,
                         bow, rod, surface, turned, wire)
from items.model import FRONT, TOP, model
from items.prints import front_print, printed, ruled, top_print, words
from kit import geometry
from kit.placement import at
from kit.shapes import ball, box, mesh, torus

GOWN = "f0569a"


def front_page():
    masthead = words("DAILY NEWS", 50, 16, 14.5) + flat(
        [line("M6 21H94", 1.5, "#4a1a4f"), fill(rect(6, 39, 40, 38), "#9fd0e6")])
    story = words("TEACHER OF THE YEAR", 50, 33, 7.6, "#d6302f") + sticker(placed(MORDRA, 26, 58, 0.36), 3, 0)
    return printed("page", "f4efe4", masthead + story + ruled(52, 94, 42, 7, 5.5), 82, 256)


@model(TOP)
def news_paper():
    for layer, turn in enumerate((5, -3, 0)):
        with at((0, 0, layer * 0.007), rz=turn):
            block((0, 0, 0.004), (0.34, 0.28, 0.008), "e4ddd0")
    top_print((0, 0, 0.0225), 0.335, 0.275, front_page())


def crumple(radius, paint):
    dice = random.Random(5)
    vertices, faces = geometry.ball_surface((0, 0, 0), radius, 1, 10)
    triangles = [corner for face in faces for corner in ([face] if len(face) > 4 else [face[:3], (face[0], *face[2:])])]
    mesh([[value * dice.uniform(0.76, 1.14) for value in vertex] for vertex in vertices], triangles, paint,
         smooth=False)


@model()
def paperball():
    crumple(0.06, WHITE)


@model(TOP)
def book():
    block((0.002, 0, 0.028), (0.175, 0.235, 0.042), CREAM)
    for z in (0.004, 0.052):
        block((0, 0, z), (0.19, 0.25, 0.009), "b3263c")
    box((0.093, 0, 0.028), (0.02, 0.25, 0.057), "b3263c", 0.009)
    box((-0.03, 0.135, 0.03), (0.02, 0.05, 0.003), YELLOW, 0)
    cover = flat([line(rect(6, 6, 88, 123, 5), 3, "#f5b92e"), *placed(STAR, 50, 88, 0.42)])
    title = words("GOOD", 50, 34, 20, "#ffe08a") + words("MANNERS", 50, 55, 15, "#ffe08a")
    top_print((-0.004, 0, 0.057), 0.165, 0.23, printed("cover", "b3263c", cover + title, 135))


def standing_frame(photograph, paint=GOLD):
    with at(rx=12):
        for x, z, size in ((0.095, 0.13, (0.03, 0.025, 0.26)), (-0.095, 0.13, (0.03, 0.025, 0.26)),
                           (0, 0.015, (0.2, 0.024, 0.03)), (0, 0.245, (0.2, 0.024, 0.03))):
            block((x, 0, z), size, paint)
        box((0, -0.005, 0.13), (0.18, 0.01, 0.22), DARK_WOOD, 0)
        front_print((0, 0.002, 0.13), 0.165, 0.205, photograph)
    rod((0, -0.045, 0.17), (0, -0.12, 0.004), 0.008, DARK_WOOD, 4)


def portrait(extra=()):
    shoulders = flat([fill(circle(50, 135, 44), "#8a2a7e")])
    return printed("portrait", "7cc7bd",
                   shoulders + sticker(placed(MORDRA, 50, 54, 0.9), 2.5, 0) + flat(placed(extra, 50, 54, 0.9)), 124,
                   160)


@model(FRONT)
def picture():
    standing_frame(portrait())


@model(TOP)
def cushion():
    def side(up):
        def point(u, v):
            x, y = (2 * u - 1) * up, 2 * v - 1
            plump = ((1 - x**4) * (1 - y**4)) ** 0.6 * (1 - 0.45 * 0.02 ** (4 * (x * x + y * y)))
            return 0.18 * x * (0.9 + 0.1 * y * y), 0.18 * y * (0.9 + 0.1 * x * x), up * 0.07 * plump

        surface(point, 10, 10, RED)

    for up in (1, -1):
        side(up)
        bead((0, 0, up * 0.042), (0.02, 0.02, 0.01), GOLD)
    for _ in around(4, 0.26, start=45):
        bead((0, 0, 0), (0.018, 0.026, 0.018), GOLD)


def plaid(ground, **options):
    bands = [line(f"M{n} 0V100M0 {n}H100", 9, "#fff6e0", 0.4) for n in (17, 50, 83)]
    return printed("plaid", ground, flat(bands + [line(f"M{n} 0V100M0 {n}H100", 1.5, "#ffcb30") for n in (33, 67)]),
                   **options)


@model()
def sofa_cover():
    for z in (0.016, 0.046):
        box((0, 0, z), (0.46, 0.42, 0.032), TEAL, 0.014)
    top_print((0, 0, 0.0625), 0.435, 0.395, plaid(TEAL))
    for index in range(9):
        block((-0.2 + index * 0.05, 0.225, 0.03), (0.02, 0.05, 0.012), YELLOW)


@model(TOP)
def doormatt():
    box((0, 0, 0.01), (0.8, 0.5, 0.02), DARK_WOOD, 0.008)
    top_print((0, 0, 0.0205), 0.74, 0.44,
              printed("mat", "d9a257",
                      words("GO", 50, 26, 24, "#5f321f") + words("AWAY", 50, 50, 24, "#5f321f"), 60))


def gown(hem_tatter=0.0):
    """Her party dress on its hanger, 1.2 m tall. `hem_tatter` is how far the hem is cut up."""

    def skirt(u, v):
        angle = u * 2 * pi
        cut = hem_tatter * (round(u * 32) % 2) * (0.6 + 0.4 * sin(angle * 3))
        down = (1 - v) * (1 - cut)
        radius = (0.1 + 0.27 * down**0.7) * (1 + 0.07 * down * cos(angle * 8))
        return radius * cos(angle), 0.55 * radius * sin(angle), 0.74 - 0.68 * down

    surface(skirt, 32, 4, f"sheet_{GOWN}")
    if not hem_tatter:
        turned([(0.39, 0), (0.355, 0.08)], WHITE, 32, depth=0.55, pleat=0.07)
    turned([(0.1, 0.72), (0.135, 0.88), (0.15, 1), (0.06, 1.05)], GOWN, 14, 2, depth=0.55)
    turned([(0.115, 0.71), (0.118, 0.78)], GOLD, depth=0.6)
    torus((0, 0, 1.045), 0.055, 0.02, WHITE, 10)
    for _ in both_sides():
        ball((0.18, 0, 0.98), (0.08, 0.065, 0.075), PINK, sides=10)
    with at((0, 0.08, 0.75)):
        bow(0.11, GOLD)
    wire([(0, 0, 1.05), (0, 0, 1.12), (0.035, 0, 1.16), (0, 0, 1.2), (-0.03, 0, 1.17)], 0.008, STEEL)


@model(FRONT)
def dress():
    gown()
