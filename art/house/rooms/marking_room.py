from furniture import clutter, hangings, ornaments, seats, storage, tables, upstairs
from furniture.palette import CREAM, DARK, GREEN, RED
from house import patterns, pictures
from house.model import anchor, node, put, stand
from house.shapes import ball
from house.walls import Decor, enclose, spots


def _paper_row(start, end):
    for index in range(int((end - start) / 0.32)):
        with put(start + 0.17 + index * 0.32, 0):
            clutter.papers(3 + index % 3)


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("e8d49a", "stripes", "c89a5a"), patterns.boards("a8683c"),
                        patterns.panelling("5f8f6a"), trim=DARK, curtains="7a4f94"))
    with put(0, 13.6):
        ornaments.carpet(3.2, 2.8, "a8323a", "384a68")
        ornaments.ceiling_lamp(shade=GREEN)
    with put(0, 14.0):
        tables.desk("Desk")
        with put(0.75, 0, z=0.8), node("Papers", collider="box"):
            clutter.papers(8)
        with put(-0.78, 0.2, z=0.8):
            ornaments.table_lamp(GREEN)
        with put(-0.75, -0.25, z=0.8):
            clutter.pencil_pot()
        ball((0.25, -0.32, 0.855), 0.058, RED, sides=8)
    with put(0, 14.9, "south"):
        seats.chair("Chair", RED, DARK, at_table=True)
    with room.wall("west", 13.3):
        with put(0, 0, z=1.85):
            ornaments.painting((pictures.blackboard,), 2.6, 1.35, DARK)
        anchor("Blackboard", (0, 0.04, 1.85))
        stand("BlackboardStand", 0, 0.8)
    with room.wall("east", 14.6):
        storage.shelves("Shelves", [_paper_row, clutter.books, _paper_row, clutter.books, _paper_row], DARK, 1.7)
    with room.wall("east", 12.6):
        storage.chest("FilingChest", "6f8f8a", 0.9, 1.15)
        with put(0, 0, z=2.1):
            ornaments.wall_clock()
    with room.wall("north", -2.4):
        storage.cupboard("Cupboard", DARK, front="b4733f")
        with put(0.38, 0.3, z=1.25):
            clutter.papers(6)
    for name, x in (("SchoolDesk", -2.2), ("SchoolDesk2", 2.1)):
        with put(x, 11.05):
            upstairs.school_desk(name)
            with put(0.2, 0, z=0.75):
                clutter.papers(5)
    with room.wall("south", -2.1, z=1.95):
        ornaments.painting((pictures.world_map,), 1.4, 0.9, CREAM)
    with room.wall("south", 2.1, z=1.95):
        ornaments.painting((pictures.apple,), 0.6, 0.7)
    with room.wall("south", 1.05):
        ornaments.switch()
    with room.wall("north", 2.2, z=1.9):
        hangings.notice_board()
    with room.wall("west", 11.3, z=2.1):
        ornaments.sconce()
    spots((0, 12.4), (-1.8, 12.6, "east"), (1.8, 13.4, "west"))
