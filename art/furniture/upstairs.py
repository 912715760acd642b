"""Beds, the bathroom's fittings, and toys."""

from math import cos, sin

from furniture import clutter, ornaments
from furniture.kitchen import basin, tap
from furniture.palette import BLUE, CREAM, DARK, GOLD, GREEN, IRON, PINK, RED, TEAL, WHITE, WOOD, YELLOW
from furniture.seats import SEAT
from furniture.storage import cupboard, side_table
from house.model import anchor, anchors, node, prop, stand
from house.shapes import about, ball, block, box, cylinder, disc, lathe, solid, solid_post, surface, tube
from kit import geometry
from kit.colours import mix
from kit.placement import at

MATTRESS = 0.55


def bed(width, wood, blanket, length=2.4):
    """Its head is at the wall."""
    for y, height in ((0.07, 1.35), (length, 0.75)):
        ball((0, y, height * 0.62), (width / 2, 0.055, height * 0.42), wood, 0.55, 16)
        for x in about(width):
            lathe((x, y, 0), [(0.04, 0), (0.065, 0.3), (0.045, height - 0.1), (0.07, height - 0.05), (0.03, height)],
                  wood, 8, 1)
            ball((x, y, height + 0.05), 0.07, GOLD, sides=8)
    ball((0, 0.12, 0.98), (width / 2 - 0.15, 0.05, 0.3), mix(blanket, "ffffff", 0.35), 0.6, 14)
    block(about(width), (0.1, length), (0.16, 0.32), wood)
    block(about(width - 0.04), (0.12, length - 0.05), (0.3, MATTRESS - 0.04), WHITE, 0.07)
    for x in about(width / 2) if width > 1.5 else (0,):
        with at((x, 0.42, MATTRESS + 0.04), rx=-14):
            ball((0, 0, 0), (0.38, 0.25, 0.1), CREAM, 0.6, 12)
    with at((0, 1.55, MATTRESS)), prop("Blanket"):
        ball((0, 0, -0.1), (width / 2 + 0.04, 0.8, 0.15), blanket, 0.25, 20)
        ball((0, -0.68, -0.08), (width / 2 + 0.055, 0.16, 0.15), mix(blanket, "ffffff", 0.6), 0.3, 16)
        ball((0, 0.4, -0.095), (width / 2 + 0.05, 0.1, 0.152), GOLD, 0.25, 16)
    solid(about(width), (0, length + 0.05), (0, MATTRESS - 0.04))
    anchor("BedLie", (0, 1.3, MATTRESS))
    anchor("BedUnderBlanket", (0, 1.4, MATTRESS - 0.04))
    anchors("BedTop", [(width * 0.2, 1.7, MATTRESS + 0.05), (-width * 0.2, 1.7, MATTRESS + 0.05)])
    anchor("BedSeat", (width / 2 - 0.25, 1.6, 0), "east")
    stand("BedStand", width / 2 + 0.55, 1.6, "west")


def dressing_table(paint):
    side_table("DressingTable", paint, 1.4, 0.8, stand_off=1.25)
    with at((0, 0.04, 0)):
        ornaments.mirror("Mirror", 0.85, 1.0, 1.45, 1.75)
    for x, colour, height in ((-0.58, PINK, 0.16), (-0.46, TEAL, 0.22), (0.56, YELLOW, 0.14)):
        with at((x, 0.22, 0.8)):
            clutter.bottle(colour, height)
            ball((0, 0, height), 0.028, GOLD, sides=5)
    anchor("DressingTableTop2", (0.35, 0.36, 0.8))


def bathtub():
    """It lies along Y, with the taps at +Y. The bather's seat is as high as any other, under the foam."""
    def ring(inset, z):
        return [((0.55 - inset) * abs(c) ** 0.6 * (1 if c > 0 else -1),
                 (1.1 - inset) * abs(s) ** 0.6 * (1 if s > 0 else -1), z)
                for c, s in ((cos(a), sin(a)) for a in geometry.circle(24))]

    surface(*geometry.loft([ring(0.25, 0.12), ring(0.1, 0.22), ring(0.05, 0.45), ring(0.04, 0.66)], False), PINK, False)
    surface(*geometry.loft([ring(0.04, 0.65), ring(-0.01, 0.68), ring(0, 0.73), ring(0.08, 0.73), ring(0.11, 0.6),
                            ring(0.18, 0.3), ring(0.5, 0.26)], False), WHITE, False)
    for x in about(0.66):
        for y in about(1.4):
            ball((x, y, 0.1), (0.08, 0.08, 0.12), GOLD, sides=6)
    with at((0, 0, 0.6)), node("TubWater", roams=True):
        surface([(x, y, 0) for x, y, _ in ring(0.1, 0)], [range(24)], "shiny_7fd4f0", False)
        for x, y, size in ((0.25, -0.7, 0.13), (0.08, -0.8, 0.1), (-0.28, 0.5, 0.12), (-0.15, 0.68, 0.09),
                           (0.3, 0.3, 0.08)):
            ball((x, y, 0.02), size, f"shiny_{WHITE}", sides=8)
    with at((0, 1.05, 0.73), rz=180):
        tap("TubTap", 0.35, GOLD)
    with at((0.47, 0.62, 0.73), rz=-60):
        duck()
    solid(about(1.1), about(2.2), (0, 0.6))
    anchor("TubSeat", (0, -0.5, 0))
    anchor("TubTop", (0, 0, 0.6))
    anchor("TubRim", (0.49, -0.3, 0.73))
    stand("TubStand", 1.1, 0, "west")


def duck():
    ball((0, 0, 0.05), (0.06, 0.08, 0.05), YELLOW, sides=8)
    ball((0, 0.045, 0.12), 0.042, YELLOW, sides=8)
    ball((0, 0.09, 0.115), (0.025, 0.025, 0.01), "f07830", sides=5)


def washstand(paint):
    cupboard("Washstand", paint, 1.3, 0.88, 0.55, WHITE)
    with at((0.1, 0.36, 0.88)):
        basin(0.62, 0.42, 0.1)
    with at((0.1, 0.1, 0.88)):
        tap("Tap", 0.2, GOLD)
    ornaments.mirror("Mirror", 0.95, 1.0, 1.85, 1.15)
    anchor("WashstandTop2", (-0.48, 0.35, 0.88))


def toilet():
    with node("Toilet", collider="box"):
        lathe((0, 0.48, 0), [(0.19, 0), (0.14, 0.14), (0.24, 0.36), (0.25, 0.43)], WHITE, 12, depth=1.2)
        ball((0, 0.48, SEAT - 0.03), (0.26, 0.31, 0.035), PINK, 0.8, 12)
        box((0, 0.14, 0.7), (0.54, 0.24, 0.52), WHITE, 0.05)
        box((0, 0.14, 0.97), (0.58, 0.28, 0.06), WHITE, 0.025)
        box((0.18, 0.28, 0.86), (0.1, 0.03, 0.03), GOLD)
    tube([(0.5, 0.12, 0.8), (0.64, 0.12, 0.8)], 0.065, WHITE, 8)
    anchor("ToiletSeat", (0, 0.5, 0))
    stand("ToiletStand", 0, 1.3)


def towel_rail(*paints):
    tube([(-0.55, 0.1, 0), (0.55, 0.1, 0)], 0.016, GOLD)
    for x, paint in zip((-0.26, 0.26), paints):
        box((x, 0.1, -0.3), (0.42, 0.07, 0.66), paint, 0.03)
        box((x, 0.1, -0.5), (0.425, 0.075, 0.06), WHITE, 0)


def rocking_horse():
    with prop("ToyHorse"):
        for x in (-0.17, 0.17):
            tube([(x, -0.55, 0.17), (x, -0.28, 0.05), (x, 0.28, 0.05), (x, 0.55, 0.17)], 0.032, RED, 5)
            for y in (-1, 1):
                tube([(x, y * 0.33, 0.07), (x * 0.5, y * 0.2, 0.5, 1.6)], 0.03, CREAM)
            ball((x * 0.3, 0.31, 1.03), (0.022, 0.022, 0.06), CREAM, sides=5)
            ball((x * 0.46, 0.41, 0.94), 0.018, IRON, sides=5)
        ball((0, 0, 0.56), (0.16, 0.34, 0.15), CREAM, 0.8)
        tube([(0, 0.2, 0.6), (0, 0.33, 0.92, 0.7)], 0.11, CREAM, 8)
        tube([(0, 0.28, 0.95, 0.6), (0, 0.37, 0.92), (0, 0.56, 0.82, 0.65)], 0.09, CREAM, 8)
        tube([(0, 0.33, 1.02), (0, 0.22, 0.94, 1.3), (0, 0.12, 0.7)], 0.045, DARK)
        tube([(0, -0.3, 0.62, 0.5), (0, -0.45, 0.6), (0, -0.5, 0.36, 0.3)], 0.055, DARK)
        ball((0, -0.03, 0.65), (0.17, 0.14, 0.08), BLUE, 0.7, 8)
    solid(about(0.25), about(0.5), (0, 0.5))
    stand("ToyHorseStand", 0.85, 0, "west")


def toy_car():
    with prop("ToyCar", roams=True):
        ball((0, 0, 0.14), (0.15, 0.28, 0.08), f"shiny_{RED}", 0.5)
        ball((0, -0.04, 0.23), (0.12, 0.14, 0.08), "shiny_bfe4f8", 0.6, 8)
        for y in (-0.16, 0.16):
            tube([(-0.17, y, 0.07), (0.17, y, 0.07)], 0.07, IRON, 8)
            tube([(-0.175, y, 0.07), (0.175, y, 0.07)], 0.03, YELLOW)


def dolls_house():
    box((0, 0, 0.22), (0.6, 0.3, 0.44), PINK)
    with at((0, 0, 0.42), rx=45):
        box((0, 0, 0), (0.66, 0.26, 0.26), TEAL)
    for x, z, height, paint in ((0, 0.09, 0.18, RED), (-0.18, 0.15, 0.1, WHITE), (0.18, 0.15, 0.1, WHITE)):
        box((x, 0.15, z), (0.1, 0.01, height), paint, 0)


def beach_ball(radius=0.22):
    for angle, paint in ((0, RED), (60, YELLOW), (120, BLUE)):
        with at((0, 0, radius), rz=angle):
            ball((0, 0, 0), (radius, radius * 0.9, radius), paint, sides=12)


def globe():
    lathe((0, 0, 0), [(0.24, 0), (0.05, 0.08), (0.07, 0.4), (0.03, 0.75)], DARK, 8, 1)
    ball((0, 0, 1.05), 0.28, BLUE, sides=14)
    for turn, tilt in ((0, 30), (70, -20), (150, 25), (200, -30), (280, 10)):
        with at((0, 0, 1.05), rz=turn, rx=tilt):
            ball((0, 0.2, 0), (0.13, 0.09, 0.16), GREEN, sides=7)
    tube([(0.32 * sin(a), 0, 1.05 - 0.32 * cos(a)) for a in geometry.circle(12)[:7]], 0.014, GOLD, 4, 1)
    solid_post(0.28, 1.3)


def school_desk(name):
    for x in about(0.66):
        for y in about(0.42):
            cylinder((x, y, 0), 0.022, 0.62, IRON, 5)
    block(about(0.76), about(0.52), (0.58, 0.71), WOOD)
    block(about(0.84), about(0.6), (0.71, 0.75), "dcab6a")
    disc((0.33, -0.22, 0.752), 0.03, IRON, 8)
    solid(about(0.8), about(0.56), (0, 0.75))
    anchor(f"{name}Top", (-0.2, 0.05, 0.75))
