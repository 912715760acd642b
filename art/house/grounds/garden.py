"""The kitchen garden, west of the house."""

from furniture import garden, seats, storage, workshop
from furniture.palette import GREEN, ORANGE, WHITE
from house.grounds import land
from house.model import put
from house.walls import spots


def furnish(area):
    land.ground(area, [(-13.6, -12.2, 0, 16)])
    land.fence(area)
    with put(-16.2, 8.5, "east"):
        garden.chilli_bed()
    with put(-16.4, 10.9):
        workshop.bucket(GREEN)
    with put(-15.6, 3.2):
        garden.bird_bath()
    with put(-16.9, 13.3, "east"):
        seats.bench("Bench", 1.8, WHITE, GREEN)
    with put(-16.6, 15.6):
        garden.tree(1.0, fruit=ORANGE)
    with put(-10.7, 12, "east"):
        garden.flower_bed(4.4)
    with put(-17.4, 3.2, "east"):
        garden.flower_bed(4.4)
    with put(-10.7, 7.4):
        storage.barrel("WaterButt")
    with put(-14.1, 5.6):
        garden.lamp_post()
    land.item_spots((-15.0, 1.2), (-11.3, 8.6), (-16.6, 5.9), (-15.2, 11.8), (-11.4, 15.2))
    spots((-12.9, 8), (-14.6, 13.3, "east"))
