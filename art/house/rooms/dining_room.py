from furniture import clutter, ornaments, seats, storage, tables
from furniture.palette import BLUE, CREAM, DARK, GOLD, WHITE
from house import patterns, pictures
from house.model import put
from house.shapes import disc
from house.walls import Decor, enclose, spots

UPHOLSTERY = "3f8a6a"


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("c4504c", "damask", "f0b890", GOLD), patterns.boards("c88a4e"),
                        patterns.panelling("b87a48"), curtains="e8b04c", trim=DARK, beams=2))
    with put(6.8, 3.25):
        ornaments.carpet(4.0, 2.8, "e0b060", "2f6670", "c4473f")
        ornaments.ceiling_lamp()
        tables.table("Table", 2.0, 1.1, wood=DARK, cloth=WHITE)
        for x in (-0.3, 0.3):
            with put(x, -0.1, z=0.8):
                ornaments.candlestick()
        for x, y in ((-0.5, -0.35), (0.5, -0.35), (-0.72, 0), (0.72, 0)):
            disc((x, y, 0.803), 0.16, BLUE, 14)
            disc((x, y, 0.806), 0.125, CREAM, 14)
    for name, x, y, facing in (("Chair", 8.25, 3.25, "west"), ("Chair2", 5.35, 3.25, "east"), (None, 6.3, 2.5, "north"),
                               (None, 7.3, 2.5, "north")):
        with put(x, y, facing):
            seats.chair(name, UPHOLSTERY, DARK, at_table=True)
    with room.wall("north", 7.8):
        storage.cupboard("Dresser", "5f9ab0", 1.7, 0.95, top=DARK)
        storage.shelves("PlateRack", [clutter.plates] * 3, "5f9ab0", 1.6, 0.25, 1.4)
    with room.wall("east", 5.0):
        storage.chest("Sideboard", DARK, 1.4, front="b4733f")
        with put(0.45, 0.3, z=1.0):
            clutter.fruit_bowl()
        with put(0, 0, z=2.0):
            ornaments.painting((pictures.apple,), 0.7, 0.8)
    with room.wall("west", 4.3):
        ornaments.portrait("Portrait", (pictures.landscape,), 1.4, 0.9)
    for side, along in (("west", 3.1), ("west", 5.5), ("east", 3.4)):
        with room.wall(side, along, z=2.1):
            ornaments.sconce()
    with room.wall("west", 2.45):
        ornaments.switch()
    with put(9.55, 3.3):
        ornaments.plant(1.3, BLUE)
    with room.wall("south", 4.6, z=2.1):
        ornaments.wall_clock(DARK)
    spots((6.0, 4.7, "south"), (6.7, 1.2), (8.2, 4.8, "west"))
