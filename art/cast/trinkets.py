"""Small things that several figures wear or suffer, and the ways in which they keep moving."""

from math import cos, pi, sin

from mathutils import Quaternion, Vector

from kit.placement import at
from kit.shapes import ball, extrusion, lathe, tube


def splat(radius, paint, drips=3):
    """A blob thrown at a wall that faces +Y."""
    ball((0, 0, 0), (radius * 0.75, radius * 0.22, radius * 0.7), paint, sides=14)
    for lobe in range(7):
        angle, reach = lobe * 2 * pi / 7 + 0.3, radius * (0.62 + 0.1 * (lobe * 3 % 4))
        with at((reach * cos(angle), -radius * 0.05, reach * sin(angle)), rx=-90, scale=radius):
            lathe((0, 0, 0), [(0.27, -0.1), (0.26, 0.03), (0.16, 0.12), (0.01, 0.15)], paint, 9, 1)
    for drip in range(drips):
        x, length = radius * 0.45 * (drip - (drips - 1) / 2), radius * (1.5 - 0.3 * (drip * 2 % 3))
        tube([(x, 0, -radius * 0.4, radius * 0.14), (x, 0, -length * 0.8, radius * 0.07),
              (x, 0, -length, radius * 0.12),
              (x, 0, -length * 1.09, radius * 0.03)], paint, 5, 1)


def spider():
    """Clinging to a wall that faces +Y."""
    ball((0, 0.01, 0.035), (0.045, 0.035, 0.052), "2c2434", sides=10)
    ball((0, 0.012, -0.03), 0.028, "3c3048", sides=8)
    for sign in (-1, 1):
        ball((sign * 0.012, 0.036, -0.036), 0.01, "glow_ff4a3a", sides=6)
        for leg in range(4):
            spread = (leg - 1.5) * 0.055
            tube([(sign * 0.02, 0.01, -0.015, 0.007), (sign * 0.08, 0.035, spread * 0.7, 0.007),
                  (sign * 0.125, -0.04, spread * 1.2, 0.003)],
                 "2c2434", 4, 1)


def star(radius, paint="glow_ffd83a"):
    extrusion([(radius * (0.48 if point % 2 else 1) * sin(point * pi / 5),
                radius * (0.48 if point % 2 else 1) * cos(point * pi / 5))
               for point in range(10)], radius * 0.35, paint)


def ring_of_stars():
    for index in range(5):
        with at(rz=72 * index), at((0, 0.24, 0.025 * (-1) ** index), ry=20 * index):
            star(0.055)


def plume(paint, length=0.3):
    """Puffs that swell along +Z."""
    for puff in range(1, 6):
        share = puff / 5
        ball((0.12 * length * sin(puff * 2.2) * share, 0.1 * length * cos(puff * 2.2) * share, length * share**1.3),
             length * (0.05 + 0.17 * share), paint, sides=8)


# Motions: functions of a phase in 0..1 that give (offset, rotation, scale). See Figure.prop.

def circling(turns):
    return lambda phase: (Vector(), Quaternion((0, 0, 1), 2 * pi * turns * phase), 1)


def throbbing(beats, depth):
    return lambda phase: (Vector(), Quaternion(), 1 + depth * sin(2 * pi * beats * phase))


def drifting(phase):
    swing = sin(2 * pi * phase)
    return Vector((0.02 * swing, 0, 0.03 * swing)), Quaternion((0, 1, 0), 0.15 * cos(2 * pi * phase)), 1 + 0.2 * swing


def scuttling(phase):
    return Vector((0, 0, 0.012 * sin(12 * pi * phase))), Quaternion((0, 1, 0), 0.2 * sin(8 * pi * phase)), 1
