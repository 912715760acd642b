"""The two flights in the stairwell, and the rails around it."""

import numpy as np

from furniture.palette import CREAM, DARK, GOLD, WOOD
from house.model import stand
from house.plan import STAIRWELL, STOREY
from house.shapes import about, ball, block, lathe, solid_wedge, tube
from kit.placement import at

WEST, EAST, FOOT, HEAD = STAIRWELL
STEPS = 18
RISE, GOING = STOREY / STEPS, (HEAD - FOOT) / STEPS
RAIL = 1.0


def flight(tread=WOOD, riser=CREAM, runner=None):
    for step in range(STEPS):
        y, z = FOOT + step * GOING, (step + 1) * RISE
        block((WEST, EAST), (y, y + GOING), (z - RISE - 0.02, z - 0.04), riser, 0)
        block((WEST - 0.03, EAST), (y - 0.03, y + GOING), (z - 0.045, z), tread, 0)
        if not runner:
            block((WEST, EAST), (y - 0.035, y + 0.05), (z - 0.03, z + 0.004), "e0c898", 0)
        else:
            block(about(1.1, (WEST + EAST) / 2), (y - 0.04, y + GOING), (z - RISE, z + 0.008), runner, 0)
            tube([(WEST + 0.25, y - 0.05, z - RISE + 0.02), (EAST - 0.25, y - 0.05, z - RISE + 0.02)], 0.012, GOLD, 4)
    # Feet follow a ramp through the middle of the treads.
    start, end = FOOT - GOING / 2, HEAD - GOING / 2
    solid_wedge((WEST, EAST), [(start, 0), (start + 0.3, 0), (HEAD, STOREY - 0.1), (HEAD, STOREY), (end, STOREY)])
    stand("StairFoot", (WEST + EAST) / 2, FOOT - 0.9, "north")


def newel(x, y, z):
    block(about(0.14, x), about(0.14, y), (z, z + RAIL + 0.1), WOOD, 0.02)
    ball((x, y, z + RAIL + 0.17), 0.09, DARK, sides=8)


def balustrade(start, end, baluster=CREAM):
    """A rail between two points on the floor or the stairs."""
    start, end = np.array(start, float), np.array(end, float)
    tube([start + (0, 0, RAIL), end + (0, 0, RAIL)], 0.05, WOOD, 8)
    for point in np.linspace(start, end, round(np.linalg.norm((end - start)[:2]) / GOING) + 1)[1:-1]:
        with at(point):
            lathe((0, 0, 0), [(0.03, -0.12), (0.022, 0.12), (0.05, 0.3), (0.022, 0.55), (0.02, RAIL)], baluster, 6, 1,
                  caps=False)
    newel(*start)
    newel(*end)


def open_side(baluster=CREAM):
    """The rail up the west side of a flight. Its collision also shuts off the space under the stairs."""
    balustrade((WEST + 0.03, FOOT + 0.05, RISE / 2), (WEST + 0.03, HEAD, STOREY), baluster)
    solid_wedge((WEST - 0.06, WEST + 0.06), [(FOOT, 0), (HEAD, 0), (HEAD, STOREY + RAIL), (FOOT, RAIL + 0.2)])


def spandrel(x):
    """The triangle under a flight, as seen from the west."""
    return [(x, HEAD, 0), (x, FOOT, 0), (x, HEAD, STOREY)]


def slices():
    """The stairwell as (south, north, height) steps that lie just under the upper flight."""
    length = (HEAD - FOOT) / 4
    return [(FOOT + i * length, FOOT + (i + 1) * length, i * STOREY / 4 - 0.15) for i in range(4)]
