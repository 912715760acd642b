"""Writes every picture of the kit, and the list of their nine-slice borders."""

import numpy as np
from PIL import Image
from scipy import ndimage

from kit.paths import ASSETS, picture_path

from . import controls, frames, logo, overlays, particles
from .glyphs import GLYPHS
from .svg import icon
from .tokens import TOKENS


def bleed(picture):
    """Gives clear pixels the colour of the nearest visible one, so that filtering leaves no dark fringe."""
    pixels = np.array(picture)
    rows, columns = ndimage.distance_transform_edt(pixels[..., 3] == 0, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)


def everything():
    for module in (frames, controls, overlays, particles, logo):
        yield from module.pictures()
    for name, shapes in GLYPHS.items():
        yield f"icons/{name}", icon(shapes), None
    for name, shapes in TOKENS.items():
        yield f"icons/{name}", icon(shapes, 192), None


def build():
    slices = ["# Nine-slice borders in pixels: [left, top, right, bottom]. Written by art/interface/pictures.py."]
    for name, picture, borders in everything():
        bleed(picture).save(picture_path(name), optimize=True)
        if borders:
            slices.append(f"{name}: {list(borders)}")
    (ASSETS / "pictures" / "slices.yaml").write_text("\n".join(slices) + "\n")
