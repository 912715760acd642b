from furniture import clutter, hangings, ornaments, storage, workshop
from furniture.palette import DARK, GREEN, RED, STEEL, WOOD
from house import patterns
from house.model import put, stand
from house.walls import Decor, enclose, spots


def furnish(room):
    enclose(room, Decor(patterns.boards("8fb0a0", lying=True), patterns.boards("9a7048"), wall_tile=2.2, trim=DARK,
                        casing=WOOD, ceiling="c8a070", beams=3))
    with room.wall("north", -13.6):
        workshop.workbench("Workbench")
        with put(0, 0, z=1.7):
            workshop.tool_board()
        with put(0.9, 0.2, z=workshop.BENCH):
            ornaments.plant(0.45)
    with room.wall("west", 24.9):
        paints = clutter.row_of(clutter.tin, clutter.tin, clutter.bottle)
        storage.shelves("Shelves", [paints] * 4, WOOD, 1.5)
    with room.wall("west", 23.2):
        storage.cupboard("Cupboard", GREEN, 1.1, top=WOOD)
    with put(-13.55, 22.55):
        storage.crate(0.75, "Crate")
    with put(-15.4, 26.4):
        storage.barrel()
    with put(-11.8, 26.5):
        storage.sack()
    with put(-11.05, 26.5):
        workshop.bucket(STEEL)
    for y in (23.1, 23.6):
        with room.wall("east", y):
            workshop.spade()
    with put(-13.2, 24.0):
        ornaments.ceiling_lamp(room.height, RED)
    with room.wall("south", -11.15):
        ornaments.switch()
    stand("CageSpot", -14.1, 24.3, "east")
    with room.wall("south", -14.4, z=2.1):
        hangings.ladder()
    with room.wall("north", -11.6, z=1.6):
        storage.wall_shelf(None, paints, 1.3, GREEN)
    with room.wall("west", 23.2, z=2.0):
        hangings.lifebuoy()
    with room.wall("east", 23.3, z=2.2):
        hangings.herbs()
    with room.wall("north", -15.8, z=2.85):
        hangings.cobweb()
    spots((-13.2, 24.4), (-12.6, 24.6, "west"))
