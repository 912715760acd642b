"""Wallpaper, floors and other repeating textures, drawn from distances."""

import numpy as np

from house.model import current_model
from kit.colours import mix, srgb


class Drawing:
    """A square picture. `x` and `y` run 0..1 from the bottom left; a shape is a distance, negative inside."""

    def __init__(self, colour, size=256, top=None):
        self.y, self.x = (np.mgrid[0:size, 0:size] + 0.5) / size
        self.size = size
        self.pixels = srgb(colour) + self.y[..., None] * (srgb(top or colour) - srgb(colour))

    def fill(self, distance, colour, opacity=1):
        cover = (np.clip(0.5 - distance * self.size * 0.8, 0, 1) * opacity)[..., None]
        self.pixels = self.pixels * (1 - cover) + srgb(colour) * cover

    def shade(self, factor):
        self.pixels = self.pixels * factor[..., None]

    def oval(self, x, y, rx, ry=None):
        return (np.hypot((self.x - x) / rx, (self.y - y) / (ry or rx)) - 1) * min(rx, ry or rx)

    def oblong(self, x, y, half_width, half_height):
        return np.maximum(abs(self.x - x) - half_width, abs(self.y - y) - half_height)

    def flower(self, x, y, radius, petals, depth=0.3):
        angle = np.arctan2(self.x - x, self.y - y)
        return np.hypot(self.x - x, self.y - y) - radius * (1 + depth * np.cos(petals * angle))

    def line(self, start, end, width):
        dx, dy = end[0] - start[0], end[1] - start[1]
        t = np.clip(((self.x - start[0]) * dx + (self.y - start[1]) * dy) / (dx * dx + dy * dy), 0, 1)
        return np.hypot(self.x - start[0] - t * dx, self.y - start[1] - t * dy) - width


def texture(name, drawing):
    """Makes `name` a paint in the model being built, and returns it."""
    current_model().textures[name] = drawing.pixels
    return name


def _to_line(values, count):
    """The distance to the nearest of `count` evenly spaced lines."""
    return (0.5 - abs(values * count % 1 - 0.5)) / count


def wallpaper(ground, motif, ink="f6ebc6", accent="e8975c"):
    paper = Drawing(ground)
    stripe = abs(paper.x % 0.5 - 0.25)
    if motif != "dots":
        paper.fill(stripe - 0.125, mix(ground, "ffffff", 0.4 if motif == "stripes" else 0.1))
        paper.fill(abs(stripe - 0.135) - 0.004, ink, 0.7)
    for x, y in ((0.25, 0.25), (0.75, 0.75)):
        diamond = abs(paper.x - x) + abs(paper.y - (1 - y)) * 0.6
        if motif == "flowers":
            paper.fill(paper.flower(x, y, 0.05, 5, 0.5), ink)
            paper.fill(paper.oval(x, y, 0.018), accent)
        elif motif == "damask":
            for side in (-1, 1):
                paper.fill(paper.oval(x + side * 0.05, y - 0.01, 0.028, 0.04), ink, 0.8)
            paper.fill(abs(paper.x - x) + abs(paper.y - y - 0.01) * 0.35 - 0.04, ink)
            paper.fill(paper.oblong(x, y - 0.035, 0.045, 0.008), accent)
        elif motif == "hearts":
            across = abs(paper.x - x)
            paper.fill(np.hypot(across, (paper.y - y) * 1.15 - np.sqrt(across * 0.03)) - 0.05, ink)
        elif motif == "dots":
            paper.fill(paper.flower(x, y, 0.07, 5, 0.3), ink)
            paper.fill(paper.oval(x, 1 - y, 0.03), accent)
        if motif not in ("dots", "stripes"):
            paper.fill(diamond - 0.025, ink, 0.8)
    return paper


def boards(colour, count=8, lying=False, size=512):
    wood, random = Drawing(colour, size), np.random.default_rng(1)
    across, along = (wood.y, wood.x) if lying else (wood.x, wood.y)
    row = (across * count).astype(int)
    wood.shade((0.9 + 0.17 * random.random(count))[row])
    wood.shade(1 + 0.028 * np.sin(across * 330 + 3 * np.sin(along * 2 * np.pi + row * 2) + np.sin(along * 6 * np.pi)))
    seam = mix(colour, "30180c", 0.55)
    wood.fill(_to_line(across, count) - 0.002, seam, 0.8)
    wood.fill(_to_line(along + random.random(count)[row], 1) - 0.002, seam, 0.7)
    return wood


def bricks(colour, mortar="e3c9a8", across=4, rows=8, joint=0.008):
    wall = Drawing(colour)
    row = (wall.y * rows).astype(int)
    shifted = wall.x + row % 2 * 0.5 / across
    wall.shade((0.87 + 0.24 * np.random.default_rng(2).random((rows, across)))[row,
                                                                               (shifted * across).astype(int) % across])
    wall.fill(np.minimum(_to_line(shifted, across), _to_line(wall.y, rows)) - joint, mortar)
    return wall


def tiles(first, second, grout="ffffff", count=4):
    floor = Drawing(first)
    floor.fill(np.where(((floor.x * count).astype(int) + (floor.y * count).astype(int)) % 2, -1, 1), second)
    floor.fill(np.minimum(_to_line(floor.x, count), _to_line(floor.y, count)) - 0.004, grout, 0.7)
    return floor


def panelling(colour):
    """One raised panel, lit from above."""
    wood = Drawing(colour)
    for x in (0.25, 0.75):
        wood.fill(wood.oblong(x, 0.55, 0.19, 0.3), mix(colour, "5a3420", 0.3))
        wood.fill(wood.oblong(x + 0.005, 0.542, 0.185, 0.293), mix(colour, "ffffff", 0.35))
        wood.fill(wood.oblong(x, 0.55, 0.175, 0.285), mix(colour, "8a5a30", 0.13))
        wood.fill(wood.oblong(x, 0.55, 0.14, 0.25), mix(colour, "8a5a30", 0.03))
    return wood


def scales(colour, count=6):
    """Rounded roof tiles."""
    roof = Drawing(colour)
    row = (roof.y * count).astype(int)
    across, up = (roof.x * count + row % 2 * 0.5) % 1 - 0.5, roof.y * count % 1
    roof.shade(1.08 - 0.25 * up)
    roof.fill((0.5 - np.hypot(across, np.minimum(up - 0.5, 0))) / count - 0.004, mix(colour, "201030", 0.45))
    return roof


def speckled(colour, fleck, count=90, size=(0.012, 0.012), stripes=0):
    """Lawn, gravel and asphalt."""
    ground, random = Drawing(colour), np.random.default_rng(3)
    ground.shade(1 + stripes * np.clip(np.sin(ground.x * 2 * np.pi) * 6, -1, 1))
    for x, y in random.uniform(0.03, 0.97, (count, 2)):
        ground.fill(ground.oval(x, y, *size), fleck, random.uniform(0.25, 0.7))
    return ground
