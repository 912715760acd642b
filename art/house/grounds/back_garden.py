"""The corner with the shed and the grave."""

from furniture import garden, storage, workshop
from furniture.palette import ORANGE
from house.grounds import land
from house.model import put, stand
from house.plan import ROOMS
from house.shapes import ball, cylinder
from house.walls import spots


def furnish(area):
    shed = ROOMS["Shed"]
    land.ground(area, [(-13.6, -12.2, 16, 17.4), (-13.6, -6, 17.4, 18.8), (-12.9, -11.5, 18.8, 22)], [shed.rectangle])
    land.fence(area)
    land.hut("Shed", "c85a48", "5f7f6a")
    with put(-16.2, 19.2, "east"):
        garden.grave()
    with put(-17.1, 20.9):
        garden.bare_tree()
    with shed.outer_wall("south", -14.6):
        workshop.log_pile()
    with put(-9.7, 22.6):
        storage.crate(0.8, "Crate")
    with put(-7.6, 27.4):
        garden.tree(1.15)
    with put(-8.2, 20.4):
        garden.bush(0.8, "b070d8")
    with put(-10.8, 19.4):
        garden.lamp_post()
    for x, y, size in ((-14.6, 20.3, 0.26), (-14.2, 20.7, 0.18)):
        ball((x, y, size * 0.7), (size, size, size * 0.75), ORANGE)
        cylinder((x, y, size * 1.4), 0.025, 0.08, "4f7a3a", 5)
    stand("PlayerStart", -7.5, 24, "south")
    land.item_spots((-14.8, 17.2), (-9.5, 21.3), (-8.9, 27.8), (-17.0, 24.5), (-7.0, 22.0))
    spots((-9.5, 18.1), (-12.2, 19.8, "north"))
