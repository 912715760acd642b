"""Surfaces as plain (vertices, faces), before they become objects. Morphs are made by calling these twice."""

from math import copysign, cos, pi, sin

import numpy as np
from mathutils import Vector


def circle(count):
    """`count` angles, evenly around."""
    return np.arange(count) * 2 * pi / count


def spline(points, steps):
    """A Catmull-Rom curve through points of any dimension, with `steps` pieces between two (1 keeps corners)."""
    points = [np.array(point, float) for point in points]
    padded = [points[0], *points, points[-1]]
    return [0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t**2 + (3 * b - a - 3 * c + d) * t**3)
            for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
            for t in np.arange(steps) / steps] + [points[-1]]


def loft(rings, caps=True):
    """Skins closed rings that have the same number of points."""
    count = len(rings[0])
    vertices = [point for ring in rings for point in ring]
    faces = [(start + i, start + (i + 1) % count, start + count + (i + 1) % count, start + count + i)
             for start in range(0, len(vertices) - count, count) for i in range(count)]
    if caps:
        faces += [tuple(reversed(range(count))), tuple(range(len(vertices) - count, len(vertices)))]
    return vertices, faces


def tube_surface(path, sides=8, steps=3, caps=True):
    points = spline(path, steps)
    rings = []
    across = Vector((0.13, 0.9, 0.31))  # Any direction that a path is unlikely to start along.
    for index, point in enumerate(points):
        along = Vector(points[min(index + 1, len(points) - 1)][:3] - points[max(index - 1, 0)][:3]).normalized()
        across = (across - along * across.dot(along)).normalized()
        up = along.cross(across)
        rings.append([Vector(point[:3]) + (across * cos(a) + up * sin(a)) * float(point[3]) for a in circle(sides)])
    return loft(rings, caps)


def lathe_surface(centre, profile, sides=16, steps=3, depth=1, pleat=0, pleats=8, caps=True):
    def point(radius, height, angle):
        radius *= 1 + pleat * cos(pleats * angle)
        return centre[0] + radius * cos(angle), centre[1] + depth * radius * sin(angle), centre[2] + height

    return loft([[point(radius, height, a) for a in circle(sides)] for radius, height in spline(profile, steps)], caps)


def ball_surface(centre, radii, exponent=1, sides=16):
    radii = (radii,) * 3 if isinstance(radii, (int, float)) else radii

    def power(value):
        return copysign(abs(value) ** exponent, value)

    def point(longitude, latitude):
        ring = power(cos(latitude))
        unit = ring * power(cos(longitude)), ring * power(sin(longitude)), power(sin(latitude))
        return tuple(c + r * u for c, r, u in zip(centre, radii, unit))

    count = max(3, sides * 5 // 8)
    pole = pi / 2 * (1 - 0.5 / count)
    return loft([[point(a + pi / sides, b) for a in circle(sides)] for b in np.linspace(-pole, pole, count)])
