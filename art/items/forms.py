"""The palette, and the shorthands that small models are made of."""

from math import cos, pi, radians, sin

import numpy as np

from kit import geometry
from kit.placement import at
from kit.shapes import ball, box, extrusion, lathe, mesh, torus, tube

RED, ORANGE, YELLOW, GREEN, TEAL, BLUE = "e6403a", "f78f2b", "ffcb30", "4fb53c", "22aaa5", "3388e6"
PURPLE, PINK, WHITE, CREAM, INK = "9340b8", "f77fae", "fbf8f4", "ffeec8", "33233d"
WOOD, PALE_WOOD, DARK_WOOD, CHOCOLATE = "b9743a", "e3ae6a", "7c4524", "5f321f"
STEEL, IRON, GOLD, SKIN = "c9d2df", "686d84", "f5b92e", "f6c39c"


def turned(profile, paint, sides=14, steps=1, **options):
    """A lathe about the current origin, with corners unless `steps` smooths them."""
    return lathe((0, 0, 0), profile, paint, sides, steps, **options)


def puck(centre, radius, height, paint, sides=14):
    """A cylinder with a softened top, standing on `centre`."""
    edge = min(radius, height) * 0.25
    return lathe(centre, [(radius, 0), (radius, height - edge), (radius - edge, height)], paint, sides, 1)


def block(centre, size, paint):
    """A small box with chamfered edges."""
    return box(centre, size, paint, min(size) * 0.22, steps=1)


def bead(centre, radii, paint):
    return ball(centre, radii, paint, sides=8)


def wire(points, radius, paint, sides=6, steps=3):
    return tube([(*point, radius) for point in points], paint, sides, steps)


def rod(start, end, radius, paint, sides=8):
    return wire([start, end], radius, paint, sides, 1)


def hoop(centre, radius, thickness, paint, sides=14):
    """A ring that stands upright, facing Y."""
    with at(centre, rx=90):
        return torus((0, 0, 0), radius, thickness, paint, sides)


def slab(outline, bottom, top, paint, radius=0):
    """An outline of (x, y) points, lying flat."""
    with at((0, 0, (bottom + top) / 2), rx=-90):
        return extrusion(outline, top - bottom, paint, radius)


def coil(radius, length, turns, thickness, paint):
    """A spring that rises along Z."""
    angles = np.linspace(0, 2 * pi * turns, round(turns * 8) + 1)
    return wire([(radius * cos(a), radius * sin(a), length * a / angles[-1]) for a in angles], thickness, paint, 5, 1)


def surface(point, columns, rows, paint):
    """An open sheet through point(u, v), both running from 0 to 1, which are its texture coordinates too."""
    grid = [(u, v) for v in np.linspace(0, 1, rows + 1) for u in np.linspace(0, 1, columns + 1)]
    corners = [row * (columns + 1) + column for row in range(rows) for column in range(columns)]
    faces = [(i, i + 1, i + columns + 2, i + columns + 1) for i in corners]
    return mesh([point(u, v) for u, v in grid], faces, paint, uvs=grid, closed=False)


def smooth_outline(points, steps=3):
    return [tuple(point) for point in geometry.spline([points[-1], *points, *points[:2]], steps)[steps:-steps - 1]]


def star_outline(outer, inner, points=5):
    return [(radius * sin(a), radius * cos(a))
            for radius, a in zip([outer, inner] * points, geometry.circle(2 * points))]


def around(count, radius=0, height=0, start=0):
    """Runs a loop's body at places evenly around a circle, with +Y pointing outwards. Yields the index."""
    for index in range(count):
        angle = start + index * 360 / count
        with at((-radius * sin(radians(angle)), radius * cos(radians(angle)), height), rz=angle):
            yield index


def both_sides():
    """Runs a loop's body twice, the second time mirrored in X. Yields 1 and -1."""
    for side in (1, -1):
        with at(scale=(side, 1, 1)):
            yield side


def scattered(count, radius):
    """Evenly strewn (x, y) points on a disc, as a sunflower sets its seeds."""
    return [(radius * ((i + 0.5) / count) ** 0.5 * cos(i * 2.4), radius * ((i + 0.5) / count) ** 0.5 * sin(i * 2.4))
            for i in range(count)]


def eyes(centre, radius, white=WHITE):
    """A pair of cartoon eyes that look along +Y. `centre` is that of the right one."""
    x, y, z = centre
    for _ in both_sides():
        bead(centre, radius, white)
        bead((x - radius * 0.1, y + radius * 0.62, z + radius * 0.1), radius * 0.52, INK)


def bow(size, paint):
    """A ribbon bow that faces Y, about `size` to each side of its knot."""
    with at(scale=size):
        bead((0, 0, 0), (0.22, 0.26, 0.24), paint)
        for _ in both_sides():
            with at(ry=78):
                turned([(0.1, 0), (0.36, 0.5), (0.46, 0.85), (0.25, 1.02)], paint, 8, 2, depth=0.5)
            extrusion([(0, 0), (0.2, 0), (0.75, -0.8), (0.46, -0.74), (0.34, -1)], 0.08, paint)


def dish(radius, rim=BLUE):
    """A plate, whose well is a tenth of its radius high."""
    with at(scale=radius):
        turned([(0.55, 0), (1, 0.16), (0.98, 0.2), (0.68, 0.1)], WHITE, 20)
        turned([(0.96, 0.198), (0.85, 0.162)], rim, 20, caps=False)
