"""Figures are rendered in Blender and laid over a shot that the game's viewer takes from the same place."""

import os
import subprocess
import sys
from contextlib import contextmanager
from dataclasses import dataclass
from math import atan2, degrees

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image, ImageFilter

from kit.materials import finish
from kit.paths import CACHE, ROOT, picture_path, writable
from kit.picture import render
from kit.placement import at
from kit.shapes import cylinder

VIEWER = ROOT / "build" / "viewer"
OUTLINE = (74, 26, 79)


@dataclass(frozen=True)
class Shot:
    """Places are in Blender's axes."""
    eye: tuple
    look: tuple
    floor: float = 0
    fov: float = 40
    hour: float = 12

    @contextmanager
    def spot(self, right, distance, turn=0):
        """On the floor before the camera, facing it, then turned by `turn` degrees towards the picture's right."""
        ahead = Vector(self.look) - Vector(self.eye)
        with at((*self.eye[:2], self.floor), rz=-degrees(atan2(ahead.x, ahead.y))), at((right, distance, 0),
                                                                                       rz=180 + turn):
            yield

    def backdrop(self, size):
        if not VIEWER.exists():
            sys.exit("The illustrations are drawn over shots of the house: build the game's `viewer` first.")
        path = writable(CACHE / f"backdrop_{os.getpid()}.png")
        eye, look = (f"{x},{z},{y}" for x, y, z in (self.eye, self.look))
        subprocess.run([VIEWER, "house", f"--eye={eye}", f"--look={look}", f"--fov={self.fov}", f"--hour={self.hour}",
                        f"--size={size[0] * 2}x{size[1] * 2}", "-o", path], check=True,
                       env={**os.environ, "FRIGHTMARK_DATA": str(ROOT)})
        picture = Image.open(path).convert("RGBA").resize(size, Image.LANCZOS)
        path.unlink()
        return picture

    def figures(self, size):
        path = render(CACHE / f"figures_{os.getpid()}.png", size, self.eye, self.look, self.fov, samples=24,
                      occlusion=0.05)
        picture = Image.open(path).convert("RGBA")
        path.unlink()
        return picture


def shadow(radius):
    if "shadow" not in bpy.data.materials:
        finish("shadow", alpha=0.12, glow=1)
    for ring, share in enumerate((1, 0.8)):
        cylinder((0, 0, 0.004 * ring), radius * share, 0.001, "shadow_201028", 24)


def outlined(figures, width):
    """A plum rim, as the interface's pictures have."""
    spread = np.array(figures.getchannel("A").filter(ImageFilter.GaussianBlur(width * 0.6)), float)
    rim = Image.new("RGBA", figures.size, OUTLINE)
    rim.putalpha(Image.fromarray(((spread - 6) * 14).clip(0, 255).astype("uint8")))
    return Image.alpha_composite(rim, figures)


def save_scene(name, shot, size, blur=1.2, full_colour=False):
    """The backdrop is a little out of focus. A palette keeps the file small, but its grain shows on a whole screen."""
    picture = Image.alpha_composite(shot.backdrop(size).filter(ImageFilter.GaussianBlur(blur)),
                                    shot.figures(size)).convert("RGB")
    if not full_colour:
        picture = picture.quantize(palette=picture.quantize(256, Image.MAXCOVERAGE, kmeans=2))
    picture.save(picture_path(f"illustrations/{name}"), optimize=True)


def save_cut_out(name, picture):
    picture.save(picture_path(f"illustrations/{name}"), optimize=True)
