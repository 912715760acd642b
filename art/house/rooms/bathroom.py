from furniture import clutter, hangings, ornaments, storage, upstairs
from furniture.palette import BLUE, PINK, TEAL, WHITE, YELLOW
from house import patterns, pictures
from house.model import put
from house.walls import Decor, enclose, spots


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("8fd4dc", "dots", WHITE, "5fb0d0"),
                        patterns.tiles("f8f4ec", "f0b0bc", "d0c0c0"),
                        patterns.tiles("4fa0c8", "62b4d4", "e8f4f8"), floor_tile=1.6, trim=WHITE, casing=WHITE,
                        curtains=YELLOW))
    with put(-9.05, 11.6):
        upstairs.bathtub()
    with put(-7.0, 11.0):
        ornaments.round_rug(1.15, 1.3, "5fb0d0", "f09ab0", WHITE, WHITE)
        ornaments.ceiling_lamp(colour="fff4e8")
    with room.wall("north", -6.6):
        upstairs.washstand(TEAL)
    for x in (-7.5, -5.7):
        with room.wall("north", x, z=2.05):
            ornaments.sconce()
    toiletries = clutter.row_of(clutter.bottle, clutter.jar, paints=(PINK, TEAL, YELLOW, "b070d8"))
    with room.wall("north", -8.7, z=1.35):
        storage.wall_shelf("TubShelf", toiletries, 1.3, WHITE)
    with room.wall("north", -4.5):
        upstairs.toilet()
        with put(0, 0, z=2.0):
            ornaments.painting((pictures.seascape,), 0.75, 0.55, WHITE)
    with room.wall("south", -8.9):
        storage.shelves("Shelves", [clutter.towels, clutter.towels, toiletries, clutter.towels], WHITE)
    with room.wall("south", -7.3):
        storage.cupboard("Cupboard", PINK, 1.1, top=WHITE)
        with put(0.35, 0.25, z=1.25):
            ornaments.plant(0.55, BLUE)
    with room.wall("east", 11.4, z=1.7):
        upstairs.towel_rail(PINK, YELLOW)
    with room.wall("east", 10.45):
        ornaments.switch()
    with put(-9.4, 9.7):
        ornaments.plant(1.3, WHITE)
    with room.wall("west", 9.3, z=2.1):
        hangings.lifebuoy()
    with room.wall("south", -4.3, z=2.0):
        ornaments.wall_clock(PINK)
    spots((-6.5, 10.8), (-5.0, 11.0, "west"))
