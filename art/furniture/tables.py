"""Tables. `name`Top is the middle of the top, and `name`Top2... are further clear places on it."""

from furniture.palette import CREAM, DARK, WOOD
from furniture.seats import leg
from furniture.storage import drawer
from house.model import anchors, stand
from house.shapes import about, block, disc, lathe, solid, solid_post
from kit.placement import at


def round_table(name, radius, height, wood=WOOD, doily=CREAM, reach=None):
    with at(scale=(radius / 0.48, radius / 0.48, (height - 0.05) / 0.44)):
        lathe((0, 0, 0), [(0.25, 0), (0.2, 0.05), (0.06, 0.1), (0.09, 0.22), (0.045, 0.34), (0.12, 0.44)], DARK)
    lathe((0, 0, height - 0.06), [(radius - 0.04, 0), (radius, 0.015), (radius, 0.045), (radius - 0.02, 0.058)], wood,
          20, 1)
    disc((0, 0, height), radius - 0.02, wood, 20)
    if doily:
        disc((0, 0, height + 0.004), radius * 0.66, doily, 32, 0.08)
    solid_post(radius, height)
    anchors(f"{name}Top", [(0, 0, height), (0, radius * 0.6, height)])
    stand(f"{name}Stand", 0, reach or radius + 0.5)


def table(name, length, depth, height=0.8, wood=WOOD, cloth=None, tile=0.5):
    for x in about(length - 0.2):
        for y in about(depth - 0.2):
            leg(x, y, height - 0.1, wood, 0.055)
    block(about(length - 0.14), about(depth - 0.14), (height - 0.15, height - 0.05), wood, 0)
    if cloth:
        block(about(length), about(depth), (height - 0.17, height), cloth, 0.03, tile)
    else:
        block(about(length), about(depth), (height - 0.06, height), wood, 0.025)
    solid(about(length), about(depth), (0, height))
    anchors(f"{name}Top", [(0, depth * 0.2, height), (-length * 0.33, 0, height), (length * 0.33, 0, height)])
    stand(f"{name}Stand", 0, depth / 2 + 0.5)


def desk(name, wood=DARK, inlay="3f7a5a"):
    """Whoever sits at it is on its +Y side, with the drawers. The top is 0.8 high."""
    block(about(2.0), about(0.9), (0.73, 0.8), wood, 0.025)
    block(about(1.0), about(0.6), (0.79, 0.803), inlay, 0)
    block(about(1.86), (-0.42, -0.38), (0.1, 0.73), wood, 0)
    for x in (-0.6, 0, 0.6):
        block(about(0.48, x), (-0.44, -0.41), (0.2, 0.64), WOOD)
    solid(about(2.0), about(0.9), (0.73, 0.8))
    solid(about(1.9), (-0.42, -0.36), (0, 0.73))
    solid(about(0.8), about(0.8), (0, 0.73))
    for x, drawer_name in ((-0.68, f"{name}Drawer"), (0.68, f"{name}Drawer2")):
        with at((x, -0.4, 0)):
            block(about(0.54), (0, 0.8), (0, 0.48), wood)
            block(about(0.42), (0.8, 0.82), (0.08, 0.42), WOOD)
            solid(about(0.54), (0, 0.8), (0, 0.48))
            drawer(drawer_name, 0.54, 0.8, (0.48, 0.73), wood, WOOD, stands=False)
    anchors(f"{name}Top", [(0, 0.1, 0.803), (0.45, -0.2, 0.803), (-0.45, -0.2, 0.803)])
    stand(f"{name}Stand", 0, -0.95, "north")
