"""Mordra from the neck down, and the bones that drape her skirt over her legs."""

from math import atan2, cos, pi, sin

import numpy as np
from mathutils import Vector

from cast.rig import limbs
from cast.rig.biped import SIDES, Build, Y, Z, sided
from cast.rig.figure import along, weighted
from kit.colours import smoothstep
from kit.geometry import circle, loft
from kit.materials import tint
from kit.placement import at
from kit.shapes import ball, box, lathe, mesh, tube

SKIN, PLUM, DEEP, LACE, GOLD, JADE, LEATHER = "f6c7a4", "8e3a80", "5c2558", "fff6e6", "e9b64a", "2fb0a0", "3a2038"

HEAD_CENTRE, HEAD_SCALE = Vector((0, 0.02, 1.67)), 1.2
EYE = (0.047, 0.084, 0.022)  # In the head's units.
BUILD = Build(pelvis="MordraPelvis", spine=1.02, chest=1.17, neck=1.42, head=1.53, hip=(0.08, 0, 0.92),
              knee=(0.08, 0.015, 0.51), ankle=(0.08, 0, 0.1), shoulder=(0.175, 0, 1.325), elbow=(0.235, -0.015, 1.06),
              wrist=(0.28, 0, 0.8), eye=HEAD_CENTRE + Vector(EYE) * HEAD_SCALE, hand_size=1.1)

# Each half of the skirt hangs on three hoops that ride on its leg: (name, height).
HOOPS = (("SkirtHem", 0.3), ("SkirtKnee", 0.51), ("SkirtLap", 0.76))
SKIRT_BONES = [(side + name, BUILD.pelvis, sided((0.08, 0, height), sign)) for side, sign in SIDES for name,
               height in HOOPS]
SKIRT_PROFILE = ((0.3, 0.272), (0.51, 0.25), (0.76, 0.21), (0.9, 0.175), (0.97, 0.14), (1.02, 0.097))  # Height, radius.


def drape_skirt(posture, pose):
    """A hoop flattens as its thigh comes level, as cloth lies on a lap, and spreads towards the other leg in a stride."""
    for (name, _), leg, towards_shin in zip(HOOPS, ("Shin", "Thigh", "Thigh"), (0.7, 0.5, 0)):
        centres = {side: posture.carry(side + leg) @ posture.figure.joints[side + name] for side, _ in SIDES}
        for side, other in (("Left", "Right"), ("Right", "Left")):
            thigh, shin = (posture.world[side + bone].to_quaternion() for bone in ("Thigh", "Shin"))
            rotation = thigh.slerp(shin, towards_shin)
            level = smoothstep(0.85, 0.15, abs((thigh @ Z).z))
            spread = np.clip((centres[other] - centres[side]).dot(rotation @ Y) * 0.25, -0.12, 0.12)
            flare = 1 + float(pose["flare"]) * (0.25 + towards_shin)
            posture.put(side + name, centres[side] + rotation @ Y * float(spread), rotation,
                        ((1 - 0.2 * level) * flare, (1 - 0.52 * level + 1.5 * abs(spread)) * flare, 1))


def _skirt_weights(point):
    right = smoothstep(-0.075, 0.075, point.x)
    chain = along(point.z, [(height, name) for name, height in HOOPS] + [(0.99, BUILD.pelvis)])
    weights = {BUILD.pelvis: chain.pop(BUILD.pelvis)}
    for name, weight in chain.items():
        weights.update({"Right" + name: weight * right, "Left" + name: weight * (1 - right)})
    return weights


def _skirt(detail):
    sides = 48 if detail == 1 else 72

    def band(heights, paint, swell=0.0):
        rings = []
        for height in heights:
            radius = np.interp(height, *zip(*SKIRT_PROFILE)) + swell
            folds = 0.05 * smoothstep(1.05, 0.7, height)
            rings.append([(radius * (1 + folds * cos(12 * a)) * cos(a),
                           0.86 * radius * (1 + folds * cos(12 * a)) * sin(a),
                           height) for a in circle(sides)])
        cloth = mesh(*loft(rings, caps=False), paint, closed=False)
        tint(cloth, DEEP,
             lambda point: 0.22 * (1 - cos(12 * atan2(point.y / 0.86, point.x))) * smoothstep(1.05, 0.7, point.z))

    band((0.3, 0.345), PLUM)
    band((0.345, 0.39), GOLD)
    band((0.39, 0.45, 0.51, 0.59, 0.67, 0.76, 0.83, 0.9, 0.97, 1.02), PLUM)
    # The petticoat closes the skirt from below.
    lathe((0, 0, 0), [(0.02, 0.42), (0.2, 0.33), (0.268, 0.25), (0.25, 0.315)], LACE, 48 if detail == 1 else 96, 1,
          0.86, 0.045, 24, caps=False)


def _bodice(detail):
    sides = round(16 * detail)
    lathe((0, 0, 0), [(0.09, 0.99), (0.105, 1.1), (0.15, 1.235), (0.15, 1.32), (0.09, 1.395), (0.04, 1.42)], PLUM,
          sides, 2, 0.8)
    lathe((0, 0, 0), [(0.128, 0.985), (0.113, 1.02), (0.107, 1.06)], LEATHER, sides, 1, 0.88)
    box((0, 0.102, 1.02), (0.062, 0.018, 0.06), GOLD, 0.01, steps=1)
    lathe((0, 0, 0), [(0.156, 1.345), (0.122, 1.393), (0.056, 1.424), (0.046, 1.45), (0.062, 1.485)], LACE,
          48 if detail == 1 else 72, 1 if detail == 1 else 2, 0.92, 0.06, 12)
    ball((0, 0.066, 1.425), (0.026, 0.012, 0.032), GOLD, sides=10)
    ball((0, 0.074, 1.425), (0.018, 0.01, 0.023), JADE, sides=10)
    for height, forward in ((1.11, 0.087), (1.18, 0.107), (1.25, 0.122)):
        ball((0, forward, height), 0.012, GOLD, sides=6)
    tube([(0, 0, 1.43, 0.034), (0, 0.002, 1.5, 0.032), (0, 0.005, 1.6, 0.036)], SKIN, 10, 2)


def _sleeve(sign, detail):
    shoulder, elbow, wrist = (sided(point, sign) for point in (BUILD.shoulder, BUILD.elbow, BUILD.wrist))
    sides = round(10 * detail)
    with at(shoulder, ry=-sign * 12):
        lathe((0, 0, 0), [(0.04, -0.115), (0.07, -0.06), (0.08, 0), (0.058, 0.058), (0.005, 0.078)], PLUM,
              round(16 * detail), 2, 1, 0.03)
    tube([(*shoulder.lerp(elbow, 0.3), 0.043), (*shoulder.lerp(elbow, 0.8), 0.037), (*elbow, 0.038),
          (*elbow.lerp(wrist, 0.2), 0.036), (*elbow.lerp(wrist, 0.95), 0.028)], PLUM, sides, 2)
    with at(wrist, ry=-sign * 10):
        lathe((0, 0, -0.012), [(0.048, 0), (0.031, 0.055)], LACE, 16 if detail == 1 else 32, 1, 1, 0.09)


def _leg(sign, detail):
    sides = round(8 * detail)
    with at((sign * BUILD.hip[0], 0, 0)):
        tube([(0, 0.012, 0.42, 0.042), (0, 0.015, 0.51, 0.046), (0, 0.012, 0.6, 0.05), (0, 0, 0.9, 0.06)], PLUM, 6, 1)
        heights = np.linspace(0.16, 0.44, 8)
        for stripe, (low, high) in enumerate(zip(heights, heights[1:])):
            profile = [(0.026 + 0.016 * sin((height - 0.16) / 0.28 * pi * 0.62), height) for height in (low, high)]
            lathe((0, 0.005, 0), profile, DEEP if stripe % 2 else "e8d4e6", sides, 1, caps=False)
        tube([(0, 0.004, 0.185, 0.036), (0, 0, 0.13, 0.03), (0, -0.005, 0.07, 0.04)], LEATHER, sides, 2)
        tube([(0, -0.05, 0.075, 0.018), (0, -0.01, 0.075, 0.042), (0, 0.08, 0.038, 0.038), (0, 0.15, 0.026, 0.024),
              (0, 0.205, 0.04, 0.004)], LEATHER, sides, 2)
        lathe((0, -0.022, 0), [(0.02, 0), (0.016, 0.025), (0.03, 0.06)], LEATHER, 6, 1)
        with at((0, 0.075, 0.078), rx=-28):
            box((0, 0, 0), (0.045, 0.034, 0.01), GOLD, 0)


def make_body(detail):
    """Returns the parts, bound to their bones."""
    with weighted(_skirt_weights) as parts:
        _skirt(detail)
    with weighted(limbs.trunk_weights(BUILD)) as bodice:
        _bodice(detail)
    for side, sign in SIDES:
        with weighted(limbs.arm_weights(BUILD, side)) as sleeve:
            _sleeve(sign, detail)
        with weighted(limbs.leg_weights(BUILD, side)) as leg:
            _leg(sign, detail)
        parts += sleeve + leg + limbs.hand(BUILD, side, sign, SKIN, 700 * detail**2, plump=1.12)
    return parts + bodice
