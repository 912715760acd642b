"""Contact sheets for the animator's own eyes: a row of frames for each clip, in art/.cache/."""

import numpy as np

from kit.objects import gather, remove
from kit.paths import CACHE
from kit.picture import render
from kit.placement import at
from kit.shapes import box

COLUMNS, ROWS = 12, 6
SEAT_HEIGHT = 0.48


def draw_sheets(figure, clips, name, cell=(1.25, 2.25), pixels_per_metre=125):
    figure.hide()
    for first in range(0, len(clips), ROWS):
        page = clips[first:first + ROWS]
        with gather() as made:
            for row, clip in enumerate(page):
                _, poses = clip.sample()
                for column, frame in enumerate(np.linspace(0, len(poses) - 1, COLUMNS + 2)[1:-1].round().astype(int)):
                    with at((-(column + 0.5) * cell[0], 0, -(row + 0.96) * cell[1]), rx=-8), at(rz=-35):
                        figure.statue(poses[frame], clip.props)
                        box((0, 0, -0.01), (0.8, 0.8, 0.02), "c8b8a0", 0)
                        if "Sit" in clip.name:
                            box((0, 0, SEAT_HEIGHT / 2), (0.55, 0.5, SEAT_HEIGHT), "55a8bd", 0)
        width, height = COLUMNS * cell[0], len(page) * cell[1]
        size = round(width * pixels_per_metre), round(height * pixels_per_metre)
        render(CACHE / f"{name}_{first // ROWS}.png", size, (-width / 2, 20, -height / 2), (-width / 2, 0, -height / 2),
               samples=3, orthographic_width=width)
        remove(made)
