from furniture import clutter, hangings, kitchen, ornaments, storage
from furniture.palette import GREEN, PINE
from house import patterns
from house.model import put
from house.walls import Decor, enclose, spots


def furnish(room):
    enclose(room, Decor(patterns.boards("f0dcb0", size=256), patterns.tiles("d08050", "c4704a", "e3c9a8"),
                        patterns.panelling("8fb070"), wall_tile=1.6, floor_tile=1.6, beams=1))
    preserves, groceries = clutter.row_of(clutter.jar), clutter.row_of(clutter.tin, clutter.carton, clutter.bottle)
    for name, x in (("Shelves", 5.7), ("Shelves2", 7.4)):
        with room.wall("north", x):
            storage.shelves(name, [groceries, preserves, groceries, preserves, groceries], PINE, 1.55)
    with room.wall("west", 14.4):
        storage.cupboard("Cupboard", GREEN, 1.2, 1.9, top=PINE)
    with room.wall("east", 14.5):
        kitchen.freezer()
    with put(8.65, 15.45):
        storage.barrel("Barrel")
    for x, paint in ((7.3, "d8b880"), (7.9, "efe4c8")):
        with put(x, 13.48):
            storage.sack(paint)
    with room.wall("south", 7.7, z=1.5):
        storage.wall_shelf("WallShelf", preserves, 1.4, PINE)
    for x in (8.0, 8.25, 4.9):
        with put(x, 14.5, z=3.06):
            kitchen.sausages()
    with put(6.7, 14.3):
        ornaments.ceiling_lamp(shade=GREEN)
    with room.wall("south", 4.75):
        ornaments.switch()
    with room.wall("south", 9.1, z=2.2):
        hangings.herbs()
    spots((6.7, 14.4, "west"), (7.8, 14.5, "west"))
