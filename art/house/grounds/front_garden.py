from furniture import garden, ornaments, seats
from furniture.palette import CREAM, GOLD, RED, TEAL, WHITE
from house import patterns
from house.grounds import land
from house.model import anchor, lamp, node, prop, put, stand
from house.plan import HOUSE
from house.shapes import about, ball, block, box, lathe, level, solid, solid_block, solid_post
from house.walls import spots

PORCH = (-3.4, 3.4, -2.8, 0)


def _porch():
    level([PORCH], 0, patterns.texture("deck", patterns.boards("c88a4e")), 1.9)
    for x in (-3.15, -1.4, 1.4, 3.15):
        lathe((x, -2.55, 0), [(0.2, 0), (0.2, 0.2), (0.13, 0.26), (0.11, 2.7), (0.19, 2.8), (0.19, 2.9)], WHITE, 10, 1)
        solid_post(0.17, 2.9, x, -2.55)
    block(about(6.8), (-2.8, -0.15), (2.9, 3.15), CREAM, 0.04)
    with put(0, -1.45, z=3.15):
        land.gabled_roof(2.6, 6.6, 0.95, patterns.texture("roof", patterns.scales("4f7f9a")), "c8a4d8", eaves=0.3)
    lamp((0, -1.5, 2.4), 0.5)
    with put(0, -1.05, z=0.004), prop("DoorMat"):
        box((0, 0, 0.015), (1.2, 0.7, 0.03), "a8323a", 0.012)
        box((0, 0, 0.018), (1.04, 0.54, 0.03), "d8a860", 0)
    anchor("UnderMat", (0, -1.05, 0))
    with HOUSE.outer_wall("south", 1.1, z=1.35), node("DoorBell", collider="box"):
        ball((0, 0, 0), (0.1, 0.04, 0.15), GOLD, 0.7)
        with put(0, 0.04), node("DoorBellButton", moves=1):
            ball((0, 0, 0), (0.05, 0.03, 0.05), RED, sides=8)
    stand("DoorBellStand", 1.1, -1.1, "north")
    stand("Porch", 0, -2.0, "north")
    with put(-2.3, -0.6, "south"):
        seats.bench("PorchBench", 1.5, TEAL, WHITE)
    with put(2.7, -0.65):
        ornaments.plant(1.4)


def furnish(area):
    land.ground(area, [(-1.1, 1.1, -9, -2.8), (3.4, 10, -2.8, -1.4)], [PORCH])
    solid(PORCH[:2], PORCH[2:], (-1.2, 0))
    land.fence(area)
    _porch()
    brick = patterns.texture("brick", patterns.bricks("c4644a"))
    for side in (-1, 1):
        with put(side * 1.35, -9):
            solid_block(about(0.55), about(0.55), (0, 1.65), brick, 0.02, 0.9)
            block(about(0.68), about(0.68), (1.65, 1.77), CREAM, 0.03)
            with put(0, 0, z=1.84):
                ornaments.lantern_head(1.2)
        with put(side * 1.05, -8.75, side * -8):
            land.gate_leaf()
        with put(side * 1.65, -5.3, "east"):
            garden.flower_bed(4.0)
        with put(side * 6.8, -0.7):
            garden.flower_bed(4.6)
    for x, y, length in ((-6.2, -3.6, 3.6), (5.6, -5.2, 3.6)):
        with put(x, y):
            garden.hedge(length)
    with put(-13.5, -5):
        garden.tree(1.2, fruit=RED)
    with put(8.3, -7.2):
        garden.tree(0.9, ("f0a0c0", "f8bcd0", "e888b0"))
    for x, y, petals in ((-16.8, -7.8, "f0607a"), (-3.6, -7.9, WHITE), (3.6, -7.9, "f0607a"), (-16.8, -1.5, None)):
        with put(x, y):
            garden.bush(0.75, petals)
    with put(-9.0, -6.2, -70):
        garden.mower()
    with put(-2.8, -4.0, 200):
        garden.gnome()
    with put(2.4, -9.6, "south"):
        garden.mailbox()
    stand("Gate", 0, -9, "north")
    stand("PlayerStart", 0, -7.6, "north")
    stand("PlayerStart2", -11.5, -7, "north")
    land.item_spots((-3.3, -5.2), (-6.2, -4.7), (-12.4, -4.2), (-15.2, -7.6), (3.2, -4.0), (5.6, -6.4), (8.8, -4.0),
                    (-11.3, -1.2))
    spots((-4.5, -6), (-10.5, -3, "east"), (7.5, -3.6, "west"))
