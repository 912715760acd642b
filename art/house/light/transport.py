"""How much light reaches a point. Every result has six numbers: the day's red, green and blue, then the lamps'."""

import numpy as np

from kit.colours import linear

SUN_COLOUR = linear("fff0d2")
SKY_COLOUR = linear("cfe2ff")
CONTACT_REACH = 0.7  # Metres within which a surface shades another from ambient light.
LAMP_SIZE = 0.06  # Metres around a lamp within which its own fitting casts no shadow.

_random = np.random.default_rng(7)


def _unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


def _visible(tracer, points, targets, wanted):
    offsets = targets[wanted] - points[wanted]
    distances = np.linalg.norm(offsets, axis=1)
    seen = np.zeros(len(points), "float32")
    seen[wanted] = tracer.trace(points[wanted], offsets / distances[:, None],
                                np.maximum(distances - LAMP_SIZE, 0))["triangle"] < 0
    return seen


def _from_ball(tracer, points, centre, radius, strength, rays):
    """Scales `strength` by how much of a round light each point sees."""
    seen = sum(_visible(tracer, points, centre + _unit(_random.normal(size=points.shape)) * radius, strength > 0.004)
               for _ in range(rays))
    return strength * seen / rays


def sunlight(tracer, points, normals, towards_sun, rays):
    facing = np.clip(normals @ towards_sun, 0, 1)
    return _from_ball(tracer, points, points + towards_sun * 60, 1.0, facing, rays)[:, None] * SUN_COLOUR


def _falloff(points, normals, centre, softness):
    """Gentler than the inverse square, so that a wall beside a lamp glows and does not burn."""
    offsets = centre - points
    squared = np.sum(offsets**2, 1)
    directions = offsets / np.sqrt(squared + 1e-9)[:, None]
    return np.clip(np.sum(normals * directions, 1), 0, 1) ** 0.8 / (softness + squared), directions


def lamplight(tracer, points, normals, lamps, rays):
    total = np.zeros_like(points)
    for lamp in lamps:
        strength, _ = _falloff(points, normals, lamp.position, 0.5 + 3 * lamp.radius)
        total += _from_ball(tracer, points, lamp.position, lamp.radius, strength, rays)[:, None] * lamp.colour
    return total * 2.2


def window_light(tracer, points, normals, windows, rays):
    total = np.zeros_like(points)
    for centre, inward, area in windows:
        strength, directions = _falloff(points, normals, centre + inward * 0.25, 2.0)
        strength *= np.clip(0.25 - directions @ inward, 0, 1) * area
        total += _from_ball(tracer, points, centre + inward * 0.25, 0.33, strength, rays)[:, None] * SKY_COLOUR
    return total


def hemisphere(normals, count):
    """Yields `count` cosine-weighted directions for each normal: one spiral, turned differently at each point."""
    tangent = _unit(np.cross(normals, (0.31, 0.17, 0.93))).astype("float32")
    other = np.cross(normals, tangent)
    turn, shift = _random.random((2, len(normals), 1), "float32")
    for index in range(count):
        height, angle = (index + shift) / count, (turn + index * 0.618034) * 2 * np.pi
        yield np.sqrt(height) * (np.cos(angle) * tangent + np.sin(angle) * other) + np.sqrt(1 - height) * normals


class Surroundings:
    """What each point sees: traced once, then used for every bounce."""

    def __init__(self, scene, points, normals, rays):
        self.seen = []
        backs, self.openness, self.sky = np.zeros((3, len(points)), "float32")
        for directions in hemisphere(normals, rays):
            hits = scene.tracer.trace(points, directions)
            missed = hits["triangle"] < 0
            backs += ~missed & (np.sum(hits["normal"] * directions, 1) > 0)
            self.openness += np.minimum(hits["far"] / CONTACT_REACH, 1) / rays
            self.sky += missed / np.float32(rays)
            self.seen.append(scene.samples_hit(hits))
        self.valid = backs / rays < 0.2

    def bounce(self, radiance):
        return sum(radiance[samples] for samples in self.seen) / len(self.seen)
