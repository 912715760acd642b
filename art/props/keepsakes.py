"""What she treasures, and what becomes of it."""

from math import cos, pi, sin

from interface.svg import PLUM, circle, ellipse, fill, flat, line, placed, rect, sticker
from interface.tokens import MORDRA
from items.forms import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PURPLE, RED, SKIN, TEAL, WHITE, YELLOW, around, bead,
                         block, both_sides, bow, eyes, puck, smooth_outline, surface, turned)
from items.model import FRONT, TOP, model
from items.papers import GOWN, front_page, gown, plaid, portrait, standing_frame
from items.prints import printed, ruled, top_print, words
from kit.placement import at
from kit.shapes import ball, box, extrusion, tube
from props.messes import splat

MOUSTACHE = "M50 72Q36 62 26 74Q18 76 16 66Q12 88 34 84Q44 82 50 77Q56 82 66 84Q88 88 84 66Q82 76 74 74Q64 62 50 72z"


@model(FRONT)
def doll():
    turned([(0.085, 0.025), (0.065, 0.09), (0.032, 0.14), (0.036, 0.18)], BLUE, 16, 2, pleat=0.06)
    turned([(0.095, 0.015), (0.08, 0.036)], WHITE, 16, pleat=0.07)
    ball((0, 0.005, 0.235), 0.064, SKIN, sides=14)
    ball((0, -0.012, 0.25), (0.069, 0.065, 0.062), ORANGE, sides=12)
    eyes((0.024, 0.056, 0.238), 0.014)
    bead((0, 0.06, 0.205), (0.013, 0.005, 0.005), RED)
    for _ in both_sides():
        tube([(0.06, 0, 0.26, 0.014), (0.095, 0, 0.23, 0.026), (0.1, 0, 0.17, 0.008)], ORANGE, 6, 2)
        tube([(0.03, 0, 0.165, 0.016), (0.09, 0.03, 0.11, 0.013)], SKIN, 6, 1)
        tube([(0.03, 0.03, 0.022, 0.018), (0.045, 0.12, 0.02, 0.016)], WHITE, 6, 1)
        bead((0.046, 0.128, 0.028), (0.019, 0.017, 0.028), RED)
    with at((0, 0.025, 0.31)):
        bow(0.04, RED)


@model(None)
def blanket():
    """Lies over a lump the size of the doll."""

    def point(u, v):
        x, y = 0.5 - u, 0.5 - v
        return x * 0.9, y * 0.9, 0.17 * 0.01 ** (5 * x * x + 8 * y * y) + 0.008 * sin(u * 19) * cos(v * 11)

    surface(point, 14, 14, plaid(BLUE, double_sided=True))


@model(FRONT)
def photo():
    pigtails = [fill(ellipse(x, 58, 10, 20), "#7a4020") for x in (12, 88)]
    girl = [fill(circle(50, 50, 36), "#7a4020"), fill(ellipse(50, 60, 30, 32), "#f0cfa0"), *MORDRA[4:]]
    bows = [fill(circle(x, 36, 6), "#c0264d") for x in (17, 83)]
    drawing = flat([fill(circle(50, 130, 38), "#8a6a4a")]) + sticker(placed(pigtails + girl + bows, 50, 54, 0.88), 2.5,
                                                                     0)
    standing_frame(printed("photo", "dcc090", drawing, 124, 160), "c9d2df")


@model(FRONT)
def picture_defaced():
    standing_frame(portrait([fill(MOUSTACHE, "#e0183c"), line("M28 28L18 8L36 21M72 28L82 8L64 21", 5, "#e0183c")]))


@model(None, grounded=False)
def moustache():
    half = [(0.05, 0.03), (0.11, 0), (0.15, 0.04), (0.15, -0.025), (0.08, -0.04)]
    extrusion(smooth_outline([(0, 0.012), *half, (0, -0.012), *[(-x, z) for x, z in half[::-1]]]), 0.004, "e0183c")


@model(FRONT, shiny=True)
def lipstick():
    puck((0, 0, 0), 0.024, 0.055, INK)
    puck((0, 0, 0.05), 0.02, 0.035, GOLD)
    tube([(0, 0, 0.08, 0.016), (0, 0, 0.115, 0.016), (0.008, 0, 0.138, 0.005)], "e0183c", 10, 2)


@model(TOP, shiny=True)
def necklace():
    with at(scale=(0.9, 1, 1)):
        for _ in around(20, 0.095):
            bead((0, 0, 0), 0.0155, "fff0f0")
    ball((0, 0.135, 0), (0.032, 0.038, 0.01), GOLD, sides=10)
    ball((0, 0.135, 0.007), (0.022, 0.028, 0.012), "14c9a0", sides=8)


def test_paper():
    grade = flat([line(circle(70, 30, 19), 3, "#e63f3b")]) + words("F", 70, 41, 32, "#e63f3b")
    crosses = flat([line(f"M80 {y}l7 7m0 -7l-7 7", 2.2, "#e63f3b") for y in (64, 86, 108)])
    return printed("test", WHITE, words("TEST", 27, 24, 15) + ruled(10, 72, 60, 8, 8.5) + grade + crosses, 135)


@model(TOP)
def marked_papers():
    for layer, turn in enumerate((9, -7, 4, -3, 0)):
        with at((0, 0, layer * 0.009), rz=turn):
            box((0, 0, 0.004), (0.22, 0.3, 0.008), CREAM if layer % 2 else WHITE, 0)
    top_print((0, 0, 0.0445), 0.22, 0.3, test_paper())


@model(TOP)
def paper_sheet():
    box((0, 0, 0.002), (0.3, 0.4, 0.004), WHITE, 0)
    outline = "M20 112V54A30 34 0 0 1 80 54V112L68 102L59 114L50 102L41 114L32 102z"
    top_print(
        (0, 0, 0.0045), 0.3, 0.4,
        printed("pattern", WHITE,
                f'<path d="{outline}" fill="none" stroke="{PLUM}" stroke-width="2.5" stroke-dasharray="6 4"/>', 133))


@model(TOP)
def card():
    block((0, 0, 0.003), (0.16, 0.1, 0.006), WHITE)
    face = flat([fill(rect(0, 0, 100, 14), "#9340b8")]) + sticker(placed(MORDRA, 22, 38, 0.38), 3, 0) + ruled(
        46, 92, 26, 4, 8)
    top_print((0, 0, 0.0065), 0.152, 0.094, printed("card", "ffe9a8", face, 62))


@model(TOP)
def book_open():
    page = printed("page", "fffaf0", words("Rule 1", 50, 24, 18) + ruled(12, 88, 38, 10, 9), 140)
    box((0, 0, 0.005), (0.39, 0.26, 0.01), "b3263c", 0.004)
    for side in (0, 1):
        block((0.093 - side * 0.186, 0, 0.016), (0.178, 0.238, 0.016), CREAM)
        surface(lambda u, v: ((1 - side - u) * 0.182, (0.5 - v) * 0.24, 0.025 + 0.016 * sin(u * pi)), 6, 1, page)


@model(None)
def newspaper_spread():
    """Arched, so that it hides a mouse trap."""

    def point(u, v):
        return (0.5 - u) * 0.44, (0.5 - v) * 0.38, 0.003 + 0.082 * sin(u * pi) ** 0.8 * min(1, 2.4 * sin(v * pi))

    surface(point, 10, 10, front_page())


@model(None)
def dress_cut():
    gown(0.55)
    for x, z in ((0.05, 0.92), (-0.06, 0.84)):
        with at((x, 0.068, z)):
            extrusion([(-0.035, 0.02), (0, 0.005), (0.03, 0.035), (0.02, -0.03), (-0.02, -0.02)], 0.012, INK)
    for _ in around(4, 0.3, 0.06, 25):
        with at(rx=90):
            extrusion([(-0.06, 0), (0.06, 0.02), (0, 0.14)], 0.004, GOWN)


@model(None)
def dress_painted():
    gown()
    for x, y, z, size, turn in ((0.1, 0.18, 0.25, 0.12, -14), (-0.08, 0.145, 0.46, 0.1, 14),
                                (0.02, 0.082, 0.92, 0.08, 0), (-0.15, 0.19, 0.15, 0.08, 18)):
        with at((x, y, z), rx=-78 if z < 0.7 else -90, rz=turn):
            splat(size * 1.3, GREEN)


def folded_clothes(paints):
    for layer, paint in enumerate(paints):
        with at((0, 0, 0.025 + layer * 0.045), rz=layer * 7 - 7):
            box((0, 0, 0), (0.34 - layer * 0.02, 0.36 - layer * 0.02, 0.05), paint, 0.022)


@model()
def clothes():
    folded_clothes((TEAL, YELLOW, PURPLE))
    for _ in both_sides():
        with at((0.04, -0.11, 0.143), rz=-35):
            block((0, 0, 0), (0.09, 0.05, 0.014), WHITE)
    for y in (-0.04, 0.02, 0.08):
        puck((0, y, 0.139), 0.012, 0.006, GOLD, 8)


@model(None)
def clothes_burnt():
    folded_clothes(("2e2630", "4a3c3c", "33283a"))
    for index in around(5, 0.09, 0.14):
        bead((0, index % 2 * 0.03, 0), (0.025, 0.015, 0.005), f"glow_{ORANGE}")
