"""The cat's model and skeleton. Its pose has a channel for each bone, a turn as in rig/pose.py."""

from math import sin

from cast.rig.biped import SIDES
from cast.rig.figure import Figure, Posture, along, weighted
from cast.rig.limbs import shade_creases
from cast.rig.pose import changed, turn
from kit.colours import smoothstep
from kit.materials import tint
from kit.placement import at
from kit.shapes import ball, lathe, tube

FUR, STRIPE, CREAM, PINK = "f29a3c", "c9661f", "fff4e0", "f590a8"
LEGS = [(side + end, sign * 0.045, forward, parent) for side, sign in SIDES
        for end, forward, parent in (("Front", 0.1, "Chest"), ("Hind", -0.11, "Hips"))]
BONES = [("Hips", None, (0, -0.1, 0.19)), ("Chest", "Hips", (0, 0.02, 0.19)), ("Head", "Chest", (0, 0.14, 0.25)),
         ("Jaw", "Head", (0, 0.21, 0.27)), ("Tail", "Hips", (0, -0.17, 0.22)), ("TailTip", "Tail", (0, -0.23, 0.33))]
for _leg, _x, _y, _parent in LEGS:
    BONES += [(_leg, _parent, (_x, _y, 0.18)), (_leg + "Paw", _leg, (_x, _y, 0.09))]
STAND = changed({}, at=(0, 0, 0), **{bone: (0, 0, 0) for bone, _, _ in BONES})


def _solve(figure, pose):
    posture = Posture(figure)
    for bone, parent, _ in BONES:
        posture.bend(bone, turn(pose[bone]), (0, 0, 0) if parent else pose["at"])
    return posture


def _head():
    ball((0, 0, 0), (0.1, 0.082, 0.078), FUR, 0.9, 18)
    ball((0, 0.088, -0.012), (0.012, 0.008, 0.008), PINK, sides=6)
    for x in (-0.028, 0, 0.028):
        ball((x, 0.025, 0.066), (0.007, 0.03, 0.012), STRIPE, sides=6)
    for _, sign in SIDES:
        with at(scale=(sign, 1, 1)):
            ball((0.04, 0.062, 0.016), (0.025, 0.018, 0.027), "d8f27a", sides=10)
            ball((0.039, 0.077, 0.016), (0.011, 0.006, 0.02), "201820", sides=8)
            ball((0.034, 0.082, 0.025), 0.004, "ffffff", sides=5)
            ball((0.019, 0.072, -0.028), (0.025, 0.018, 0.018), CREAM, sides=8)
            for tilt in (-0.015, 0.008):
                tube([(0.03, 0.082, -0.026, 0.0016), (0.135, 0.075, -0.026 + 2 * tilt, 0.001)], "ffffff", 3, 1)
            with at((0.058, 0, 0.045), ry=22):
                lathe((0, 0, 0), [(0.04, 0), (0.003, 0.075)], FUR, 8, 1, 0.55)
                lathe((0, 0.011, 0.01), [(0.025, 0), (0.002, 0.05)], PINK, 6, 1, 0.5)


def make_cat():
    figure = Figure("Cat", BONES, _solve)
    with weighted(lambda point: along(point.y, [(-0.06, "Hips"), (0.07, "Chest")])) as parts:
        body = tube([(0, -0.195, 0.2, 0.02), (0, -0.15, 0.195, 0.068), (0, -0.05, 0.185, 0.078), (0, 0.05, 0.19, 0.074),
                     (0, 0.12, 0.205, 0.066), (0, 0.17, 0.25, 0.04)], FUR, 12, 4)
        tint(body, STRIPE, lambda point: smoothstep(0.2, 0.6, sin(point.y * 85)) * smoothstep(0.18, 0.23, point.z))
        tint(body, CREAM, lambda point: smoothstep(0.17, 0.13, point.z - max(0, point.y - 0.1)))
    with weighted("Head") as head, at((0, 0.19, 0.3)):
        _head()
    with weighted("Jaw") as jaw:
        ball((0, 0.245, 0.252), (0.024, 0.026, 0.012), CREAM, sides=8)
        ball((0, 0.247, 0.259), (0.017, 0.019, 0.008), PINK, sides=6)
    with weighted(lambda point: along(point.z,
                                      [(0.2, "Hips"), (0.24, "Tail"), (0.3, "Tail"), (0.37, "TailTip")])) as tail:
        fur = tube([(0, -0.16, 0.21, 0.02), (0, -0.22, 0.27, 0.021), (0, -0.235, 0.36, 0.023), (0, -0.21, 0.43, 0.02),
                    (0, -0.19, 0.45, 0.006)], FUR, 8, 4)
        tint(fur, STRIPE, lambda point: smoothstep(0, 0.5, sin(point.z * 95)))
    for leg, x, y, _ in LEGS:
        with weighted(lambda point, name=leg: along(point.z, [(0.07, name + "Paw"), (0.11, name)])) as limb:
            tube([(x, y, 0.22, 0.015), (x, y, 0.17, 0.042 if y < 0 else 0.031), (x, y, 0.09, 0.023),
                  (x, y, 0.02, 0.021)], FUR, 8, 2)
            ball((x, y + 0.01, 0.018), (0.026, 0.033, 0.019), CREAM, sides=8)
        parts += limb
    shade_creases(parts + head, reach=0.025)
    figure.add_skin(parts + head + jaw + tail, "Fur")
    return figure
