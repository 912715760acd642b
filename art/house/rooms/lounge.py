from furniture import clutter, hangings, ornaments, parlour, seats, storage, tables
from furniture.palette import BLUE, CREAM, RED, TEAL
from house import patterns, pictures
from house.model import put
from house.walls import Decor, enclose, spots


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("74b5a4", "flowers"), patterns.boards("c88a4e"), patterns.panelling(CREAM),
                        curtains="d9584a", beams=3))
    with put(-6.8, 4.9):
        ornaments.round_rug(2.0, 1.9, "c4473f", "2f6670")
        ornaments.ceiling_lamp()
    with room.wall("west", 5.0):
        parlour.fireplace()
    with room.wall("north", -7.3):
        parlour.television()
    with put(-6.7, 3.9):
        seats.sofa("Sofa", 3, "e8a23c", "d9584a")
    with put(-6.7, 5.75, "west"):
        tables.round_table("CoffeeTable", 0.48, 0.52)
        with put(0.1, -0.28, 40, 0.524):
            clutter.teapot()
        with put(-0.27, -0.1, z=0.524):
            clutter.cup()
    with room.wall("south", -6.7, 0.8):
        seats.sofa("Armchair", 1, TEAL)
    with room.wall("south", -4.5):
        storage.shelves("Bookcase", [clutter.books] * 5)
        with put(0.4, 0.2, z=2.36):
            ornaments.plant(0.45)
    with room.wall("north", -9.1):
        storage.cupboard("Cupboard", width=1.1)
        with put(0.35, 0.25, z=1.25):
            ornaments.vase(BLUE, ornaments.POSY)
        with put(0, 0, z=2.2):
            ornaments.painting((pictures.apple,), 0.5, 0.6)
    with room.wall("east", 4.2):
        ornaments.portrait("Portrait", (pictures.portrait, "3f7a8a", "853a78"))
    with room.wall("east", 5.9):
        ornaments.portrait("Portrait2", (pictures.portrait, "a8503a", "384a68", "8a8090", False))
    with room.wall("east", 5.05, z=2.1):
        ornaments.sconce()
    with room.wall("east", 3.05):
        ornaments.switch()
    for x, z, radius in ((-7.3, 2.45, 0.17), (-6.85, 2.25, 0.12), (-7.75, 2.25, 0.12)):
        with room.wall("north", x, z=z):
            ornaments.wall_plate(radius, BLUE if radius > 0.15 else RED)
    with put(-9.45, 3.45):
        ornaments.floor_lamp()
    with put(-8.3, 0.6):
        ornaments.plant(1.4)
    with room.wall("south", -8.9, z=2.05):
        hangings.cameos((pictures.cat,), (pictures.seascape,), (pictures.apple,))
    with room.wall("west", 6.9, z=2.1):
        ornaments.sconce()
    spots((-6.7, 2.6), (-4.6, 5.0, "west"), (-8.0, 2.7, "east"), (-5.4, 6.5, "south"))
