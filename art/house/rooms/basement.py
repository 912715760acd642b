from furniture import clutter, hangings, ornaments, seats, storage, tables, workshop
from furniture.palette import DARK, GREEN, IRON, PURPLE, STONE, WOOD
from house import patterns, pictures, stairs
from house.model import anchor, lamp, put, stand
from house.plan import STAIRWELL, STOREY
from house.shapes import about, block, polygon, solid_block, tube
from house.walls import Decor, enclose, spots


def _stairway(room):
    """The flight, and the shaft that it climbs under the hall's stairs."""
    stairs.flight("a8825a", "6a5040")
    stairs.open_side(DARK)
    polygon(stairs.spandrel(stairs.WEST - 0.01), "wall", 1.5)
    foot, head, top = stairs.FOOT, stairs.HEAD, 2 * STOREY - 0.3
    shaft = [(foot, room.height), (head, room.height), (head, top), (foot + 0.01, room.height + 0.01)]
    polygon([(stairs.WEST + 0.06, y, z) for y, z in shaft], "wall", 1.5)
    polygon([(stairs.EAST - 0.06, y, z) for y, z in shaft[::-1]], "wall", 1.5)
    polygon([(stairs.WEST, foot, room.height), (stairs.WEST, head, top), (stairs.EAST, head, top),
             (stairs.EAST, foot, room.height)], STONE)
    block((stairs.WEST, stairs.EAST), (head - 0.02, head + 0.1), (STOREY + 2.4, top), STONE, 0)
    for x in (stairs.WEST + 0.1, stairs.EAST - 0.1):
        block(about(0.24, x), (head - 0.03, head + 0.15), (STOREY, STOREY + 2.4), DARK)
    with room.wall("east", 6.4, 0.06, 4.3):
        ornaments.lantern()
    lamp((2.4, 7.2, 4.8), 0.5)
    anchor("StairHead", (2.5, 7.8, 3.22), "south")


def _laboratory(room):
    with room.wall("north", -3.9):
        workshop.workbench("LabBench", 3.0, "5a6a78")
        with put(0, 0.25, z=workshop.BENCH):
            workshop.still()
            for x, paint in zip((-1.25, -0.95, 0.95, 1.25), workshop.POTIONS):
                with put(x, 0):
                    workshop.flask(paint)
        with put(0, 0, z=2.3):
            ornaments.painting((pictures.blackboard,), 1.7, 0.85, DARK)
    with room.wall("west", 6.2):
        potions = clutter.row_of(workshop.flask, clutter.jar, paints=workshop.POTIONS)
        storage.shelves("LabShelves", [clutter.books, potions, potions, clutter.books, potions], DARK, 1.6)
    with put(-3.4, 5.4, "east"):
        workshop.cauldron()
    with room.wall("north", -1.3):
        storage.cupboard("Cupboard", PURPLE, 1.3, 2.0, top=DARK)


def furnish(room):
    enclose(room, Decor(patterns.bricks("a890b0", "6f6080"), patterns.bricks("a09a98", "6f6870", 3, 4), wall_tile=1.5,
                        floor_tile=2.2, trim=DARK, casing="8a8090", ceiling="b8acb0", beams=4),
            ceiling_holes=[STAIRWELL])
    _stairway(room)
    _laboratory(room)
    with put(-5.05, 1.0, -45):
        workshop.boiler()
    tube([(-5.05, 1.0, 2.7), (-5.05, 0.35, 2.7), (3.35, 0.35, 2.7)], 0.07, "c8703c", 6, 1)
    with room.wall("south", -3.3):
        workshop.washing_machine()
    with room.wall("south", -1.2):
        stores = clutter.row_of(clutter.tin, clutter.carton)
        storage.shelves("Shelves", [stores] * 4, WOOD, 1.8)
    with room.wall("west", 3.5, 0.35):
        storage.trunk("Trunk", GREEN)
    with put(-1.2, 3.9, "east"):
        tables.table("Table", 1.6, 0.9, wood="a8825a")
        with put(-0.65, -0.25, z=0.8):
            ornaments.candlestick()
        ornaments.ceiling_lamp(shade=IRON)
    with put(-2.1, 3.9, "east"):
        seats.chair("Chair", PURPLE, DARK, at_table=True)
    with put(1.1, 7.85):
        storage.crate(0.95)
        with put(0, 0, 20, 0.95):
            storage.crate(0.6)
    with put(1.15, 6.85, 8):
        storage.crate(0.75, "Crate")
    with put(1.15, 5.9):
        storage.barrel("Barrel")
    with put(0.3, 0.5):
        storage.sack()
    solid_block(about(0.4, -1.2), about(0.4, 6.0), (0, room.height), "wall", 0.02, 1.5)
    with room.wall("south", 2.4, z=2.0):
        ornaments.lantern()
    with room.wall("east", 2.0):
        ornaments.switch()
    stand("Hideout", 0.1, 7.0)
    with room.wall("west", 4.3, z=2.6):
        hangings.pipe(7.6, "5f9a8a")
    with room.wall("west", 3.6, z=1.7):
        hangings.notice_board()
    with room.wall("west", 2.2, z=1.9):
        ornaments.lantern()
    with room.wall("south", -3.3, z=1.6):
        storage.wall_shelf(None, stores, 1.3)
    with room.wall("south", 1.0, z=1.7):
        hangings.herbs()
    with room.wall("north", 0.1, z=2.0):
        ornaments.painting((pictures.portrait, "4a5a48", "302838", "e8e0d8", False), 0.6, 0.8, DARK)
    for side, along in (("north", -5.8), ("south", 3.3), ("west", 0.2)):
        with room.wall(side, along, z=3.05):
            hangings.cobweb()
    with put(-3.4, 5.4):
        ornaments.round_rug(1.45, 1.45, "4a3468", "2f5a4c", "a8e060", "b8a8c8")
    spots((0.3, 2.6, "west"), (-3.6, 2.6, "east"), (-2.2, 6.7, "west"))
