"""Doors and windows. Each side is built from the face of its wall, looking away from it."""

import numpy as np

from furniture import ornaments
from furniture.palette import CREAM, DARK, GOLD, WOOD
from house import pictures
from house.model import anchor, current_model, node, stand, to_world
from house.plan import HALF_WALL, OUTDOORS
from house.shapes import about, ball, block, box, solid_wedge, surface, tube, upright
from kit import geometry
from kit.colours import mix
from kit.placement import at

DOOR_PAINTS = {"FrontDoor": "b8323f", "BackDoor": "3f8fa8", "GardenDoor": "4f9a6a", "ShedDoor": "4f8a7a",
               "SaunaDoor": "c8803c", "BasementDoor": "6a5a7a"}
RAMP = 1.0  # How far the steps of an entry window reach, in metres.


def casing(opening, paint):
    half, depth = opening.width / 2, (-HALF_WALL - 0.012, 0.065)
    for side in (-1, 1):
        block((side * (half - 0.02), side * (half + 0.12)), depth, (opening.sill, opening.head), paint)
    block(about(opening.width + 0.32), (depth[0], 0.085), (opening.head - 0.02, opening.head + 0.15), paint, 0.025)
    if opening.sill:
        block(about(opening.width + 0.34), (depth[0], 0.12), (opening.sill - 0.08, opening.sill + 0.012), paint, 0.025)


def _leaf(width, height, paint):
    block((0, width), about(0.07), (0.015, height), paint)
    for x in (width * 0.29, width * 0.71):
        for z in ((0.22, 0.92), (1.2, height - 0.2)):
            block(about(width * 0.31, x), about(0.076), z, mix(paint, "301810", 0.3), 0)
            block(about(width * 0.31 - 0.06, x), about(0.105), (z[0] + 0.03, z[1] - 0.03), mix(paint, "ffe8c0", 0.13),
                  0.02)
    box((width - 0.11, 0, 1.06), (0.08, 0.085, 0.2), GOLD, 0)
    for side in (-1, 1):
        ball((width - 0.11, side * 0.075, 1.08), (0.045, 0.035, 0.045), GOLD, sides=8)


def _holder_anchors(opening, reach):
    stand(f"{opening.name}Inside", 0, reach, "north")
    stand(f"{opening.name}Outside", 0, -reach, "north")


def door(opening):
    """It faces into its own room, from the middle of the wall."""
    half = opening.width / 2 - 0.02
    with at((0, -HALF_WALL, 0)):
        with node(opening.name, "outer door" if opening.to == OUTDOORS else "door"), at((-half, 0, 0)):
            with node(f"{opening.name}Leaf", "part", roams=True, moves=1, collider="box"):
                _leaf(2 * half, opening.head - 0.02, DOOR_PAINTS.get(opening.name, "b9763f"))
        anchor(f"{opening.name}Lock", (half - 0.14, -0.13, 1.25), "south", "part")
        if opening.name != "BasementDoor":
            _holder_anchors(opening, 1.05)


def _casement(opening, side):
    width, z = opening.width / 2 - 0.025, (opening.sill + 0.02, opening.head - 0.025)
    for x in (0.03, width - 0.03):
        block(about(0.06, -side * x), about(0.05), z, CREAM, 0)
    for height in np.linspace(z[0] + 0.03, z[1] - 0.03, 4):
        block((0, -side * width), about(0.044), about(0.055, height), CREAM, 0)
    block((-side * 0.03, -side * (width - 0.03)), about(0.01), z, "glass_bfe4f8", 0)
    ball((-side * (width - 0.03), 0, 1.4), (0.022, 0.055, 0.04), GOLD, sides=6)
    if side > 0:
        # The right one laps over the meeting line outside, so that the two close without a slit between them.
        block((-side * (width - 0.02), -side * (width + 0.035)), (-0.04, -0.02), z, CREAM, 0)


def _entry(opening):
    with at((0, -HALF_WALL, 0)):
        with node(opening.name, "entry window"):
            for side, name in ((-1, "Left"), (1, "Right")):
                with at((side * (opening.width / 2 - 0.02), 0, 0)):
                    with node(opening.name + name, "part", roams=True, moves=1, collider="box"):
                        _casement(opening, side)
        reach, top = HALF_WALL + RAMP, opening.sill + 0.01
        with node(f"{opening.name}Ramp", "part", moves=1):
            solid_wedge(about(opening.width), [(-reach, 0), (reach, 0), (HALF_WALL, top), (-HALF_WALL, top)])
        anchor(f"{opening.name}Lock", (0, -0.26, 1.5), "south", "part")
        _holder_anchors(opening, reach + 0.5)


def _steps(opening, paint):
    for reach, height in ((0.85, 0.18), (0.48, 0.37)):
        block(about(opening.width + reach * 0.1), (0, reach), (0, height), paint, 0.03)


def _curtains(opening, paint):
    edge, top = opening.width / 2 + 0.42, opening.head + 0.24
    tube([(-edge - 0.06, 0.17, top), (edge + 0.06, 0.17, top)], 0.02, GOLD)
    folds = geometry.spline([(opening.sill - 0.3, 0.3), (opening.sill + 0.2, 0.17), (1.9, 0.42), (top, 0.56)], 2)
    for side in (-1, 1):
        ball((side * (edge + 0.08), 0.17, top), 0.045, GOLD, sides=6)
        rows = [[(side * (edge - width * t), 0.18 + 0.045 * np.cos(t * 8 * np.pi), z) for t in np.linspace(0, 1, 17)]
                + [(side * (edge - width), 0.09, z), (side * edge, 0.09, z)] for z, width in folds]
        surface(*geometry.loft(rows), paint)
        ball((side * (edge - 0.085), 0.17, opening.sill + 0.2), (0.115, 0.09, 0.03), GOLD, sides=8)


def close_to_light(opening):
    current_model().doorways.append(to_world([(x * (opening.width / 2 + 0.1), -HALF_WALL, z) for x, z in
                                              ((1, -0.1), (-1, -0.1), (-1, opening.head + 0.1),
                                               (1, opening.head + 0.1))]))


def inner_side(opening, room, decor):
    casing(opening, decor.casing)
    if opening.kind == "door":
        close_to_light(opening)
        if opening.room == room.name:
            door(opening)
        return

    middle, height = (opening.sill + opening.head) / 2, opening.head - opening.sill
    centre, ahead = to_world([(0, 0.1, middle), (0, 1.1, middle)])
    current_model().windows.append((centre, ahead - centre, opening.width * height))
    if opening.kind == "entry":
        _entry(opening)
        _steps(opening, WOOD)
    else:
        box((0, -0.11, middle), (0.05, 0.05, height), decor.casing, 0)
        box((0, -0.11, opening.sill + height * 0.65), (opening.width, 0.04, 0.05), decor.casing, 0)
        anchor(opening.name, (0, 0, middle))
    if decor.curtains:
        _curtains(opening, decor.curtains)


def outer_side(opening, trim, shutters):
    casing(opening, trim)
    if opening.kind == "door":
        block(about(opening.width + 0.5), (-HALF_WALL, 0.5), (-0.05, 0.012), "cdbba6", 0)
        with at((opening.width / 2 + 0.42, 0, 2.1)):
            ornaments.lantern()
    elif opening.kind == "entry":
        _steps(opening, "cdbba6")
    else:
        upright([(*about(opening.width), opening.sill, opening.head)], -0.1, "pictures",
                uvs=pictures.picture_uvs((pictures.pane,)))
        if opening.width > 1.2:
            _shutters_and_flowers(opening, shutters)


def _shutters_and_flowers(opening, paint):
    for side in (-1, 1):
        x = side * (opening.width / 2 + 0.38)
        block(about(0.48, x), (0, 0.05), (opening.sill, opening.head), paint, 0)
        block(about(0.32, x), (0, 0.06), (opening.sill + 0.1, opening.head - 0.1), mix(paint, "102030", 0.22), 0)
    block(about(opening.width), (0, 0.26), (opening.sill - 0.32, opening.sill - 0.1), DARK, 0)
    ball((0, 0.16, opening.sill - 0.07), (opening.width / 2, 0.16, 0.12), "4fa552", 0.6, 8)
    for index, x in enumerate(np.linspace(-0.4, 0.4, 6) * opening.width):
        ball((x, 0.25, opening.sill + 0.02 * (index % 2)), 0.075, ("f0607a", "ffd84a")[index % 2], sides=5)
