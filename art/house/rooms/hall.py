from furniture import ornaments, parlour, seats, storage, tables
from furniture.palette import BLUE, CREAM, DARK, PURPLE, RED, TEAL, WOOD
from house import openings, patterns, pictures, stairs
from house.model import lamp, put, stand
from house.plan import BASEMENT_DOOR, HALF_WALL, STAIRWELL, STOREY
from house.shapes import about, block, polygon, solid, upright, without
from house.walls import DADO, Decor, enclose, moulding, spots
from kit.placement import at


def _staircase(room):
    stairs.flight(runner="b8323f")
    stairs.open_side()
    x = stairs.WEST - 0.01
    polygon(stairs.spandrel(x), "wall", 0.9)
    dado_start = stairs.FOOT + DADO * stairs.GOING / stairs.RISE
    polygon([(x - 0.012, y, z) for y, z in ((stairs.HEAD, 0), (stairs.FOOT, 0), (dado_start, DADO),
                                            (stairs.HEAD, DADO))], "dado", DADO)
    block((x - 0.05, x), (dado_start, stairs.HEAD), about(0.07, DADO), WOOD)
    block((x - 0.045, x), (stairs.FOOT, stairs.HEAD), (0, 0.17), WOOD)
    with at((x, stairs.FOOT, 0), rx=32):
        block((-0.05, 0.03), (0.1, 6.55), (-0.14, 0.08), WOOD)
    # The lining of the well, between this ceiling and the landing's floor.
    for xs, ys in (((x - 0.03, x + 0.02), (stairs.FOOT, stairs.HEAD)),
                   ((stairs.EAST - 0.02, stairs.EAST + 0.03), (stairs.FOOT, stairs.HEAD)),
                   ((x, stairs.EAST), (stairs.FOOT - 0.03, stairs.FOOT + 0.02))):
        block(xs, ys, (room.height - 0.03, STOREY - 0.005), CREAM, 0)
    lamp((2.4, 6.2, 4.6), 0.9, "ffe8c8", 0.3)

    with put(2.5, stairs.HEAD + 2 * HALF_WALL):
        hole = [(*about(BASEMENT_DOOR.width), -1, BASEMENT_DOOR.head)]
        face = without((-0.88, 0.85, 0, room.height), hole)
        upright(face, 0, "wall", 0.9)
        for x0, x1, z0, z1 in face:
            solid((x0, x1), (-2 * HALF_WALL, 0), (z0, z1))
        moulding(1.76, [], (room.height - 0.15, room.height + 0.04), 0.11, CREAM, 0.06)
        block((-0.92, -0.79), (-0.33, 0.03), (0, room.height), CREAM)
        openings.casing(BASEMENT_DOOR, CREAM)
        openings.close_to_light(BASEMENT_DOOR)
        with at((0, -2 * HALF_WALL, 0), rz=180):
            openings.door(BASEMENT_DOOR)
        stand("BasementDoorOutside", 0, 0.9)


def furnish(room):
    enclose(room, Decor(patterns.wallpaper("e8b04c", "damask", "fbe8b8", "c4473f"),
                        patterns.tiles("f3e4c4", "b8624a", "8a6a50"),
                        patterns.panelling(CREAM), floor_tile=2.4), [STAIRWELL], [STAIRWELL])
    _staircase(room)
    with put(-0.4, 3.4):
        ornaments.carpet(2.2, 3.6, "2f6670", "a8323a")
    with put(-1.1, 4.0):
        ornaments.chandelier()
    with put(-0.6, 7.1, "south"):
        ornaments.round_rug(1.3, 1.3, "c4473f", "2f6670")
        tables.round_table("Table", 0.6, 0.8)
        with put(0.2, -0.38, z=0.8):
            ornaments.vase(BLUE, ornaments.POSY)
    with put(-0.6, 8.4):
        ornaments.ceiling_lamp(power=0.8)

    with room.wall("west", 4.1, 0.62):
        seats.sofa("Sofa", 2, "b8404a")
    with room.wall("west", 4.1, z=2.05):
        ornaments.painting((pictures.seascape,), 1.2, 0.8)
    with room.wall("west", 6.2):
        storage.cupboard("Cupboard", TEAL, top=WOOD)
        with put(0.4, 0.25, z=1.25):
            ornaments.table_lamp(CREAM)
        with put(-0.1, 0, z=2.15):
            ornaments.painting((pictures.cat,), 0.5, 0.62)
    with room.wall("west", 7.75):
        parlour.grandfather_clock()
    with room.wall("north", -1.45):
        parlour.gong()
    with room.wall("north", -1.45, z=2.25):
        ornaments.sconce()
    with put(stairs.WEST - 0.05, 5.3, "west"):
        storage.cupboard("Cupboard2", WOOD, 1.1, 1.15, 0.45)
    with put(stairs.WEST - 0.02, 7.5, "west"):
        ornaments.mirror("Mirror", 0.6, 0.9, 1.75)
    with room.wall("south", -2.3, 0.05):
        storage.side_table("Console", DARK, 1.1, 0.8, 0.4)
        with put(-0.38, 0.2, z=0.8):
            ornaments.plant(0.45)
    with put(-1.25, 0.55):
        parlour.coat_rack()
    with put(1.25, 0.42):
        parlour.umbrella_stand()
    with room.wall("west", 3.0):
        ornaments.switch()
    for y, z, subject in ((4.0, 2.2, (pictures.portrait, "5c8a62", PURPLE, "8a8090", False)),
                          (5.2, 2.6, (pictures.apple, RED))):
        with room.wall("east", y, z=z):
            ornaments.painting(subject, 0.5, 0.62)
    with put(1.5, 10.0):
        ornaments.plant(1.15, BLUE)
    spots((-0.4, 5.0, "south"), (0.3, 2.6, "south"), (-1.7, 8.8, "east"), (0.4, 8.9, "south"))
