from furniture import clutter, hangings, kitchen, ornaments, seats, storage, tables
from furniture.kitchen import DEPTH, WORKTOP
from furniture.palette import PINE, RED, WHITE, WOOD
from house import patterns
from house.model import put
from house.shapes import solid_block, upright
from house.walls import Decor, enclose, spots

UNITS = "6fb8a0"


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("f5d470", "flowers", WHITE, "e8704c"),
                        patterns.tiles("f6eedc", "5fa0b8", "c8c0b0"),
                        patterns.tiles("f4f8f4", "d8eee8", "a8c0c0"), floor_tile=2.0, beams=2))
    with room.wall("south", 6.75):
        storage.cupboard("Counter", UNITS, 1.1, WORKTOP, DEPTH - 0.05, WOOD)
        with put(0, 0, z=1.5):
            storage.wall_shelf("StoveShelf", clutter.row_of(clutter.jar), 1.0)
        with put(0, 0, z=2.4):
            kitchen.pan_rail()
    with room.wall("south", 7.95):
        kitchen.stove()
        upright([(-0.62, 1.9, WORKTOP, 2.05)], 0.014, "dado", 0.95)
    solid_block((8.53, 9.85), (6.65, 7.28), (0, WORKTOP - 0.06), UNITS)
    solid_block((8.53, 9.85), (6.65, 7.32), (WORKTOP - 0.06, WORKTOP), WOOD, 0.025)
    with put(9.1, 6.9, z=WORKTOP):
        clutter.row_of(clutter.jar, clutter.bottle, clutter.carton)(-0.4, 0.65)
    with room.wall("south", 9.25, z=1.7):
        kitchen.wall_cabinet(UNITS)
    with room.wall("east", 7.84):
        storage.chest("Worktop", UNITS, 0.94, WORKTOP, DEPTH - 0.05, WOOD)
    with room.wall("east", 9.0):
        kitchen.sink(UNITS)
    with room.wall("east", 10.15):
        storage.chest("DrainingBoard", UNITS, 0.9, WORKTOP, DEPTH - 0.05, WOOD)
        with put(0.25, 0.2, z=WORKTOP):
            ornaments.plant(0.45)
    with room.wall("north", 7.4):
        kitchen.fridge()
    with room.wall("north", 8.9, z=2.45):
        ornaments.wall_clock()
    with room.wall("north", 4.5, z=1.9):
        ornaments.wall_plate(0.2, RED)
    with room.wall("west", 7.95):
        storage.shelves("Shelves", [clutter.row_of(clutter.tin, clutter.carton), clutter.row_of(clutter.jar),
                                    clutter.plates,
                                    clutter.row_of(clutter.bottle, clutter.jar), clutter.plates], PINE, 1.2)
    with room.wall("west", 10.68):
        ornaments.switch()
    with put(6.7, 9.9, "south"):
        tables.table("Table", 1.5, 1.0, wood=PINE, cloth=patterns.texture("check",
                                                                          patterns.tiles(WHITE, "e0605a", "f0a8a0")))
        with put(0.52, -0.3, z=0.8):
            clutter.fruit_bowl()
        ornaments.ceiling_lamp(shade=RED)
    with put(6.7, 10.85, "south"):
        seats.chair("Chair", RED, PINE, at_table=True)
    with room.wall("north", 8.9, z=1.55):
        hangings.notice_board()
    with room.wall("east", 7.75, z=2.2):
        hangings.herbs(3)
    with room.wall("east", 10.4, z=1.75):
        storage.wall_shelf(None, clutter.row_of(clutter.jar), 0.8)
    spots((5.3, 9.3, "east"), (8.3, 10.6, "west"), (5.6, 8.2, "north"))
