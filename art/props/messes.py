"""Splats, puddles and remains."""

import random
from math import cos, sin

from items.forms import BLUE, GREEN, INK, ORANGE, PINK, WHITE, bead, scattered, slab
from items.model import model
from kit import geometry
from kit.placement import at
from kit.shapes import ball, mesh


def splash(radius, paint, thickness=1.0, spread=0.3):
    """A low dome with a lobed rim, which `spread` makes wilder."""
    angles = geometry.circle(32)
    rim = [1 - spread * (0.5 + 0.35 * sin(a * 7) + 0.25 * sin(a * 3 + 1)) for a in angles]
    rings = [[(radius * r * shrink * cos(a), radius * r * shrink * sin(a), radius * height * thickness)
              for a, r in zip(angles, rim)] for shrink, height in ((1, 0), (0.93, 0.07), (0.45, 0.12))]
    mesh(*geometry.loft(rings), paint)


def splat(radius, paint):
    splash(radius, paint, spread=0.6)
    for index, angle in enumerate(geometry.circle(5)):
        size = radius * (0.08 + index % 2 * 0.05)
        ball((radius * 1.1 * cos(angle), radius * 1.1 * sin(angle), 0), (size, size, size / 2), paint, sides=6)


def fried_egg(radius):
    splash(radius, WHITE)
    ball((0, 0, radius * 0.12), (radius * 0.36, radius * 0.36, radius * 0.22), "ffb81f", sides=10)


@model(None, shiny=True, grounded=False)
def splat_white():
    splat(0.2, "ffffff")


@model(None, shiny=True, grounded=False)
def splat_green():
    splat(0.2, GREEN)


@model(None, shiny=True, grounded=False)
def splat_pink():
    splat(0.2, PINK)


@model(None, shiny=True, grounded=False)
def splat_egg():
    fried_egg(0.1)


@model(None, shiny=True)
def puddle_water():
    splash(0.5, "7fd0f5", 0.15)


@model(None, shiny=True)
def puddle_oil():
    splash(0.5, "3d2f3a", 0.15)


@model(None, shiny=True)
def jelly_heap():
    splash(0.5, "5fdc4a", 1.6, 0.2)
    for index, (x, y) in enumerate(scattered(7, 0.32)):
        bead((x, y, 0.08), 0.1 - index * 0.007, "7ded5a")


@model(None)
def ashes():
    splash(0.22, "4a4250", 3)
    for index, (x, y) in enumerate(scattered(9, 0.16)):
        ball((x, y, 0.085 - index * 0.006), 0.016, INK if index % 3 else f"glow_{ORANGE}", sides=5)


@model(None, shiny=True)
def shards():
    dice = random.Random(3)
    for index, (x, y) in enumerate(scattered(11, 0.2)):
        with at((x, y, 0), rz=dice.uniform(0, 360), scale=dice.uniform(0.6, 1.3)):
            slab([(-0.03, -0.02), (0.035, -0.025), (0.005, 0.045)], 0, 0.01, WHITE if index % 2 else BLUE)
