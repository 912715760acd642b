"""Cupboards, drawers and shelves. Their collision is hollow, so that an open one can be reached into."""

import numpy as np

from furniture.palette import DARK, GOLD, PINE, WOOD
from furniture.seats import leg
from house.model import anchor, anchors, node, numbered, stand
from house.shapes import about, ball, block, lathe, solid, solid_block, solid_post
from kit.colours import mix
from kit.placement import at

BOARD = 0.04
STAND_OFF = 0.6  # Metres from a front to the spot before it.


def _sides(width, depth, z, paint):
    for side in (-1, 1):
        solid_block((side * (width / 2 - BOARD), side * width / 2), (0, depth), z, paint, 0)
    solid_block(about(width - 2 * BOARD), (0, BOARD), z, mix(paint, "402010", 0.2), 0)


def _front(x, z, paint, inset=0.07):
    block(x, (0, 0.035), z, paint, 0.012)
    low, high = sorted(x)
    block((low + inset, high - inset), (0.03, 0.038), (z[0] + inset, z[1] - inset), mix(paint, "301810", 0.25), 0)
    inset += 0.02
    block((low + inset, high - inset), (0.03, 0.05), (z[0] + inset, z[1] - inset), mix(paint, "fff0d0", 0.12), 0.012)


def drawer(name, width, depth, z, paint, front=None, stands=True):
    """Drawers slide along their parent's own up, so that parent is turned to point out of the carcass."""
    _sides(width, depth, z, paint)
    half, height, length = width / 2 - BOARD - 0.005, z[1] - z[0], min(depth - 0.06, 0.46)
    with at((0, depth, z[0]), rx=-90), node(name, "drawer"):
        with node(f"{name}Slide", "part", moves=1, collider="box"), at(rx=90):
            _front(about(width - 0.03), (0.01, height - 0.01), front or paint, 0.03)
            ball((0, 0.065, height / 2), 0.028, GOLD, sides=6)
            with node(f"{name}Tray", "part", moves=1):
                block(about(2 * half), (-length, 0), (0.015, 0.035), PINE, 0)
                for side in (-1, 1):
                    block((side * half, side * (half - 0.02)), (-length, 0), (0.035, height * 0.7), PINE, 0)
            with node(f"{name}Bottom", "part", moves=1, collider="box"):
                solid(about(2 * half), (-length, 0), (0.005, 0.035))
            anchor(f"{name}Item", (0, -0.18, 0.035), kind="part")
    if stands:
        stand(f"{name}Stand", 0, depth + 0.85)


def doors(name, width, depth, z, paint, shelves=(), front=None):
    """A carcass with two leaves. `name`Item is on its bottom, `name`Item2... on the shelves at those heights."""
    _sides(width, depth, z, paint)
    for height in shelves:
        solid_block(about(width - 2 * BOARD), (BOARD, depth - 0.03), (height - 0.03, height), mix(paint, PINE, 0.6), 0)
    handle = min(z[1] - 0.2, 1.15)
    with at((0, depth, 0)):
        with node(name, "cupboard"):
            for side, leaf in ((-1, "Left"), (1, "Right")):
                with at((side * (width / 2 - 0.01), 0, 0)), node(name + leaf, "part", moves=1, collider="box"):
                    reach = -side * (width / 2 - 0.009)  # The leaves overlap a little, so that no ray slips between.
                    _front((0, reach), (z[0] + 0.005, z[1] - 0.005), front or paint)
                    ball((reach + side * 0.045, 0.055, handle), 0.028, GOLD, sides=6)
        anchor(f"{name}Lock", (0, 0.09, handle - 0.08), kind="part")
    for index, height in enumerate((z[0], *shelves)):
        anchor(numbered(f"{name}Item", index), (0, depth * 0.58, height), kind="part")
    stand(f"{name}Stand", 0, depth + STAND_OFF + 0.2)


def _plinth(width, depth, height, paint):
    solid_block(about(width + 0.03), (0, depth + 0.015), (0, height), paint, 0.02)


def _top(name, width, depth, height, paint):
    solid_block(about(width + 0.1), (0, depth + 0.07), (height - 0.06, height), paint, 0.025)
    anchors(f"{name}Top", [(0, depth * 0.6, height)])


def cupboard(name, paint=WOOD, width=1.2, height=1.25, depth=0.55, top=None, front=None):
    """Its bottom is raised, so that a standing player sees what lies on it."""
    bottom = 0.42 if height > 1.1 else 0.2
    _plinth(width, depth, 0.12, mix(paint, "301810", 0.25))
    solid_block(about(width), (0, depth), (0.12, bottom), paint)
    if bottom > 0.3:
        with at((0, depth - 0.01, 0)):
            _front(about(width - 0.06), (0.14, bottom - 0.01), front or paint, 0.04)
    doors(name, width, depth, (bottom, height - 0.06), paint, (1.1,) if height > 1.6 else (), front)
    _top(name, width, depth, height, top or paint)


def wardrobe(name, paint, clothes, width=1.7):
    _plinth(width, 0.75, 0.22, mix(paint, "301810", 0.25))
    doors(name, width, 0.75, (0.22, 2.3), paint)
    solid_block(about(width + 0.16), (0, 0.86), (2.3, 2.44), paint, 0.05)
    ball((0, 0.76, 2.44), (0.45, 0.05, 0.2), paint, sides=12)
    ball((0, 0.81, 2.5), (0.07, 0.02, 0.07), GOLD, sides=6)
    block(about(width - 0.1), about(0.03, 0.36), about(0.03, 2.1), GOLD, 0)
    for x, colour in zip((-0.68, -0.52, 0.52, 0.68), clothes):
        with at((x, 0.38, 0.8), rz=90):
            lathe((0, 0, 0), [(0.3, 0), (0.14, 0.75), (0.23, 1.15), (0.03, 1.28)], colour, 8, depth=0.25)
    anchor(f"{name}Hanger", (0, 0.38, 2.08), kind="part")


def side_table(name, paint=WOOD, width=0.6, height=0.72, depth=0.5, front=None, stand_off=STAND_OFF):
    """A drawer on legs: by a bed, or wider as a console."""
    for x in about(width - 0.1):
        for y in (0.06, depth - 0.06):
            leg(x, y, height - 0.28, paint)
    block(about(width), (0, depth), (height - 0.31, height - 0.28), paint, 0)
    solid(about(width), (0, depth), (0, height - 0.28))
    drawer(f"{name}Drawer", width, depth, (height - 0.28, height - 0.06), paint, front, stands=False)
    _top(name, width, depth, height, paint)
    stand(f"{name}Stand", 0, depth + stand_off)


def chest(name, paint=WOOD, width=1.2, height=1.0, depth=0.55, top=None, front=None):
    """Of its three drawers only the top one opens."""
    _plinth(width, depth, 0.1, mix(paint, "301810", 0.25))
    split = height - 0.31
    solid_block(about(width), (0, depth), (0.1, split), paint)
    with at((0, depth, 0)):
        for z in ((0.11, split / 2 + 0.04), (split / 2 + 0.06, split - 0.01)):
            _front(about(width - 0.03), z, front or paint, 0.03)
            ball((0, 0.065, sum(z) / 2), 0.028, GOLD, sides=6)
    drawer(f"{name}Drawer", width, depth, (split, height - 0.06), paint, front, stands=False)
    _top(name, width, depth, height, top or paint)
    stand(f"{name}Stand", 0, depth + STAND_OFF)


def shelves(name, rows, paint=WOOD, width=1.4, depth=0.38, base=0.12):
    """Each of `rows` fills a shelf (see clutter.py). Those within reach keep a gap, at `name`Item, `name`Item2..."""
    height, free = base + 0.43 * len(rows), []
    _sides(width, depth, (base - 0.12, height), paint)
    block(about(width + 0.12), (0, depth + 0.06), (height, height + 0.09), paint, 0.03)
    solid(about(width), (0, depth), (height, height + 0.09))
    for index, row in enumerate(rows):
        z, half = base + index * 0.43, width / 2 - BOARD
        solid_block(about(2 * half), (BOARD, depth - 0.01), (z - (0.05 if index else 0.12), z), paint, 0)
        span = (-half, half)
        if 0.5 < z < 1.5:
            side = 1 if index % 2 else -1
            span = sorted((-side * half, side * (half - 0.45)))
            free.append((side * (half - 0.23), depth * 0.6, z))
        with at((0, depth * 0.55, z)):
            row(*span)
    anchors(f"{name}Item", free[::-1])
    stand(f"{name}Stand", 0, max(depth, 0.6 if base > 0.5 else 0) + STAND_OFF)


def wall_shelf(name, row, width=1.2, paint=WOOD):
    """Its origin is on the wall, level with its top."""
    solid_block(about(width), (0, 0.3), (-0.05, 0), paint)
    for x in about(width - 0.25):
        block(about(0.04, x), (0, 0.2), (-0.2, -0.05), paint)
    with at((0, 0.15, 0)):
        row(-width / 2 + (0.4 if name else 0), width / 2)
    if name:
        anchor(name, (-width / 2 + 0.2, 0.17, 0))


def crate(size=0.8, name=None, paint=PINE):
    block(about(size - 0.04), about(size - 0.04), (0, size - 0.005), paint, 0)
    edge = mix(paint, DARK, 0.4)
    for x in about(size - 0.09):
        for y in about(size - 0.09):
            block(about(0.1, x), about(0.1, y), (0, size), edge, 0)
    for z in np.linspace(0.05, size - 0.06, 3):
        block(about(size - 0.01), about(size - 0.01), about(0.09, z), edge, 0)
    solid(about(size), about(size), (0, size))
    if name:
        anchor(f"{name}Top", (0, 0, size))


def barrel(name=None, paint=WOOD):
    lathe((0, 0, 0), [(0.3, 0), (0.38, 0.45), (0.3, 0.9)], paint, 12, 3)
    for z, radius in ((0.16, 0.345), (0.68, 0.36)):
        lathe((0, 0, z), [(radius, 0), (0.705 - radius, 0.06)], "5a5560", 12, 1, caps=False)
    solid_post(0.37, 0.9)
    if name:
        anchor(f"{name}Top", (0, 0, 0.9))


def sack(paint="d8b880"):
    lathe((0, 0, 0), [(0.22, 0), (0.3, 0.16), (0.24, 0.45), (0.08, 0.6), (0.15, 0.72)], paint, 12, pleat=0.05, pleats=4)
    lathe((0, 0, 0.57), [(0.11, 0), (0.1, 0.05)], DARK, 8, 1)
    solid_post(0.27, 0.6)


def trunk(name, paint):
    solid_block(about(1.1), about(0.6), (0, 0.55), paint, 0.06)
    block(about(1.12), about(0.62), about(0.04, 0.38), DARK, 0)
    for x in (-0.33, 0.33):
        block(about(0.08, x), about(0.63), (0, 0.56), GOLD, 0.03)
    ball((0, 0.31, 0.36), (0.06, 0.02, 0.07), GOLD, sides=6)
    anchor(f"{name}Top", (0, 0, 0.555))
    stand(f"{name}Stand", 0, 0.85)
