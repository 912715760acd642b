from furniture import clutter, hangings, ornaments, parlour, seats, storage, tables
from furniture.palette import CREAM, DARK, GOLD, PINK, TEAL, WHITE
from house import patterns, pictures
from house.model import put, stand
from house.walls import Decor, enclose, spots


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("e89a94", "damask", "fce4d0", "b8506a"), patterns.boards("b8743f"),
                        patterns.panelling(WHITE), curtains="3f8a80", trim=DARK))
    with put(-6.8, 12.5):
        ornaments.carpet(3.6, 3.8, "3f7a9a", "8a3a6a")
        ornaments.ceiling_lamp()
        tables.round_table("TeaTable", 0.55, 0.55)
        with put(0.12, -0.32, 200, 0.554):
            clutter.teapot(PINK)
        with put(-0.3, -0.2, z=0.554):
            clutter.cup()
    with room.wall("west", 12, 0.8):
        seats.sofa("Sofa", 3, "4f9a6a", GOLD)
    with room.wall("north", -6.7, 0.8):
        seats.sofa("Settee", 2, "8a5aa8", PINK)
    with room.wall("east", 12.3, 0.62):
        seats.sofa("Armchair", 1, "e8a23c")
    with put(-7.0, 10.3):
        seats.sofa("WingChair", 1, TEAL)
    with room.wall("east", 13.45):
        storage.side_table("SideTable", DARK)
    with room.wall("east", 14.9):
        storage.chest("Sideboard", DARK, 1.3, front="b4733f")
        with put(-0.3, 0.28, z=1.0):
            parlour.radio()
        stand("RadioStand", -0.3, 1.15)
        with put(0, 0, z=2.0):
            ornaments.painting((pictures.landscape, "e8f8ff", "6cc0f5", "a5db8a", "7cc65e"), 1.0, 0.7)
    with room.wall("east", 11.0):
        ornaments.portrait("Portrait", (pictures.cat,), 0.65, 0.8)
    with room.wall("east", 12.3, z=2.1):
        ornaments.sconce()
    with room.wall("south", -8.9):
        storage.cupboard("Cupboard", "6fa89a", top=DARK)
        with put(-0.4, 0.25, z=1.25):
            ornaments.table_lamp(PINK)
        with put(0.1, 0, z=2.15):
            ornaments.wall_clock(DARK)
    with room.wall("south", -7.0):
        storage.shelves("Bookcase", [clutter.books, clutter.books, clutter.plates, clutter.books, clutter.plates],
                        DARK, 1.6)
    with room.wall("south", -5.85):
        ornaments.switch()
    with room.wall("west", 14.5, z=2.0):
        ornaments.painting((pictures.seascape,), 0.8, 0.6)
    with put(-9.3, 15.3):
        ornaments.plant(1.6, CREAM)
    with put(-8.2, 15.4):
        ornaments.floor_lamp("d0607a")
    with room.wall("west", 9.7, z=2.05):
        hangings.cameos((pictures.portrait, "3f7a8a", "853a78"), (pictures.apple,), (pictures.cat,))
    with room.wall("north", -4.6, z=2.1):
        ornaments.wall_plate(0.2, TEAL)
    spots((-5.4, 11.2, "west"), (-8.4, 14.0, "east"), (-8.7, 9.9, "north"), (-5.4, 13.6, "west"))
