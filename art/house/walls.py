"""Floors, ceilings and walls, with holes wherever the plan has an opening."""

from dataclasses import dataclass

from mathutils import Vector

from furniture.palette import CREAM, WOOD
from house import openings, patterns
from house.model import lamp, stand
from house.plan import HALF_WALL, OPENINGS, OPPOSITE
from house.shapes import about, block, level, solid, upright, without
from kit.placement import at, current_frame

DADO = 0.95
SLAB = 0.3


@dataclass
class Decor:
    wall: patterns.Drawing
    floor: patterns.Drawing
    dado: patterns.Drawing = None  # What covers the wall below the rail.
    wall_tile: float = 0.9  # Metres.
    floor_tile: float = 1.9
    trim: str = WOOD
    casing: str = CREAM
    ceiling: str = "fbf3e2"
    curtains: str = None
    beams: int = 0


def _openings_here(length, height):
    """The openings in the wall whose face is the current frame, each with its place on it."""
    to_wall = current_frame().inverted()
    places = [(opening, to_wall @ Vector(opening.position)) for opening in OPENINGS]
    return [(opening, place) for opening, place in places
            if abs(place.y + HALF_WALL) < 0.01 and abs(place.x) < length / 2 and -0.01 < place.z < height - 1]


def _hole(opening, place):
    return *about(opening.width, place.x), place.z + opening.sill - (opening.sill == 0), place.z + opening.head


def moulding(length, holes, z, depth, paint, radius=0.015):
    for x0, x1, z0, z1 in without((*about(length), *z), holes):
        block((x0, x1), (-0.02, depth), (z0, z1), paint, radius)


def wall_face(length, height, paint, tile):
    """Half a wall, with its collision. Returns its openings and their holes."""
    found = _openings_here(length, height)
    holes = [_hole(*each) for each in found]
    upright(without((*about(length), 0, height), holes), 0, paint, tile)
    passable = [_hole(opening, place) for opening, place in found if opening.kind != "window"]
    for x0, x1, z0, z1 in without((*about(length), 0, height + SLAB), passable):
        solid((x0, x1), (-HALF_WALL, 0), (z0, z1))
    return found, holes


def _inner_wall(room, length, decor):
    found, holes = wall_face(length, room.height, "wall", decor.wall_tile)
    moulding(length, holes, (0, 0.17), 0.045, decor.trim)
    if decor.dado:
        upright(without((*about(length), 0, DADO), holes), 0.012, "dado", DADO)
        moulding(length, holes, about(0.07, DADO), 0.05, decor.trim)
    moulding(length, [], (room.height - 0.15, room.height + 0.04), 0.11, decor.casing, 0.06)
    moulding(length, [], about(0.04, room.height - 0.22), 0.03, decor.casing, 0)
    for opening, place in found:
        with at((place.x, 0, 0)):
            openings.inner_side(opening, room, decor)


def enclose(room, decor, floor_holes=(), ceiling_holes=()):
    patterns.texture("wall", decor.wall)
    if decor.dado:
        patterns.texture("dado", decor.dado)
    floor = without(room.rectangle, floor_holes)
    ceiling = without(room.inset(), ceiling_holes)
    level(floor, 0, patterns.texture("floor", decor.floor), decor.floor_tile)
    level(ceiling, room.height, decor.ceiling, down=True)
    for pieces, z in ((floor, (-SLAB, 0)), (ceiling, (room.height, room.height + 0.1))):
        for x0, x1, y0, y1 in pieces:
            solid((x0, x1), (y0, y1), z)

    for side in OPPOSITE:
        start, end = room.span(side)
        with room.wall(side, (start + end) / 2):
            _inner_wall(room, end - start - 2 * HALF_WALL, decor)

    west, east, south, north = room.inset()
    for index in range(decor.beams):
        y = south + (north - south) * (index + 1) / (decor.beams + 1)
        for x0, x1, y0, y1 in without((west, east, *about(0.18, y)), ceiling_holes):
            block((x0, x1), (y0, y1), (room.height - 0.14, room.height + 0.02), decor.trim, 0.025)
    # Unseen fills, so that no corner depends on the one lamp in the middle.
    for x, y, colour in ((0.28, 0.25, "fff3e4"), (0.72, 0.25, "eceaff"), (0.28, 0.75, "eceaff"),
                         (0.72, 0.75, "fff3e4")):
        lamp((west + (east - west) * x, south + (north - south) * y, 1.9), 0.42, colour, 0.45)


def spots(centre, *others):
    """Free floor: `Centre`, then `Spot1`... as (x, y, facing), for tasks, traps and dropped things."""
    stand("Centre", *centre)
    for number, spot in enumerate(others, 1):
        stand(f"Spot{number}", *spot)


def clad(building, paint, tile, trim, shutters=None):
    """The outer halves of a building's walls."""
    for side in OPPOSITE:
        start, end = building.span(side)
        length = end - start + 2 * HALF_WALL
        with building.outer_wall(side, (start + end) / 2):
            found, holes = wall_face(length, building.height, paint, tile)
            moulding(length, holes, (0, 0.4), 0.05, "b9a594")
            for z in range(1, int(building.height / 3.5) + 1):
                moulding(length, [], about(0.2, z * 3.5 - 0.15), 0.07, trim, 0.03)
            block(about(0.3, length / 2 - 0.07), (-0.22, 0.08), (0, building.height), trim, 0.03)
            for opening, place in found:
                with at((place.x, 0, place.z)):
                    openings.outer_side(opening, trim, shutters)
