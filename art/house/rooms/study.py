from furniture import clutter, ornaments, seats, storage, tables, upstairs
from furniture.palette import DARK, GOLD, GREEN, WOOD
from house import patterns, pictures
from house.model import put
from house.walls import Decor, enclose, spots

LEATHER = "a83c38"


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("4f8f6a", "damask", "b8d8a0", GOLD), patterns.boards("b8743f"),
                        patterns.panelling("a86a3c"), trim=DARK, curtains="d8983c", beams=2))
    with put(6.8, 3.7):
        ornaments.round_rug(1.9, 1.7, "b8404a", "384a68")
        ornaments.ceiling_lamp()
    with put(7.0, 2.1, "south"):
        tables.desk("Desk")
        with put(0.78, 0.15, z=0.8):
            ornaments.table_lamp(GREEN)
        with put(-0.78, 0.1, z=0.8):
            clutter.book_pile(4)
        with put(0.75, -0.25, z=0.8):
            clutter.pencil_pot()
    with put(7.0, 1.2):
        seats.chair("Chair", LEATHER, DARK, at_table=True, side=-1)
    for name, x in (("Bookcase", 7.1), ("Bookcase2", 8.8)):
        with room.wall("north", x):
            storage.shelves(name, [clutter.books] * 6, DARK, 1.55)
    with put(8.95, 4.4, "west"):
        seats.sofa("Armchair", 1, LEATHER, GOLD)
    with put(9.0, 3.3, "west"):
        tables.round_table("ReadingTable", 0.38, 0.66)
    with put(9.45, 5.4):
        ornaments.floor_lamp()
    with room.wall("west", 3.4):
        storage.cupboard("Cupboard", DARK, front=WOOD)
        with put(0.35, 0.25, z=1.25):
            ornaments.mantel_clock()
    with room.wall("west", 5.1):
        ornaments.portrait("Portrait", (pictures.world_map,), 1.4, 0.95)
    with room.wall("west", 2.45):
        ornaments.switch()
    with room.wall("west", 3.4, z=2.25):
        ornaments.sconce()
    with put(9.25, 0.8):
        upstairs.globe()
    with room.wall("east", 1.4, z=2.0):
        ornaments.painting((pictures.cat,), 0.55, 0.7)
    with room.wall("south", 4.6, z=2.0):
        ornaments.painting((pictures.seascape,), 0.8, 0.6)
    spots((6.6, 4.2), (5.2, 2.6, "east"), (7.6, 5.2, "south"))
