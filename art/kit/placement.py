"""`with at(...)` moves, turns and scales whatever is made inside it. The contexts nest."""

from contextlib import contextmanager
from math import radians

from mathutils import Euler, Matrix, Vector

_frames = [Matrix()]


def current_frame():
    return _frames[-1]


@contextmanager
def within(matrix):
    _frames.append(_frames[-1] @ matrix)
    try:
        yield
    finally:
        _frames.pop()


def at(position=(0, 0, 0), rz=0, rx=0, ry=0, scale=1):
    """Angles are degrees, applied X, Y, Z. `scale` is one factor or three; a negative one mirrors."""
    factors = (scale,) * 3 if isinstance(scale, (int, float)) else scale
    rotation = Euler([radians(angle) for angle in (rx, ry, rz)])
    return within(Matrix.LocRotScale(Vector(position), rotation, Vector(factors)))
