"""The teaser's backdrop. It is no part of the house: Mordra stands on its origin, and is seen from the south."""

import random

from furniture import clutter, hangings, ornaments, storage, tables, upstairs
from furniture.palette import CREAM, DARK, GREEN, RED
from house import patterns, pictures
from house.assemble import light_and_write
from house.model import lamp, model, put
from house.plan import Area
from house.shapes import ball, block
from house.walls import Decor, enclose

ROOM = Area("Classroom", -3.9, 3.9, -4.6, 2.6)


def _furnish():
    enclose(ROOM, Decor(patterns.wallpaper("f4dc9a", "stripes", "e0b060"), patterns.boards("b87440"),
                        patterns.panelling("5fa89a"), trim=DARK))
    ornaments.round_rug(1.5, 1.25, "3f8fa8", "d6423a")
    with ROOM.wall("north", 0):
        with put(0, 0, z=1.85):
            ornaments.painting((pictures.blackboard,), 2.9, 1.4, DARK)
        block((-1.45, 1.45), (0, 0.12), (1.06, 1.1), DARK)
        for x, paint in ((-1.1, CREAM), (-0.95, "ffb0a8"), (0.9, "a8d8ff")):
            block((x, x + 0.1), (0.05, 0.08), (1.1, 1.13), paint)
        with put(0, 0.1, z=2.95):
            hangings.bunting(7.2)
    with ROOM.wall("north", -2.4):
        storage.shelves("Shelves", [clutter.books, clutter.toy_blocks, clutter.books, clutter.books], DARK, 1.3)
    with ROOM.wall("north", 2.15, z=2.15):
        ornaments.wall_clock()
    with ROOM.wall("north", 3.05, z=1.85):
        ornaments.painting((pictures.apple,), 0.6, 0.7)
    with put(2.2, 1.55):
        tables.desk("Desk")
        with put(-0.15, -0.1, z=0.8):
            clutter.papers(8)
        with put(0.3, 0, z=0.8):
            clutter.pencil_pot()
        with put(0.75, 0.1, z=0.8):
            ornaments.table_lamp(GREEN)
        ball((-0.65, -0.2, 0.87), 0.075, RED, sides=10)
    with put(-1.5, 1.95):
        upstairs.globe()
    with put(-3.35, 1.6):
        ornaments.plant()
    with ROOM.wall("west", 0.9, z=1.9):
        ornaments.painting((pictures.world_map,), 1.4, 0.9, CREAM)
    with ROOM.wall("east", 0.9, z=1.9):
        hangings.notice_board()
    for x in (-2.5, 2.5):
        with put(x, -0.3):
            upstairs.school_desk("SchoolDesk" if x < 0 else "SchoolDesk2")
    with put(0, -1.2):
        ornaments.ceiling_lamp(shade=GREEN)
    for x in (-1.8, 1.8):
        lamp((x, 0.4, 2.3), 0.5, "fff3e4", 0.45)


def build():
    random.seed(ROOM.name)
    with model(ROOM.name) as result:
        _furnish()
    light_and_write(result, ROOM, "classroom", "sets")
