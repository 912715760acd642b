"""`@model()` turns a function that makes shapes into one that writes a model and its picture, both named after it."""

from contextlib import contextmanager

import numpy as np
from mathutils import Matrix, Vector
from PIL import Image
from scipy import ndimage

from interface.svg import PLUM
from kit.export import export_glb
from kit.materials import resolve
from kit.objects import bounds, family, gather, join, set_parent
from kit.paths import CACHE, picture_path
from kit.picture import render_framed
from kit.shapes import crisp

# Where the picture's camera stands.
FRONT, CORNER, SIDE, ABOVE, TOP = (0.3, 1, 0.35), (0.6, 1, 0.75), (1, 0.55, 0.45), (0.6, -0.55, 1.5), (0.25, 0.7, 1.3)
PICTURE_SIZE = 144
OVERSAMPLING = 2
OUTLINE = 3.5  # Pixels.

_moving_parts = []


@contextmanager
def moving_part(name, pivot=(0, 0, 0), **extras):
    """The shapes made inside become a child node that turns about `pivot`."""
    with gather() as shapes:
        yield
    _moving_parts.append(crisp(join(shapes, name, pivot=pivot, **extras)))


def _polish(thing):
    for slot in thing.material_slots:
        if slot.material.name == "matte":
            slot.material = resolve("shiny_ffffff")[0]


def _rest_on_ground(root):
    lift = Vector((0, 0, -bounds(family(root))[0].z))
    root.data.transform(Matrix.Translation(lift))
    for child in root.children:
        child.location += lift


def _write_picture(root, name, view):
    """Renders the model, fits it to a square and gives it the interface's outline."""
    least, greatest = bounds(family(root))
    path = render_framed(CACHE / f"{name}.png", family(root), (420, 420), view, 16, samples=10,
                         occlusion=(greatest - least).length / 12)
    render = Image.open(path)
    render = render.crop(render.getchannel("A").getbbox())
    side = PICTURE_SIZE * OVERSAMPLING
    scale = (side - 2 * (OUTLINE + 2) * OVERSAMPLING) / max(render.size)
    render = render.resize([round(length * scale) for length in render.size], Image.LANCZOS)
    figure = Image.new("RGBA", (side, side))
    figure.paste(render, [(side - length) // 2 for length in render.size])

    distance = ndimage.distance_transform_edt(np.asarray(figure)[..., 3] < 50)
    ink = Image.new("RGBA", figure.size, PLUM)
    ink.putalpha(Image.fromarray(((OUTLINE * OVERSAMPLING - distance).clip(0, 1) * 255).astype(np.uint8)))
    Image.alpha_composite(ink, figure).reduce(OVERSAMPLING).save(picture_path(name), optimize=True)


def model(view=CORNER, shiny=False, grounded=True):
    """`view=None` makes no picture. Unless `grounded` is off, the model is moved to rest on its origin."""

    def decorate(make_shapes):
        def build():
            name = f"{make_shapes.__module__.split('.')[0]}/{make_shapes.__name__}"
            with gather() as shapes:
                make_shapes()
            root = crisp(join(shapes, make_shapes.__name__.title().replace("_", "")))
            for part in _moving_parts:
                set_parent(part, root)
            for thing in family(root) if shiny else []:
                _polish(thing)
            if grounded:
                _rest_on_ground(root)
            export_glb(root, name)
            if view:
                _write_picture(root, name, view)

        build.shapes = make_shapes  # For scripts that make the thing a part of something else.
        return build

    return decorate
