from furniture import clutter, hangings, ornaments, seats, storage, upstairs, workshop
from furniture.palette import DARK, PINE, RED, WHITE, WOOD
from house import patterns, pictures
from house.model import put
from house.shapes import solid_block
from house.walls import Decor, enclose, spots

ASPEN = "f8e4b4"


def furnish(room):
    enclose(room, Decor(patterns.boards("e0a060", lying=True), patterns.boards("c08850"), wall_tile=1.8, trim=WOOD,
                        casing=WOOD, ceiling="e0b078", beams=3))
    solid_block((12.15, 16.85), (26.25, 26.85), (0, 0.95), "wall_b08878", 0.02, 1.8)
    solid_block((12.15, 16.85), (26.18, 26.85), (0.95, 1.0), ASPEN)
    with put(14.0, 25.92, "south"):
        seats.bench("Bench", 3.5, ASPEN, DARK, back=False)
    with put(13.0, 26.5, z=1.0):
        clutter.towels(-0.5, 0.6)
    with put(15.6, 26.5, z=1.0):
        workshop.bucket()
    with room.wall("east", 24.4, 0.55):
        workshop.sauna_stove()
    with room.wall("east", 22.9):
        workshop.log_pile()
    with room.wall("west", 25.0, z=1.7):
        upstairs.towel_rail(WHITE, RED)
    with room.wall("south", 13.1, z=1.3):
        storage.wall_shelf("Shelf", clutter.row_of(clutter.bottle), 1.0, PINE)
    with room.wall("north", 14.4, z=2.1):
        ornaments.wall_clock(DARK)
    for x in (13.0, 15.8):
        with room.wall("north", x, z=2.1):
            ornaments.lantern()
    with put(14.3, 24.4):
        ornaments.carpet(1.7, 1.1, "c4473f", "f0d9a4")
    with room.wall("east", 25.7, z=2.15):
        hangings.herbs(3)
    with room.wall("south", 16.2, z=1.9):
        ornaments.painting((pictures.landscape,), 0.7, 0.5, DARK)
    spots((14.2, 24.3), (13.3, 24.6, "east"))
