"""Labels, headlines and photographs: small drawings in the interface's style, and the surfaces that carry them."""

from math import cos, radians, sin

import numpy as np

from interface.svg import PLUM, fill, flat, line, rect, render
from items.forms import surface
from kit.materials import textured


def words(text, x, y, size, colour=PLUM):
    return (f'<text x="{x}" y="{y}" font-family="LXGW WenKai" font-weight="bold" font-size="{size}" fill="{colour}" '
            f'stroke="{colour}" stroke-width="{size / 22}" stroke-linejoin="round" text-anchor="middle">{text}</text>')


def ruled(left, right, top, count, gap=6, colour="#8d8299"):
    """Lines that stand for small print."""
    return flat([line(f"M{left} {top + row * gap}H{right - row * 7 % 5 * 2}", 2, colour) for row in range(count)])


def printed(name, ground, markup, height=100, pixels=128, **options):
    """Makes a paint of a drawing that is 100 units wide."""
    drawing = flat([fill(rect(0, 0, 100, height), f"#{ground}")]) + markup
    picture = render(drawing, pixels, round(pixels * height / 100), f"0 0 100 {height}")
    textured(name, np.asarray(picture)[::-1, :, :3] / 255, **options)
    return name


def label(radius, bottom, top, paint, arc=150, depth=1):
    """Wraps a print round the front of a bottle."""

    def point(u, v):
        angle = radians((0.5 - u) * arc)
        return (radius + 0.001) * sin(angle), (radius * depth + 0.001) * cos(angle), bottom + v * (top - bottom)

    return surface(point, 8, 1, paint)


def front_print(centre, width, height, paint):
    x, y, z = centre
    return surface(lambda u, v: (x + (0.5 - u) * width, y, z + (v - 0.5) * height), 1, 1, paint)


def top_print(centre, width, depth, paint):
    """Reads the right way up from the model's front."""
    x, y, z = centre
    return surface(lambda u, v: (x + (0.5 - u) * width, y + (0.5 - v) * depth, z), 1, 1, paint)
