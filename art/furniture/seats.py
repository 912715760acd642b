"""Sofas, chairs and benches. Each has its origin under the middle of its seat."""

from furniture.palette import CREAM, DARK, GOLD, WOOD
from house.model import anchor, numbered, stand
from house.shapes import about, ball, block, box, lathe, solid, tube
from kit.colours import mix
from kit.placement import at

SEAT = 0.48  # Every seat is this high, so that one sitting pose fits them all.


def seat_anchors(name, xs=(0,), stand_at=None):
    for index, x in enumerate(xs):
        anchor(numbered(f"{name}Seat", index), (x, 0, 0))
        anchor(numbered(f"{name}Cushion", index), (x, 0.03, SEAT))
        stand(numbered(f"{name}Stand", index), *(stand_at or (x, 0.85)))


def leg(x, y, height, paint=DARK, radius=0.04):
    lathe((x, y, 0), [(radius * 0.55, 0), (radius * 0.8, height * 0.55), (radius * 1.25, height * 0.7),
                      (radius, height)],
          paint, 6, 1, caps=False)


def sofa(name, seats, paint, pillow=CREAM):
    """With one seat it is an armchair. The first seat's anchors are the middle one's."""
    width, xs = seats * 0.66, sorted(((i - (seats - 1) / 2) * 0.66 for i in range(seats)), key=abs)
    ball((0, -0.07, 0.25), (width / 2 + 0.12, 0.42, 0.13), paint, 0.3, 12)
    for x in xs:
        ball((x, -0.02, SEAT - 0.09), (0.345, 0.38, 0.1), mix(paint, "fff0c0", 0.17), 0.45, 14)
        with at((x, -0.39, 0.74), rx=10):
            ball((0, 0, 0), (0.38, 0.14, 0.44 if x == 0 else 0.39), paint, 0.55, 16)
            for across, up in ((-0.13, 0.04), (0.13, 0.04), (0, 0.2)):
                ball((across, 0.135, up), (0.02, 0.012, 0.02), GOLD, sides=5)
    for side in (-1, 1):
        ball((side * (width / 2 + 0.09), -0.07, 0.4), (0.1, 0.41, 0.24), paint, 0.4, 10)
        ball((side * (width / 2 + 0.12), -0.06, 0.62), (0.14, 0.44, 0.11), paint, 0.65, 14)
        for y in (-0.38, 0.24):
            leg(side * (width / 2 + 0.03), y, 0.17)
        solid((side * width / 2, side * (width / 2 + 0.24)), (-0.55, 0.35), (0, 0.72))
    if pillow:
        with at((width / 2 - 0.17, -0.17, 0.66), rz=25, rx=20, ry=10):
            ball((0, 0, 0), (0.19, 0.075, 0.19), pillow, 0.6, 12)
    solid(about(width), (-0.3, 0.35), (0, SEAT))
    solid(about(width), (-0.55, -0.3), (0, 1.1))
    seat_anchors(name, xs)


def chair(name, cushion, wood=WOOD, at_table=False, side=1):
    """A chair at a table is reached from its right, or from its left with a `side` of -1."""
    for x in (-0.21, 0.21):
        leg(x, 0.2, 0.4, wood, 0.032)
        tube([(x, -0.26, 0), (x, -0.23, 0.45), (x, -0.3, 1.08)], 0.027, wood, 5)
        ball((x, -0.3, 1.1), 0.04, wood, sides=5)
    box((0, 0, 0.39), (0.52, 0.52, 0.06), wood, 0.02)
    ball((0, 0, SEAT - 0.045), (0.245, 0.245, 0.05), cushion, 0.5)
    with at((0, -0.265, 0.84), rx=7):
        ball((0, 0, 0), (0.21, 0.045, 0.2), cushion, 0.6)
    solid(about(0.52), about(0.52), (0, SEAT))
    solid(about(0.52), (-0.33, -0.24), (0, 1.05))
    if name:
        seat_anchors(name, stand_at=(side * 0.78, -0.05, side * 90) if at_table else None)


def stool(name, cushion, width=0.5, wood=DARK, side=1):
    """It is reached from its right, or from its left with a `side` of -1."""
    for x in about(width - 0.12):
        for y in about(0.3):
            leg(x, y, 0.38, wood)
    box((0, 0, 0.37), (width, 0.42, 0.06), wood, 0.02)
    ball((0, 0, SEAT - 0.055), (width / 2, 0.22, 0.06), cushion, 0.5, 12)
    solid(about(width), about(0.42), (0, SEAT))
    seat_anchors(name, stand_at=(side * (width / 2 + 0.52), -0.12, side * 90))


def bench(name, length, paint, frame=DARK, back=True):
    for y in (-0.17, 0, 0.17):
        block(about(length), about(0.15, y), (SEAT - 0.05, SEAT), paint)
    for x in about(length - 0.3):
        block(about(0.08, x), about(0.44), (0, SEAT - 0.05), frame)
        if back:
            block(about(0.08, x), (-0.33, -0.26), (0, 1.0), frame)
    if back:
        for z in (0.68, 0.9):
            block(about(length), (-0.27, -0.23), about(0.16, z), paint)
        solid(about(length), (-0.33, -0.24), (0, 1.0))
    solid(about(length), about(0.5), (0, SEAT))
    seat_anchors(name)
