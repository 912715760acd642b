"""Eyes, lids, brows and mouth. Each piece is a function of the expression, so the morphs come from calling it again.

All is in the head's own units, inside an `at` that places the head.
"""

from dataclasses import dataclass
from math import cos, exp, pi, sin

import numpy as np
from mathutils import Matrix, Vector

from cast.rig.biped import SIDES, sided
from cast.rig.expressions import MORPHS, Expression
from cast.rig.limbs import surface_of
from kit.colours import smoothstep
from kit.geometry import loft, tube_surface
from kit.materials import finish
from kit.objects import gather, join
from kit.placement import at, current_frame
from kit.shapes import ball, lathe, mesh

SHUT = -0.3  # Radians above the eye's equator at which the lids meet.


@dataclass(frozen=True)
class Features:
    eye: tuple  # The right one's centre.
    eye_radius: float
    iris: str
    iris_size: float  # Radians.
    lid: float  # Radians above the equator at which the upper lid rests.
    lid_colour: str
    brow: tuple  # (x, z, radius) from the nose outwards.
    brow_colour: str
    mouth_height: float
    mouth_width: float
    resting_smile: float
    lip_colour: str
    lip_thickness: float
    cheek: tuple
    skin: str


class Face:
    def __init__(self, skull, features):
        self.features = features
        self.frame = current_frame()
        self._surface = surface_of([skull])
        self.skull_vertices = len(skull.data.vertices)
        self._morphed = []  # (object, function from an expression to its vertices)
        self.follow_jaw(skull)

    def on(self, x, z, lift=0.0):
        """The point of the skin seen from the front at (x, z), or the nearest to it."""
        point = self._surface.ray_cast(self.frame @ Vector((x, 1, z)), Vector((0, -1, 0)))[0]
        point = point or self._surface.find_nearest(self.frame @ Vector((x, 0.05, z)))[0]
        return self.frame.inverted() @ point + Vector((0, lift, 0))

    def follow_jaw(self, thing):
        resting = [self.frame.inverted() @ vertex.co for vertex in thing.data.vertices]
        self._morphed.append((thing, lambda _: resting))
        return thing

    def add_features(self):
        for _, sign in SIDES:
            self._piece(lambda e, s=sign: self._lid(s, *self._lids(s, e)[::2], 1), self.features.lid_colour)
            self._piece(lambda e, s=sign: self._lid(s, *self._lids(s, e)[1:], -1), self.features.skin)
            self._piece(lambda e, s=sign: self._lashes(s, e), "40283a")
            self._piece(lambda e, s=sign: self._brow(s, e), self.features.brow_colour)
        self._piece(lambda e: self._in_mouth(e, 0, 1, 0.002, rows=5), "4a1420", closed=False)
        self._piece(lambda e: self._in_mouth(e, 0.66, 1, 0.003, width=0.6), "e0607a", closed=False)
        self._piece(lambda e: self._in_mouth(e, 0, 0.2 + 0.27 * e.teeth, 0.004), "ffffff", closed=False)
        self._piece(lambda e: self._in_mouth(e, 1 - 0.47 * e.teeth**2, 1, 0.004), "f4f0ea", closed=False)
        self._piece(self._lips, self.features.lip_colour)

    def add_eyes(self, figure, sides=14):
        """Each is a node of its own with the material "Eye", so that the game can turn them red or green."""
        finish("Eye", shiny=1)
        radius, iris = self.features.eye_radius, self.features.iris_size

        def cap(angle, swell, colour, rings):
            profile = [(radius * swell * sin(a), radius * swell * cos(a)) for a in np.linspace(angle, 0.02, rings)]
            lathe((0, 0, 0), profile, "Eye_" + colour, sides, steps=1)

        for side, sign in SIDES:
            with gather() as parts, at(sided(self.features.eye, sign), rx=-94, rz=sign * 3):
                cap(2.6, 1, "ffffff", 9)
                cap(iris, 1.015, "1f3a38", 3)
                cap(iris * 0.88, 1.03, self.features.iris, 3)
                cap(iris * 0.52, 1.04, "181018", 2)
                ball((radius * 0.14, -radius * 0.16, radius * 1.02), (0.0035, 0.0035, 0.0012), "Eye_ffffff", sides=6)
            figure.attach(join(parts, side + "Eye", pivot=sided(self.features.eye, sign)), side + "Gaze")

    def add_morphs(self):
        for thing, vertices in self._morphed:
            thing.shape_key_add(name="Basis")
            for name, expression in MORPHS.items():
                points = thing.shape_key_add(name=name, from_mix=False).data
                for point, vertex in zip(points, vertices(expression)):
                    point.co = self.frame @ self._stretched(Vector(vertex), expression)

    def _piece(self, surface, paint, closed=True):
        thing = mesh(*surface(Expression()), paint, closed=closed)
        self._morphed.append((thing, lambda expression: surface(expression)[0]))

    def _stretched(self, point, expression):
        """The jaw drops and the cheeks swell, with all that lies on them."""
        mouth = self.features.mouth_height
        jaw = smoothstep(mouth + 0.012, mouth - 0.04, point.z) * smoothstep(-0.05, 0.04, point.y)
        sign = 1 if point.x > 0 else -1
        cheek = exp(-(point - sided(self.features.cheek, sign)).length_squared / 0.0018) * min(1, abs(point.x) / 0.04)
        return (point + Vector((0, 0, -0.034 * expression.open * jaw))
                + Vector((sign * 0.03, 0.012, -0.004)) * cheek * expression.cheeks)

    def _lids(self, sign, expression):
        """The angles of the upper and the lower lid's edge, and their slant."""
        wink = expression.lopsided * (0.7 if sign > 0 else -1)
        resting = self.features.lid
        upper = np.interp(expression.lid + wink, (-1, 0, 1.2), (SHUT, resting, 1.15))
        lower = np.interp(expression.squint - min(0, wink), (0, 1), (-0.95, SHUT))
        return upper, lower, -sign * (0.06 + 0.36 * expression.frown)

    def _on_lid(self, sign, around, up, slant, swell=1.1):
        direction = Vector((cos(up) * cos(around), cos(up) * sin(around), sin(up)))
        return sided(self.features.eye, sign) + Matrix.Rotation(slant, 3,
                                                                "Y") @ direction * self.features.eye_radius * swell

    def _lid(self, sign, edge, slant, pole):
        arounds = np.linspace(-0.5, pi + 0.5, 10)
        return loft([[self._on_lid(sign, around, up, slant, 1.13 if pole > 0 else 1.1) for around in arounds]
                     for up in np.linspace(edge, pole * 1.5, 6 if pole > 0 else 4)])

    def _lashes(self, sign, expression):
        upper, _, slant = self._lids(sign, expression)
        return tube_surface([(*self._on_lid(sign, around, upper, slant, 1.13), 0.003)
                             for around in np.linspace(0, pi, 9)], 4, 1)

    def _brow(self, sign, expression):
        lift = 0.014 * (expression.brows + sign * 0.7 * expression.lopsided)
        slants = np.linspace(-0.02, 0.008, len(self.features.brow)) * expression.frown
        return tube_surface([(*self.on(sign * x, z + lift + slant, 0.011), radius)
                             for (x, z, radius), slant in zip(self.features.brow, slants)], 6, 2)

    def _mouth_point(self, expression, across, down, lift):
        """`across` runs from -1 to 1 between the corners, and `down` from 0 at the upper lip to 1 at the lower."""
        features = self.features
        x = features.mouth_width * (1 + 0.5 * expression.wide) * across + 0.012 * expression.lopsided
        gap = (0.003 + 0.036 * expression.open) * max(0, 1 - abs(across) ** 2.6) ** 0.5
        curve = 0.011 * (features.resting_smile + expression.smile) * (across**2 - 0.3)
        z = features.mouth_height + curve + gap * (0.3 - down) + 0.008 * expression.lopsided * across
        return self.on(x, z, lift)

    def _in_mouth(self, expression, top, bottom, lift, rows=3, width=1):
        columns = np.sin(np.linspace(-1.45, 1.45, 9)) * width
        vertices = [self._mouth_point(expression, across, down, lift)
                    for across in columns for down in np.linspace(min(bottom, 1), min(top, bottom - 0.01), rows)]
        corners = [column * rows + row for column in range(len(columns) - 1) for row in range(rows - 1)]
        return vertices, [(corner, corner + 1, corner + rows + 1, corner + rows) for corner in corners]

    def _lips(self, expression):
        thickness = self.features.lip_thickness * (1 - 0.3 * min(1, expression.open * 2))
        rings = []
        for angle in np.linspace(0, 2 * pi, 21):
            centre = self._mouth_point(expression, cos(angle), 0 if sin(angle) > 0 else 1, 0.003)
            outwards, radius = Vector((cos(angle), 0, sin(angle))), thickness * (0.55 + 0.45 * abs(sin(angle)))
            rings.append([centre + (outwards * (0.5 + cos(a)) + Vector((0, sin(a), 0))) * radius
                          for a in np.arange(5) * 2 * pi / 5])
        return loft(rings)
