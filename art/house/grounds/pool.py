"""The terrace behind the house, with the pool and the sauna's hut."""

from furniture import garden, tables, upstairs, workshop
from furniture.palette import ORANGE, PINK, RED, TEAL, WHITE, YELLOW
from house import patterns
from house.grounds import land
from house.model import anchor, node, numbered, put, stand
from house.plan import ROOMS
from house.shapes import about, block, level, solid, solid_wedge
from house.walls import spots
from kit.placement import at

BASIN = (-2, 7, 23.4, 27)
DEPTH = 0.8
WATER = -0.18


def _basin():
    """It is shallow, and the whole of its west end is steps, so that nobody is ever stuck in it."""
    west, east, south, north = BASIN
    tiles = patterns.texture("tiles", patterns.tiles("5fc8e8", "7fd8f0", "d8f4fc"))
    level([BASIN], -DEPTH, tiles, 1.4)
    solid((west, east), (south, north), (-1.2, -DEPTH))
    for x, y in ((about(0.4, west - 0.2), (south, north)), (about(0.4, east + 0.2), (south, north)),
                 ((west - 0.4, east + 0.4), about(0.4, south - 0.2)),
                 ((west - 0.4, east + 0.4), about(0.4, north + 0.2))):
        block(x, y, (-DEPTH, -0.05), tiles, 0, 1.4)
        block((x[0] - 0.02, x[1] + 0.02), (y[0] - 0.02, y[1] + 0.02), (-0.06, 0.025), WHITE, 0.025)
    for step in range(1, 4):
        block((west, west + step * 0.5), (south, north), (-DEPTH, -step * 0.2), tiles, 0, 1.4)
    with put(west, (south + north) / 2, "east"):
        solid_wedge(about(north - south), [(0, 0), (0, -DEPTH), (2, -DEPTH)])
    with node("PoolWater", roams=True):
        level([BASIN], WATER, "glass_40b8f0")
    with at((4.6, 25.6, WATER + 0.04)):
        workshop.hoop(0.42, 0.15, PINK)
    anchor("PoolMiddle", (2.5, 25.2, WATER))
    stand("Poolside", 2.5, 22.6, "north")


def furnish(area):
    sauna = ROOMS["Sauna"]
    land.ground(area, [(-6, 12.6, 16, 18.8), (-4, 9, 18.8, 28), (9, 12, 22.6, 24.2)], [BASIN, sauna.rectangle])
    land.fence(area)
    land.hut("Sauna", "c88848", "b8503c")
    _basin()
    for index, paint in enumerate((RED, TEAL, ORANGE, "8a5aa8")):
        with put(-1.6 + index * 2.6, 20.4):
            garden.lounger(numbered("Lounger", index), paint)
    for x, paint in ((-2.7, YELLOW), (5.35, "e0605a")):
        with put(x, 19.4):
            garden.parasol(paint)
    with put(8.3, 19.6, "west"):
        tables.round_table("Table", 0.5, 0.7, WHITE, None)
    with put(8.2, 26.8):
        upstairs.beach_ball(0.28)
    for x, y in ((-4.5, 23), (10.2, 21.8)):
        with put(x, y):
            garden.lamp_post()
    for x, y, petals in ((-4.9, 27.9, YELLOW), (10.4, 27.6, "f0607a"), (17.8, 19.6, WHITE), (-6.0, 16.9, None)):
        with put(x, y):
            garden.bush(0.75, petals)
    with put(2.5, 28.5):
        garden.flower_bed(9)
    with put(6.6, 16.75):
        garden.hedge(3.6, 1.05)
    stand("PlayerStart", 15.5, 18, "west")
    land.item_spots((-4.9, 20.2), (-3.2, 27.3), (9.8, 25.6), (13.0, 20.6), (17.9, 21.6), (9.3, 17.0))
    spots((2.5, 18.4), (11, 19.5, "west"), (-3.1, 25, "east"), (8.1, 24.6, "west"))
