"""The outside of the house."""

from furniture import hangings
from furniture.ornaments import round_picture
from furniture.palette import CLAY, CREAM
from house import patterns, pictures
from house.grounds.land import gabled_roof
from house.model import put
from house.plan import HOUSE
from house.shapes import about, block, cylinder, solid_block
from house.walls import clad
from kit.placement import at


def furnish(area):
    with at((0, 0, -area.floor)):
        siding = patterns.texture("siding", patterns.bricks("c8a4d8", "9a78b0", 1, 8, 0.005))
        roof = patterns.texture("roof", patterns.scales("4f7f9a"))
        brick = patterns.texture("brick", patterns.bricks("c4644a"))
        clad(HOUSE, siding, 2.4, CREAM, "3f8a80")
        with put(*HOUSE.centre, "west", HOUSE.height):
            gabled_roof(20.3, 16.3, 4.6, roof, siding, 2.8, 0.7)
        with put(0, 3.8, z=HOUSE.height):
            gabled_roof(8.2, 7.4, 3.6, roof, siding, 2.8, 0.6)
        with put(0, -0.3, "south", HOUSE.height + 1.4):
            with at(rx=-90):
                cylinder((0, 0, 0), 0.8, 0.08, CREAM, 16)
            round_picture((0, 0.09, 0), 0.66, (pictures.pane,))
        for side, along in (("north", -3.2), ("north", 6.7), ("west", 9.3), ("east", 3.9), ("south", -4.4),
                            ("south", 4.4)):
            with HOUSE.outer_wall(side, along):
                hangings.ivy(1.1, 3.1)
        with HOUSE.outer_wall("north", 4.5, z=1.7):
            hangings.lifebuoy()
        with HOUSE.outer_wall("west", 5):
            solid_block(about(1.9), (0, 0.6), (0, 3.6), brick, 0.03, 1.3)
            block(about(1.2), (-0.4, 0.8), (3.6, 11.6), brick, 0.03, 1.3)
            block(about(1.45), (-0.52, 0.92), (11.6, 11.85), CREAM, 0.04)
            for x in (-0.3, 0.3):
                cylinder((x, 0.2, 11.85), 0.18, 0.6, CLAY, 8)
