"""What hangs on walls, out of everybody's way."""

import random

import numpy as np

from furniture import ornaments
from furniture.palette import BLUE, CREAM, DARK, GOLD, GREEN, IRON, PINK, RED, WHITE, WOOD, YELLOW
from furniture.workshop import hoop
from house.shapes import about, ball, block, box, cylinder, polygon, solid, tube
from kit.placement import at


def cameos(*subjects):
    """A cluster of small round pictures."""
    for subject, (x, z, radius) in zip(subjects, ((0, 0.1, 0.2), (0.42, -0.14, 0.14), (-0.4, -0.18, 0.15))):
        ornaments.round_picture((x, 0.025, z), radius, subject)
        with at((x, 0.025, z), rx=90):
            hoop(radius, 0.025, GOLD, 16)


def bunting(length):
    def sag(x):
        return -0.3 * (1 - (2 * x / length) ** 2)

    tube([(x, 0.05, sag(x)) for x in np.linspace(*about(length), 7)], 0.007, WHITE, 3, 1)
    for index, x in enumerate(np.arange(-length / 2 + 0.1, length / 2 - 0.25, 0.28)):
        polygon([(x + 0.22, 0.05, sag(x + 0.22)), (x + 0.11, 0.05, sag(x + 0.11) - 0.27), (x, 0.05, sag(x))],
                (RED, YELLOW, GREEN, PINK, WHITE)[index % 5])


def notice_board():
    block(about(1.1), (0, 0.03), about(0.8), WOOD)
    block(about(1.0), (0, 0.035), about(0.7), "d8b078", 0)
    for index, (x, z) in enumerate(((-0.3, 0.1), (0, 0.14), (0.3, 0.05), (-0.15, -0.18), (0.2, -0.2))):
        with at((x, 0.037 + index * 0.001, z), ry=random.uniform(-12, 12)):
            box((0, 0, 0), (0.2, 0.002, 0.25), (WHITE, YELLOW, CREAM)[index % 3], 0)
            ball((0, 0.005, 0.1), 0.016, (RED, BLUE)[index % 2], sides=5)


def cobweb(size=0.9):
    """It spreads down and towards -X from its origin."""
    angles = np.linspace(0, np.pi / 2, 5)
    for angle in angles:
        tube([(0, 0.13, 0), (-size * np.cos(angle), 0.13, -size * np.sin(angle))], 0.005, WHITE, 3)
    for radius in (0.3 * size, 0.58 * size, 0.85 * size):
        tube([(-radius * np.cos(a), 0.13, -radius * np.sin(a)) for a in angles], 0.005, WHITE, 3, 1)


def pipe(length, paint="c8703c"):
    """It runs along the wall, with a valve in the middle."""
    tube([(-length / 2, 0.1, 0), (length / 2, 0.1, 0)], 0.06, paint)
    for x in np.linspace(*about(length - 0.6), 4):
        tube([(x - 0.04, 0.1, 0), (x + 0.04, 0.1, 0)], 0.085, IRON)
    with at((0, 0.24, 0), rx=90):
        hoop(0.13, 0.02, RED, 10)
        cylinder((0, 0, 0), 0.02, 0.12, IRON, 5)
        box((0, 0, 0), (0.26, 0.025, 0.02), RED, 0)


def ladder(length=2.4):
    """It hangs on its side."""
    for z in (-0.2, 0.2):
        block(about(length), (0.02, 0.09), about(0.06, z), "5f9ab0")
    for x in np.linspace(*about(length - 0.3), 7):
        tube([(x, 0.055, -0.2), (x, 0.055, 0.2)], 0.022, DARK, 5)


def lifebuoy():
    with at((0, 0.08, 0), rx=90):
        hoop(0.28, 0.075, WHITE)
        for angle in range(45, 360, 90):
            with at(rz=angle):
                tube([(0.275, -0.06, 0), (0.275, 0.06, 0)], 0.085, RED, 8)


def herbs(count=4):
    """Bunches hung up to dry."""
    block(about(count * 0.28), (0, 0.04), about(0.07), DARK)
    for index, x in enumerate(np.linspace(*about((count - 1) * 0.28), count)):
        for turn in range(4):
            with at((x, 0.08, 0), ry=180 + (turn - 1.5) * 11), at(rz=80):
                ornaments.leaf(0.42 + 0.05 * (turn % 2), 0.055, ("6f9a4a", "9a78c0", "a8b050")[index % 3], 0)


def ivy(width, height):
    """A trellis that stands on the ground, with roses. Its roses stand out further than a wall keeps a player's eye
    from it, so the trellis keeps him at arm's length itself."""
    solid(about(width + 0.4), (0, 0.3), (0, height))
    for x in np.linspace(*about(width), 4):
        block(about(0.05, x), (0.05, 0.08), (0, height), WHITE, 0)
    for z in np.arange(0.6, height, 0.5):
        block(about(width + 0.2), (0.03, 0.06), about(0.05, z), WHITE, 0)
    for index, z in enumerate(np.arange(0.3, height - 0.1, 0.27)):
        x = np.sin(index * 2.1) * width * 0.36
        ball((x, 0.1, z), (0.33, 0.13, 0.27), ("4fa552", "3f9450")[index % 2], sides=8)
        ball((x + 0.12 * (-1) ** index, 0.22, z + 0.05), 0.075, "f0607a", sides=5)
