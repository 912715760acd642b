"""What the parts of the grounds share: lawn, paving, the fence and huts."""

import numpy as np

from furniture.palette import CREAM, WHITE
from house import patterns
from house.model import anchor, put
from house.plan import PLOT, ROOMS
from house.shapes import about, block, level, polygons, prism, solid, without
from house.walls import clad
from kit.placement import at

FENCE_HEIGHT = 1.35
BARRIER_HEIGHT = 12  # Of the unseen walls that keep everybody and everything in the world.
GATE = (-1.1, 1.1)


def grass():
    return patterns.texture("lawn", patterns.speckled("74b84e", "9ad468", 140, (0.005, 0.016), 0.035))


def flagstones():
    return patterns.texture("paving", patterns.bricks("e0c8a4", "a8967c", 3, 4, 0.006))


def ground(area, paved=(), holes=(), paving=None):
    """Lawn, but for the `paved` rectangles and the `holes`."""
    level(without(area.rectangle, [*paved, *holes]), 0, grass(), 3)
    for rectangle in paved:
        level(without(rectangle, holes), 0, paving or flagstones(), 2)
    for x0, x1, y0, y1 in without(area.rectangle, holes):
        solid((x0, x1), (y0, y1), (-1.2, 0))


def _pickets(start, end):
    """Along X. Each picket is a face on either side: there are hundreds."""
    outlines = [[(x + dx, z) for dx, z in ((0.1, 0), (-0.1, 0), (-0.1, FENCE_HEIGHT - 0.14), (0, FENCE_HEIGHT),
                                           (0.1, FENCE_HEIGHT - 0.14))]
                for x in np.arange(start + 0.2, end - 0.1, 0.3)]
    polygons([[(x, 0.012, z) for x, z in outline] for outline in outlines], WHITE)
    polygons([[(x, -0.012, z) for x, z in outline[::-1]] for outline in outlines], WHITE)
    for z in (0.35, 0.95):
        block((start, end), (-0.06, -0.013), about(0.1, z), CREAM, 0)
    for x in np.linspace(start, end, max(2, round((end - start) / 3) + 1)):
        block(about(0.16, x), about(0.16), (0, FENCE_HEIGHT + 0.1), WHITE, 0)


def fence(area, openings=()):
    """Wherever the area touches the edge of the plot. The street side is open at the gate and at `openings`, spans
    of X."""
    for side in ("west", "east", "south", "north"):
        if getattr(area, side) != getattr(PLOT, side):
            continue
        gaps = [(*span, -1, 2) for span in (GATE, *openings)] if side == "south" else []
        for start, end, _, _ in without((*area.span(side), 0, 1), gaps):
            with put(*area.point(side, (start + end) / 2, 0),
                     {"west": -90, "east": 90, "south": 0, "north": 180}[side]):
                _pickets(*about(end - start))
                solid(about(end - start), about(0.2), (0, BARRIER_HEIGHT))


def gabled_roof(length, span, rise, paint, gable, tile=1.6, eaves=0.5):
    """About its centre, with the ridge along Y."""
    half = span / 2
    prism([(-half, 0), (half, 0), (0, rise)], about(length), gable, 2.2)
    slope, reach = np.degrees(np.arctan2(rise, half)), np.hypot(half, rise) + eaves
    for turn in (90, -90):
        with at((0, 0, rise), rz=turn), at(rx=-slope):
            with at(rz=180):
                block(about(length + 2 * eaves), (-reach, 0), (0.1, 0.16), paint, 0, tile)
            block(about(length + 2 * eaves + 0.06), (0, reach + 0.03), (-0.06, 0.1), CREAM, 0)
    block(about(0.3), about(length + 2 * eaves + 0.1), (rise + 0.05, rise + 0.25), CREAM, 0.07)


def hut(name, boards, roof):
    room = ROOMS[name]
    walls = patterns.texture("boards", patterns.boards(boards, lying=True))
    clad(room, walls, 2.2, CREAM)
    with put(*room.centre, z=room.height):
        gabled_roof(room.north - room.south + 0.3, room.east - room.west + 0.3, 1.7,
                    patterns.texture("roof", patterns.scales(roof)), walls)


def item_spots(*places):
    """`Item1`...: places on the ground where something may lie."""
    for number, (x, y) in enumerate(places, 1):
        anchor(f"Item{number}", (x, y, 0))


def gate_leaf():
    """It stands open along +Y."""
    for index in range(4):
        block(about(0.04), about(0.17, 0.14 + index * 0.24), (0.08, 1.15 + index * 0.07), WHITE)
    for z in (0.35, 0.95):
        block(about(0.07), (0, 0.98), about(0.1, z), CREAM, 0)
