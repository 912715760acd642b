from furniture import ornaments, parlour, seats, storage
from furniture.palette import DARK, GOLD, RED, WHITE
from house import patterns, pictures
from house.model import put, stand
from house.walls import Decor, enclose, spots


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("6a78c0", "damask", "d8d8f8", GOLD),
                        patterns.bricks("d8a060", "8a5a30", 2, 8, 0.003),
                        patterns.panelling(WHITE), floor_tile=1.3, curtains="b8323f", trim=DARK))
    with put(1.0, 13.2):
        ornaments.round_rug(1.55, 1.55, "8a3a6a", "384a88")
        ornaments.ceiling_lamp()
    with put(-1.9, 13.0, "south"):
        parlour.piano()
        with put(0.55, -0.12, z=0.99):
            ornaments.candlestick()
    with put(-1.9, 12.25):
        seats.stool("PianoStool", RED, 0.8)
    with room.wall("east", 13.6):
        storage.cupboard("Cupboard", DARK, 1.0, 0.9, front="b4733f")
        with put(-0.22, 0.3, z=0.9):
            parlour.gramophone()
    with room.wall("east", 14.7):
        ornaments.portrait("Portrait", (pictures.portrait, "7a4f94", "2f6670", "e8e0d8"), 0.7, 0.9)
    with room.wall("south", 2.2, 0.4):
        seats.chair("Chair", RED, DARK)
    with room.wall("south", 2.2, z=2.0):
        ornaments.painting((pictures.landscape,), 1.0, 0.7)
    with room.wall("south", -2.9):
        parlour.cello()
    with room.wall("south", -0.7):
        ornaments.switch()
    with room.wall("south", -1.7):
        ornaments.mirror("Mirror", 0.8, 1.2, 1.8, 0.7)
    with room.wall("west", 13.2, z=2.1):
        ornaments.painting((pictures.seascape,), 1.3, 0.85)
    for y in (11.9, 14.5):
        with room.wall("west", y, z=2.1):
            ornaments.sconce()
    stand("DanceFloor", 1.0, 13.2)
    spots((0.4, 12.6), (1.8, 13.9, "south"), (0.0, 13.6, "east"))
