"""Pictures that fill the screen or glow behind things."""

import random

import numpy as np
from PIL import Image, ImageColor

from .svg import WHITE, circle, fill, flat, line, polar, rect, render, sector, star


def distance_from_centre(width, height, power=2):
    """0 in the middle and 1 at the middle of each edge. A higher power gives a squarer falloff."""
    x, y = np.meshgrid(np.linspace(-1, 1, width), np.linspace(-1, 1, height))
    return (abs(x) ** power + abs(y) ** power) ** (1 / power)


def wash(colour, alpha):
    picture = Image.new("RGBA", alpha.shape[::-1], ImageColor.getrgb(colour))
    picture.putalpha(Image.fromarray((alpha.clip(0, 1) * 255).astype(np.uint8)))
    return picture


def vignette(colour, strength=0.9):
    return wash(colour, ((distance_from_centre(640, 360, 3) - 0.5) / 0.65).clip(0, 1) ** 1.7 * strength)


def glow(size):
    return wash(WHITE, (1 - distance_from_centre(size, size)).clip(0, 1) ** 1.6)


def shock():
    dice = random.Random(4)
    bolts = []
    for angle in range(10, 370, 24):
        points = [polar(0, 0, 1.4 - step * 0.125, angle + (-1) ** step * dice.uniform(1, 5)) for step in range(7)]
        path = "M" + "L".join(f"{320 + x * 320} {180 + y * 180}" for x, y in points)
        bolts += [line(path, 11, "#5fd4ff", 0.5), line(path, 3.5)]
    return Image.alpha_composite(vignette("#2a8cff"), render(flat(bolts), 640, 360))


def sunburst():
    rays = render(flat([fill(sector(256, 256, 256, i * 22.5, i * 22.5 + 11.25)) for i in range(16)]), 512, 512)
    fade = (1 - distance_from_centre(512, 512)).clip(0, 1)
    return wash(WHITE, np.asarray(rays)[..., 3] / 255 * fade**0.7 + fade**4)


def backdrop(ground, stripe, ornament):
    """Her striped wallpaper, darkened towards the edges, to stand behind menus."""
    shapes = [fill(rect(0, 0, 1280, 720), ground)]
    for column in range(16):
        x = column * 80 + 40
        if column % 2:
            shapes.append(fill(rect(x - 40, 0, 80, 720), stripe))
        shapes.append(line(f"M{x - 40} 0V720", 2, ornament, 0.35))
        for y in range(column % 2 * 60, 780, 120):
            shapes += [fill(star(x, y, 19, 6, 5, 0.45), ornament, 0.55), fill(circle(x, y, 3.5), "#ffd45e", 0.6)]
    return Image.alpha_composite(render(flat(shapes), 1280, 720), vignette("#24082c", 0.7).resize((1280, 720)))


def pictures():
    for name, picture in {
        "vignette_hurt": vignette("#d4101e"),
        "vignette_shock": shock(),
        "vignette_dark": vignette("#1c0622"),
        "sunburst": sunburst(),
        "glow": glow(256),
        "fade": wash(WHITE, np.linspace(0, 1, 128)[:, None].repeat(8, 1) ** 1.5),
        "backdrop_purple": backdrop("#74308f", "#692a84", "#a660c0"),
        "backdrop_teal": backdrop("#2f9c92", "#298f88", "#7fd0b8"),
    }.items():
        yield f"ui/{name}", picture, None
