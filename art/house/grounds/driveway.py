from furniture import garden, storage, workshop
from furniture.palette import PINK, STEEL, TEAL, WHITE, YELLOW
from house import patterns
from house.grounds import land
from house.model import put, stand
from house.shapes import level, solid
from house.walls import spots

DRIVE = (13, 17.6, -9, 5.5)
# A way through the fence beside the drive, from the pavement. The drive itself stays fenced: a car that runs down it
# hits the fence.
WICKET = (12.8, 14.2)


def furnish(area):
    land.ground(area, [(10, 13, -2.8, -1.4), (10, 12.6, 10.6, 16)], [DRIVE])
    level([DRIVE], 0, patterns.texture("gravel", patterns.speckled("c8b8a4", "8f8478", 260)), 1.6)
    solid(DRIVE[:2], DRIVE[2:], (-1.2, 0))
    land.fence(area, [WICKET])
    with put(15.4, 0.5, "south"):
        garden.car()
    with put(12.4, -4.2):
        garden.lamp_post()
    with put(13.6, 4.6):
        workshop.bucket(STEEL)
    for name, y in (("Dustbin", 6.2), ("Dustbin2", 7.0)):
        with put(10.7, y):
            garden.dustbin(name)
    with put(18.2, 6.6, 10):
        storage.crate(0.8, "Crate")
    with put(15.8, 11.5, "east"):
        garden.washing_line(5, (PINK, WHITE, TEAL, YELLOW))
    with put(17.6, 15.2):
        garden.tree(1.05)
    with put(15.2, 7.0):
        garden.hedge(3.2)
    for x, y, petals in ((11.4, -7.8, YELLOW), (10.95, 4.2, "f0607a"), (18.0, 9.5, WHITE)):
        with put(x, y):
            garden.bush(0.7, petals)
    stand("PlayerStart", 15.3, -7.5, "north")
    land.item_spots((11.8, -5.8), (18.2, -3), (15.4, 4.4), (11.7, 8.2), (17.3, 12.8), (14.0, 14.5))
    spots((13.6, 9.2), (15.3, -5, "north"), (13.4, 13, "west"))
