"""Pictures that multiply Mordra's face: a clown, a cat, a pirate, and the soot of a blast."""

from math import cos, pi, sin

from PIL import Image, ImageDraw

from kit.paths import picture_path

SPAN, MIDDLE = 0.36, -0.03  # The pictures' side, and the height of their centre, in the head's units.
PIXELS = 1024  # Drawn large and shrunk, for smooth edges.


def place(x, z):
    """Where a point of the face, seen from the front, lies on the pictures: 0..1 from the top left."""
    return 0.5 - x / SPAN, 0.5 - (z - MIDDLE) / SPAN


class _Easel:
    def __init__(self):
        self.image = Image.new("RGB", (PIXELS, PIXELS), "white")
        self.draw = ImageDraw.Draw(self.image)

    def spot(self, x, z, width, height, colour):
        self.draw.ellipse([value * PIXELS for value in (*place(x + width, z + height), *place(x - width, z - height))],
                          colour)

    def stroke(self, points, thickness, colour):
        self.draw.line([tuple(value * PIXELS for value in place(*point)) for point in points], colour,
                       round(thickness / SPAN * PIXELS), "curve")
        for end in (points[0], points[-1]):
            self.spot(*end, thickness / 2, thickness / 2, colour)


def _clown(easel, side):
    easel.spot(side * 0.048, 0.03, 0.043, 0.06, "#38a0ff")
    easel.stroke([(0, -0.098), (side * 0.04, -0.092), (side * 0.066, -0.066)], 0.042, "#ff3848")
    easel.spot(0, -0.03, 0.026, 0.03, "#ff2030")


def _cat(easel, side):
    easel.spot(0, -0.035, 0.02, 0.022, "#302030")
    for rise in (-0.03, -0.004, 0.022):
        easel.stroke([(side * 0.036, -0.056 + rise / 3), (side * 0.1, -0.056 + rise)], 0.006, "#302030")
    for x in (0, 0.03, 0.06):
        easel.stroke([(side * x, 0.125), (side * x * 0.8, 0.085)], 0.012, "#ff7a10")


def _pirate(easel, side):
    if side > 0:
        easel.spot(0.05, 0.02, 0.046, 0.05, "#302030")
        easel.stroke([(0.12, -0.02), (-0.09, 0.125)], 0.012, "#302030")
    easel.stroke([(side * 0.006, -0.068), (side * 0.04, -0.075), (side * 0.07, -0.062), (side * 0.074, -0.042)], 0.016,
                 "#302030")
    easel.spot(0, -0.16, 0.025, 0.035, "#302030")


def _soot(easel, side):
    """A star of ash, which her spectacles kept off her eyes."""
    for ray in range(9):
        angle, reach = (ray - 4 + 0.25 * side) * pi / 9, 0.15 if ray % 2 else 0.115
        corners = [(0, -0.02), *((side * radius * cos(angle + aside) * 0.72, radius * sin(angle + aside) - 0.02)
                                 for radius, aside in ((0.085, -0.3), (reach, 0), (0.085, 0.3)))]
        easel.draw.polygon([tuple(value * PIXELS for value in place(*corner)) for corner in corners], "#384458")
    for x in (-0.05, 0.05):
        easel.spot(x, 0.008, 0.043, 0.046, "white")


def build():
    for name, design in (("face_paint_1", _clown), ("face_paint_2", _cat), ("face_paint_3", _pirate), ("soot", _soot)):
        easel = _Easel()
        for side in (-1, 1):
            design(easel, side)
        easel.image.resize((256, 256), Image.LANCZOS).save(picture_path(f"cast/{name}"))
