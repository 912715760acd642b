from furniture import clutter, hangings, ornaments, storage, upstairs
from furniture.palette import BLUE, CREAM, PINE, RED, WHITE, YELLOW
from house import patterns, pictures
from house.model import put
from house.walls import Decor, enclose, spots


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("7fb0e8", "dots", "fff0a0", WHITE), patterns.boards("dca868"),
                        patterns.panelling("fbe8a8"), trim=WHITE, casing=WHITE, curtains="f08a5c"))
    with put(6.6, 9.8):
        ornaments.round_rug(1.7, 1.5, "f2c84a", "4f9a6a", "e0605a", WHITE)
        ornaments.ceiling_lamp(shade=YELLOW)
    with room.wall("north", 8.9):
        upstairs.bed(1.3, PINE, "e0605a")
        with put(0, 0, z=2.15):
            ornaments.painting((pictures.seascape,), 0.9, 0.62, WHITE)
    with room.wall("north", 7.55):
        storage.side_table("SideTable", WHITE, 0.7, front=BLUE)
        with put(-0.2, 0.16, z=0.72):
            ornaments.table_lamp(RED)
    with room.wall("north", 6.1):
        storage.shelves("ToyShelves", [clutter.toy_blocks, clutter.books, clutter.toy_blocks, clutter.books], WHITE)
        with put(0.3, 0.2, z=1.93):
            clutter.teddy()
    with room.wall("west", 12.1):
        storage.cupboard("Cupboard", "6fb8a0", 1.3, 2.0, top=WHITE)
    with room.wall("south", 8.6):
        storage.chest("Chest", WHITE, 1.5, 0.9, front="f0a0b0")
        with put(0.45, 0.25, z=0.9):
            upstairs.dolls_house()
        with put(-0.2, 0, z=1.95):
            ornaments.painting((pictures.cat,), 0.6, 0.75, RED)
    with room.wall("south", 6.9, 0.35):
        storage.trunk("ToyBox", BLUE)
        with put(-0.36, 0, z=0.555):
            clutter.teddy(CREAM)
    with put(9.0, 9.4, "south"):
        upstairs.rocking_horse()
    with put(6.3, 10.4, "east"):
        upstairs.toy_car()
    with put(4.05, 10.95):
        upstairs.beach_ball()
    with room.wall("west", 8.1, z=2.0):
        ornaments.wall_clock(YELLOW)
    with room.wall("west", 10.6):
        ornaments.switch()
    for side, along, length in (("north", 5.3, 3.0), ("north", 8.3, 3.0), ("south", 7.9, 3.6)):
        with room.wall(side, along, z=2.9):
            hangings.bunting(length)
    with room.wall("east", 12.0, z=1.9):
        hangings.cameos((pictures.apple,), (pictures.cat,), (pictures.landscape,))
    spots((6.4, 9.5), (5.6, 11.3, "south"), (7.8, 8.9, "west"))
