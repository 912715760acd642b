"""A small vocabulary for drawing in the game's sticker style: plump shapes inside one plum outline."""

import io
import math
import subprocess
from dataclasses import dataclass, replace

from PIL import Image

PLUM = "#4a1a4f"
WHITE = "#ffffff"
CREAM = "#fff6e0"

# Light, middle and dark tone of each colour.
TONES = {
    "orange": ("#ffd45e", "#f7922b", "#c25e14"),
    "yellow": ("#fff08a", "#ffc526", "#d98a0b"),
    "green": ("#a9ea58", "#48b43a", "#25792c"),
    "teal": ("#6fe3d0", "#1fa7a3", "#126b75"),
    "blue": ("#7fd6ff", "#2f8ce6", "#1d56ad"),
    "purple": ("#cf86ea", "#9340b8", "#5f2482"),
    "pink": ("#ffb1cf", "#f4619c", "#b52f6d"),
    "red": ("#ff8f73", "#e63f3b", "#a21f2e"),
    "brown": ("#dc9a58", "#a8622d", "#6e3a1c"),
    "grey": ("#dcd7e2", "#a39bb0", "#6d657c"),
    "cream": ("#fffdf4", "#ffeac0", "#dcb278"),
}


@dataclass(frozen=True)
class Shape:
    """A filled path or, with a width, a round-ended line. A paint is a colour or the name of a tone's gradient."""

    path: str
    paint: str = WHITE
    width: float = 0
    opacity: float = 1
    transform: str = ""

    def markup(self, grow=0):
        paint = f"url(#{self.paint})" if self.paint in TONES else self.paint
        stroke = self.width + 2 * grow
        return (
            f'<path d="{self.path}" fill="{"none" if self.width else paint}" fill-rule="evenodd" '
            f'stroke="{paint if stroke else "none"}" stroke-width="{stroke}" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="{self.opacity}" transform="{self.transform}"/>'
        )


def fill(path, paint=WHITE, opacity=1):
    return Shape(path, paint, 0, opacity)


def line(path, width=12, paint=WHITE, opacity=1):
    return Shape(path, paint, width, opacity)


def ellipse(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
        f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}z"
    )


def polar(x, y, radius, degrees):
    """The point at a clockwise angle from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 2), round(y - radius * math.cos(angle), 2)


def polygon(points, rounding=0.0):
    """A closed path whose corners are rounded over the given fraction of each side."""
    path = ""
    for before, (x, y), after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        start, end = ((x + (p[0] - x) * rounding, y + (p[1] - y) * rounding) for p in (before, after))
        path += f"{'L' if path else 'M'}{start[0]:.2f} {start[1]:.2f}Q{x} {y} {end[0]:.2f} {end[1]:.2f}"
    return path + "z"


def star(x, y, outer, inner, points=5, rounding=0.18):
    return polygon([polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points)], rounding)


def sector(x, y, radius, start, end):
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x} {y}L{x0} {y0}A{radius} {radius} 0 0 1 {x1} {y1}z"


def transformed(shapes, transform):
    return [replace(shape, transform=f"{transform} {shape.transform}") for shape in shapes]


def turned(shapes, degrees, x=50, y=50):
    return transformed(shapes, f"rotate({degrees} {x} {y})")


def placed(shapes, x, y, scale):
    """An icon's 100-unit square, scaled and centred on a point."""
    return transformed(shapes, f"translate({x} {y}) scale({scale}) translate(-50 -50)")


def mirrored(shapes):
    return transformed(shapes, "translate(100 0) scale(-1 1)")


def flat(shapes):
    return "".join(shape.markup() for shape in shapes)


def sticker(shapes, outline=4.5, drop=2.5):
    """The shapes inside one shared outline, which is heavier underneath."""
    ink = "".join(replace(shape, paint=PLUM).markup(outline) for shape in shapes if shape.opacity == 1)
    return f'<g transform="translate(0 {drop})">{ink}</g>{ink}{flat(shapes)}'


def render(markup, width, height, view=None):
    gradients = "".join(
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{light}"/>'
        f'<stop offset="1" stop-color="{middle}"/></linearGradient>'
        for name, (light, middle, _) in TONES.items()
    )
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{view or f"0 0 {width} {height}"}"><defs>{gradients}</defs>{markup}</svg>'
    )
    png = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def icon(shapes, size=128):
    """Shapes drawn in a 100-unit square, as a sticker."""
    return render(sticker(shapes), size, size, "-4 -3 108 108")
