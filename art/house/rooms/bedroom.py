from furniture import clutter, hangings, ornaments, seats, storage, upstairs
from furniture.palette import CREAM, DARK, GOLD, PINK, PURPLE, TEAL, WHITE
from house import patterns, pictures
from house.model import put, stand
from house.walls import Decor, enclose, spots

SUITE = "9a5638"


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("b48ac8", "hearts", "f4dcf0"), patterns.boards("d09a60"),
                        patterns.panelling(WHITE),
                        curtains="e8709a", trim=SUITE))
    with put(-6.4, 4.0):
        ornaments.round_rug(1.9, 1.9, "e8809a", "6a3a84")
        ornaments.ceiling_lamp()
    with room.wall("west", 4.7):
        upstairs.bed(1.9, SUITE, "853a78")
        with put(0, 0, z=2.2):
            ornaments.painting((pictures.landscape,), 1.2, 0.7)
    for name, y, x in (("SideTable", 3.15, 0.18), ("SideTable2", 6.25, -0.18)):
        with room.wall("west", y):
            storage.side_table(name, SUITE, 0.7, front=CREAM)
            with put(x, 0.16, z=0.72):
                ornaments.table_lamp(TEAL, "e0709a")
    with room.wall("north", -7.6):
        storage.wardrobe("Wardrobe", SUITE, (PURPLE, TEAL, "b8323f", GOLD))
    with room.wall("south", -8.8):
        upstairs.dressing_table(CREAM)
    with put(-8.8, 1.15, "south"):
        seats.stool("Stool", PINK, side=-1)
    with room.wall("east", 4.2):
        storage.chest("Chest", SUITE, front=CREAM)
        with put(0.42, 0.25, z=1.0):
            ornaments.vase(TEAL, ornaments.POSY)
        with put(-0.4, 0.28, z=1.0):
            clutter.book_pile(2)
    with room.wall("east", 5.45):
        ornaments.portrait("Portrait", (pictures.portrait, "d88a9a", "853a78"))
    with room.wall("east", 6.9):
        storage.cupboard("Cupboard", CREAM, top=SUITE)
        with put(0.4, 0.25, z=1.25):
            ornaments.plant(0.5)
    with room.wall("east", 3.05):
        ornaments.switch()
    with room.wall("east", 4.1, z=2.15):
        ornaments.wall_clock(DARK)
    with put(-5.5, 0.95):
        seats.sofa("Armchair", 1, TEAL, PINK)
    with put(-4.2, 0.55):
        ornaments.floor_lamp("e0709a")
    stand("DressSpot", -6.9, 1.1, "north")
    stand("WindowStand", -6.7, 1.0)
    for side, along in (("north", -9.2), ("south", -4.7)):
        with room.wall(side, along, z=2.1):
            hangings.cameos((pictures.cat,), (pictures.apple,), (pictures.landscape,))
    spots((-6.0, 4.0, "east"), (-6.6, 2.6), (-6.0, 5.9, "south"))
