from furniture import clutter, hangings, ornaments, seats, storage
from furniture.palette import BLUE, CREAM, DARK, PURPLE, TEAL, WOOD
from house import patterns, pictures, stairs
from house.model import put, stand
from house.plan import STAIRWELL
from house.shapes import about, solid
from house.walls import Decor, enclose, spots


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("9ab86a", "stripes"), patterns.boards("c88a4e"), patterns.panelling(CREAM),
                        curtains="b8323f", beams=3), [STAIRWELL])
    x, y = stairs.WEST - 0.08, stairs.FOOT - 0.08
    stairs.balustrade((x, y, 0), (x, stairs.HEAD - 0.15, 0))
    stairs.balustrade((x, y, 0), (stairs.EAST - 0.08, y, 0))
    solid(about(0.12, x), (y, stairs.HEAD), (0, 1.15))
    solid((x, stairs.EAST), about(0.12, y), (0, 1.15))
    stand("StairHead", 2.5, 9.2)
    for y in (3.2, 7.4):
        with put(-0.7, y):
            ornaments.carpet(2.0, 3.7, "b8404a", "384a68")
        with put(-0.7, y - 0.2 if y < 5 else y - 0.8):
            ornaments.ceiling_lamp()
    with room.wall("south", 0, 0.8):
        seats.sofa("Sofa", 2, TEAL)
    with room.wall("west", 4.1):
        storage.cupboard("LinenCupboard", CREAM, 1.3, 2.0, top=WOOD)
    with room.wall("west", 5.8):
        ornaments.portrait("Portrait", (pictures.portrait, "c08a3a", PURPLE))
    with room.wall("west", 7.4):
        storage.side_table("Console", DARK, 1.2, 0.8, 0.45)
        with put(0.42, 0.22, z=0.8):
            ornaments.table_lamp(BLUE)
        with put(-0.4, 0.25, z=0.8):
            clutter.book_pile()
        with put(0, 0, z=1.95):
            ornaments.painting((pictures.seascape,), 0.9, 0.62)
    for y, subject in ((4.2, (pictures.landscape,)), (6.8, (pictures.world_map,))):
        with room.wall("east", y, z=1.95):
            ornaments.painting(subject, 1.2, 0.8)
    for side, along in (("east", 5.5), ("north", -1.4), ("north", 1.4)):
        with room.wall(side, along, z=2.1):
            ornaments.sconce()
    with room.wall("north", -1.05):
        ornaments.switch()
    for x in (-2.0, 2.0):
        with put(x, 0.55):
            ornaments.plant(1.4)
    with room.wall("north", -2.4, z=2.0):
        hangings.cameos((pictures.cat,), (pictures.apple,), (pictures.landscape,))
    with room.wall("north", 2.5, z=2.0):
        ornaments.painting((pictures.portrait, "3f7a8a", "a8323a", "8a8090", False), 0.75, 1.0)
    for x in (-2.4, 2.4):
        with room.wall("south", x, z=2.2):
            ornaments.wall_plate(0.2, BLUE)
    spots((-0.7, 5.4), (0, 2.8), (-0.7, 8.4, "south"))
