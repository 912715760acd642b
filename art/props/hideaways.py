"""Where she puts things away, and what falls on her."""

from items.forms import CREAM, DARK_WOOD, GOLD, IRON, PALE_WOOD, RED, TEAL, WOOD, around, bead, block, both_sides, puck, turned, wire
from items.model import model, moving_part
from kit.placement import at
from kit.shapes import box


@model(None)
def side_table():
    """A little cabinet on legs, whose floor is at the height of her tables."""
    for _ in both_sides():
        for y in (-0.19, 0.19):
            with at((0.27, y, 0)):
                turned([(0.018, 0), (0.032, 0.12), (0.02, 0.2), (0.04, 0.6), (0.03, 0.75)], DARK_WOOD, 8, 2)
        box((0.29, 0, 1.02), (0.03, 0.42, 0.44), TEAL, 0.008)
    box((0, 0, 0.77), (0.7, 0.52, 0.06), WOOD, 0.02)
    box((0, 0, 1.26), (0.68, 0.5, 0.05), WOOD, 0.02)
    box((0, -0.2, 1.02), (0.58, 0.02, 0.44), RED, 0)
    with moving_part("Door", (0.3, 0.22, 1.02)):
        box((0, 0.225, 1.02), (0.6, 0.025, 0.42), TEAL, 0.008)
        box((0, 0.24, 1.02), (0.4, 0.012, 0.26), CREAM, 0.005)
        bead((-0.25, 0.26, 1.02), 0.025, GOLD)


@model(None)
def chest():
    """Its two lids part in the middle."""
    box((0, 0, 0.02), (0.7, 0.5, 0.04), DARK_WOOD, 0.008)
    for z in (0.07, 0.17, 0.27):
        for side in (1, -1):
            box((0, side * 0.24, z), (0.7, 0.025, 0.095), PALE_WOOD, 0.01)
            box((side * 0.34, 0, z), (0.025, 0.48, 0.095), PALE_WOOD, 0.01)
    for _ in both_sides():
        for y in (-0.24, 0.24):
            box((0.335, y, 0.16), (0.06, 0.06, 0.32), IRON, 0.01)
    for name, side in (("LeftLid", 1), ("RightLid", -1)):
        with moving_part(name, (side * 0.35, 0, 0.335)):
            box((side * 0.178, 0, 0.335), (0.35, 0.52, 0.03), WOOD, 0.01)
            block((side * 0.04, 0.2, 0.355), (0.07, 0.1, 0.02), GOLD)


@model(None, shiny=True, grounded=False)
def chandelier_crown():
    """The hall's chandelier, bent to fit a head at its origin."""
    turned([(0.17, -0.04), (0.18, 0.02), (0.11, 0.12), (0.04, 0.22), (0.08, 0.34), (0.02, 0.46)], GOLD, 10, 2)
    wire([(0, 0, 0.44), (0.03, 0, 0.58), (0.14, 0, 0.62)], 0.014, GOLD)
    for index in around(6):
        with at(rx=(-14, 6, -24, 0, -8, 10)[index]):
            wire([(0, 0.12, 0.08), (0, 0.28, 0.02), (0, 0.44, 0.06), (0, 0.5, 0.18)], 0.017, GOLD)
            puck((0, 0.5, 0.17), 0.07, 0.03, GOLD, 8)
            puck((0, 0.5, 0.2), 0.02, 0.15, CREAM, 6)
            bead((0, 0.5, 0.39), (0.02, 0.02, 0.042), "glow_ffd21f")
            bead((0, 0.38, -0.05), (0.03, 0.03, 0.06), "cfeeff")
