"""Mordra's head. Everything is in the head's own units, inside in_head()."""

from math import cos, exp, pi, sin

import numpy as np
from mathutils import Vector

from cast.mordra.body import DEEP, EYE, HEAD_CENTRE, HEAD_SCALE, JADE, LACE, SKIN
from cast.rig.biped import SIDES
from cast.rig.face import Face, Features
from cast.rig.figure import weighted
from kit.colours import smoothstep
from kit.materials import tint
from kit.placement import at, current_frame
from kit.shapes import ball, fuse, lathe, tube

HAIR, PALE_HAIR, RIMS = "c9c6d6", "e2e0ec", "8a4420"
BUN_BASE = Vector((0, -0.04, 0.18))
BUN_BONE = ("Bun", "Head", HEAD_CENTRE + BUN_BASE * HEAD_SCALE)

FEATURES = Features(eye=EYE, eye_radius=0.034, iris="3cae8c", iris_size=0.5, lid=0.36, lid_colour="d99ab0",
                    brow=((0.014, 0.068, 0.006), (0.04, 0.078, 0.009), (0.066, 0.086, 0.007), (0.086, 0.07, 0.002)),
                    brow_colour="625a76", mouth_height=-0.09, mouth_width=0.034, resting_smile=-0.55,
                    lip_colour="c23a58", lip_thickness=0.0052, cheek=(0.066, 0.075, -0.065), skin=SKIN)


def in_head():
    return at(HEAD_CENTRE, scale=HEAD_SCALE)


def _skull(detail):
    blobs = [ball((0, 0, 0.02), (0.115, 0.115, 0.13), SKIN, sides=24),
             ball((0, 0.025, -0.065), (0.092, 0.09, 0.1), SKIN, sides=24), ball((0, 0.068, -0.15), 0.031, SKIN),
             tube([(0, 0.09, 0.025, 0.014), (0, 0.135, -0.01, 0.021), (0, 0.175, -0.032, 0.016),
                   (0, 0.215, -0.046, 0.007)], SKIN, 12)]
    for _, sign in SIDES:
        blobs += [ball((sign * 0.06, 0.065, -0.04), 0.036, SKIN),
                  ball((sign * 0.115, 0, -0.015), (0.016, 0.02, 0.034), SKIN),
                  ball((sign * 0.018, 0.125, -0.038), 0.015, SKIN)]
    skull = fuse(blobs, SKIN, 0.005, 22, 2000 * detail**2)
    to_head = current_frame().inverted()

    def blush(position):
        x, y, z = to_head @ position
        cheek = exp(-(Vector((abs(x), y, z)) - Vector((0.068, 0.09, -0.05))).length_squared / 0.0008)
        return 0.7 * cheek + 0.6 * smoothstep(0.14, 0.22, y)

    return tint(skull, "ee8a80", blush)


def _hair(detail):
    ball((0, -0.03, 0.055), (0.122, 0.115, 0.122), HAIR, sides=12)
    for lock in range(16):
        angle = (lock + 0.5) * pi / 8
        root = -0.035 + 0.165 * smoothstep(-0.1, 0.95, cos(angle))
        radius = 0.1 - 0.018 * max(0, cos(angle)) ** 3
        tube([(radius * 0.9 * sin(angle), radius * 0.95 * cos(angle) - 0.005, root, 0.014),
              (0.112 * sin(angle), 0.096 * cos(angle) - 0.016, root * 0.55 + 0.08, 0.032),
              (0.078 * sin(angle), 0.07 * cos(angle) - 0.03, 0.166, 0.03),
              (0.02 * sin(angle), 0.02 * cos(angle) - 0.04, 0.182, 0.015)],
             HAIR if lock % 2 else PALE_HAIR, round(8 * detail), 3 if detail == 1 else 4)


def _bun(detail):
    with at(BUN_BASE, rx=10):
        lathe((0, 0, 0), [(0.05, -0.005), (0.058, 0.012), (0.05, 0.03)], DEEP, 12, 1)
        lathe((0, 0, 0.018), [(0.04, 0), (0.078, 0.028), (0.08, 0.062), (0.05, 0.098), (0.004, 0.108)], HAIR,
              30 if detail == 1 else 60, 2, 1, 0.05, 10)
        tube([(0.13, 0, 0.045, 0.004), (-0.13, 0, 0.11, 0.005)], "f0b93c", 5, 1)
        ball((-0.13, 0, 0.11), 0.015, JADE, sides=8)


def _spectacles():
    for _, sign in SIDES:
        rim = [(sign * 0.052 + 0.04 * cos(a), 0.139 - 0.012 * (1 + sign * cos(a)), -0.008 + 0.032 * sin(a), 0.0028)
               for a in np.linspace(pi, 2 * pi, 11)]
        tube(rim, RIMS, 4, 1)
        tube([rim[0], rim[-1]], RIMS, 4, 1)
        tube([(sign * 0.092, 0.115, -0.008, 0.0025), (sign * 0.117, 0.06, 0.003, 0.0025),
              (sign * 0.116, 0, 0.015, 0.0025)], RIMS, 4, 2)
    tube([(-0.013, 0.139, -0.008, 0.0028), (0, 0.154, 0.004, 0.0028), (0.013, 0.139, -0.008, 0.0028)], RIMS, 4, 2)


def make_head(figure, detail):
    """Returns the face, the parts that its morphs move, and the parts that they do not."""
    with in_head():
        with weighted("Head") as skin:
            face = Face(_skull(detail), FEATURES)
            face.add_features()
        face.add_eyes(figure, round(14 * detail))
        with weighted("Head") as hair:
            _hair(detail)
            _spectacles()
            for _, sign in SIDES:
                ball((sign * 0.12, 0.005, -0.058), 0.013, LACE, sides=8)
        with weighted("Bun") as bun:
            _bun(detail)
    return face, skin, hair + bun
