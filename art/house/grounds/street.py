"""The street, and the country that lies all around the plot. Only the near pavement can be walked on."""

import random

import numpy as np

from furniture import garden
from furniture.palette import CREAM, DARK, LEAVES, WHITE
from house import patterns, pictures
from house.grounds import land
from house.model import put, stand
from house.plan import PAVEMENT_EDGE, PLOT
from house.shapes import about, ball, block, level, solid, upright, without

FAR = 70  # Metres to the edge of the world.
FAR_KERB = -18


def _neighbour(paint):
    block(about(9), about(7), (0, 5.2), paint, 0)
    with put(0, 0, z=5.2):
        land.gabled_roof(7, 9, 2.8, "roof", paint, 2.5)
    block(about(1.3), (3.5, 3.56), (0, 2.3), DARK, 0)
    for x, z in ((-2.8, 1.6), (2.8, 1.6), (-2.8, 4), (0, 4), (2.8, 4)):
        block(about(1.6, x), (3.5, 3.56), about(1.5, z), WHITE, 0)
        upright([(*about(1.35, x), *about(1.25, z))], 3.58, "pictures", uvs=pictures.picture_uvs((pictures.pane,)))


def _country():
    level(without((-FAR, FAR, -FAR, FAR + 10), [PLOT.rectangle, (-FAR, FAR, FAR_KERB - 2, PLOT.south)]), 0,
          land.grass(), 3)
    for index, angle in enumerate(np.arange(14) * 2 * np.pi / 14):
        ball((FAR * np.cos(angle), 8 + FAR * np.sin(angle), -1), (22, 22, random.uniform(7, 13)),
             ("8fcf78", "7fc078", "a0d488")[index % 3], sides=18)
    for x, y in ((-23, -3), (-24, 9), (-22, 21), (-21, 32), (-10, 34), (1, 36), (11, 33), (22, 33), (24, 20), (23, 8),
                 (24, -4),
                 (-8, -23), (9, -23), (-26, -23), (27, -23)):
        with put(x, y):
            garden.tree(random.uniform(1.2, 1.8), random.sample(LEAVES, 3), sides=10)


def furnish(area):
    patterns.texture("roof", patterns.scales("b8604c"))
    paving = land.flagstones()
    level([(-FAR, FAR, PAVEMENT_EDGE, PLOT.south)], 0, paving, 2)
    level([(-FAR, FAR, FAR_KERB - 2, FAR_KERB)], 0, paving, 2)
    level([(-FAR, FAR, FAR_KERB, PAVEMENT_EDGE)], -0.1, patterns.texture("asphalt",
                                                                         patterns.speckled("77748a", "9a98a8", 200)), 3)
    for y in (PAVEMENT_EDGE, FAR_KERB):
        block((-FAR, FAR), about(0.25, y), (-0.1, 0.012), CREAM, 0)
    level([(x, x + 2, -15.1, -14.9) for x in range(-48, 48, 4)], -0.085, WHITE)
    _country()
    for x, paint in ((-17, "f0c878"), (0, "9fd0d8"), (18, "f0a898")):
        with put(x, -27):
            _neighbour(paint)
    for x in (-7, 9):
        with put(x, -11.5):
            garden.lamp_post(3.4)

    solid((area.west, area.east), (PAVEMENT_EDGE, PLOT.south), (-1.2, 0))
    solid((area.west, area.east), about(0.3, PAVEMENT_EDGE), (0, land.BARRIER_HEIGHT))
    for x in (area.west, area.east):
        solid(about(0.3, x), (PAVEMENT_EDGE, PLOT.south), (0, land.BARRIER_HEIGHT))
    stand("PlayerStart", 0, -10.8, "north")
    stand("Exit", -4, -10.5, "west")
    stand("Exit2", 5, -10.5, "east")
