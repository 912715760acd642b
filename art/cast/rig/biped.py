"""The skeleton of a person, and how a pose (pose.py) moves it."""

from dataclasses import dataclass
from math import acos, radians

import numpy as np
from mathutils import Matrix, Quaternion, Vector

from cast.rig.figure import Figure, Posture
from cast.rig.pose import CURL, ELBOW, PLACES, TWIST, turn

SIDES = (("Left", -1), ("Right", 1))
X, Y, Z = Vector((1, 0, 0)), Vector((0, 1, 0)), Vector((0, 0, 1))
HANDSHAKE = Quaternion(X, radians(90))  # From a hanging hand to one whose fingers point forward.
PALM, KNUCKLES, MID_FINGER = 0.065, 0.095, 0.14  # Below the wrist, on a hand of size 1.
ARM_STRETCH = 1.15  # A cartoon arm gives a little rather than fall short.


@dataclass(frozen=True)
class Build:
    """Joints at rest: heights on the middle line, and points of the right side."""
    pelvis: str
    spine: float
    chest: float
    neck: float
    head: float
    hip: tuple
    knee: tuple
    ankle: tuple
    shoulder: tuple
    elbow: tuple
    wrist: tuple
    eye: tuple
    hand_size: float = 1


def sided(point, sign):
    return Vector((point[0] * sign, point[1], point[2]))


def arm_bones(build, side, sign, trunk):
    def in_hand(forward, down):
        return Vector(build.wrist) + Vector((0, forward, -down)) * build.hand_size

    bones = [("Arm", "Shoulder", build.shoulder), ("Forearm", "Arm", build.elbow), ("Hand", "Forearm", build.wrist),
             ("Fingers", "Hand", in_hand(0, KNUCKLES)), ("FingerTips", "Fingers", in_hand(0, MID_FINGER)),
             ("Index", "Hand", in_hand(0.03, KNUCKLES)), ("IndexTip", "Index", in_hand(0.03, MID_FINGER)),
             ("Thumb", "Hand", in_hand(0.025, 0.03))]
    return [(side + "Shoulder", trunk, (sign * 0.04, 0, build.shoulder[2])),
            *((side + bone, side + parent, sided(point, sign)) for bone, parent, point in bones)]


def add_grips(figure):
    """Sockets inside the fists."""
    for side, sign in SIDES:
        inside = Vector(figure.build.wrist) + Vector((-0.032, 0, -0.085)) * figure.build.hand_size
        figure.socket(side + "Grip", side + "Hand", sided(inside, sign))


class Biped(Figure):
    def __init__(self, name, build, more_bones=(), solve_more=None):
        bones = [(build.pelvis, None, (0, 0, build.hip[2])), ("Spine", build.pelvis, (0, 0, build.spine)),
                 ("Chest", "Spine", (0, 0, build.chest)), ("Neck", "Chest", (0, 0, build.neck)),
                 ("Head", "Neck", (0, 0, build.head))]
        for side, sign in SIDES:
            bones += [*arm_bones(build, side, sign, "Chest"), (side + "Thigh", build.pelvis, sided(build.hip, sign)),
                      (side + "Shin", side + "Thigh", sided(build.knee, sign)),
                      (side + "Foot", side + "Shin", sided(build.ankle, sign)),
                      (side + "Gaze", "Head", sided(build.eye, sign))]
        super().__init__(name, bones + list(more_bones), _solve)
        self.build = build
        self.solve_more = solve_more


def _solve(figure, pose):
    posture = Posture(figure)
    pelvis = figure.joints[figure.build.pelvis]
    floor = (Matrix.Translation(Vector(pose["move"]) + pelvis) @ turn(pose["spin"]).to_matrix().to_4x4()
             @ Matrix.Translation(-pelvis))
    posture.put(figure.build.pelvis, floor @ (pelvis + Vector(pose["at"])), floor.to_quaternion() @ turn(pose["hips"]))
    for bone in ("Spine", "Chest"):
        posture.bend(bone, turn(pose["spine"] / 2), (0, 0, pose["stretch"] / 2))
    squash = 1 + float(pose["squash"])
    posture.bend("Neck", turn(pose["head"] * 0.4))
    posture.bend("Head", turn(pose["head"] * 0.6), (0, 0, pose["neck"]), (squash**0.7, squash**0.3, 1 / squash))

    spaces = [posture.carry("Chest"), posture.carry("Head"), posture.carry(figure.build.pelvis), floor]
    for side, sign in SIDES:
        solve_arm(posture, side, sign, pose[side.lower()], pose["shrug"], spaces)
        _solve_leg(posture, side, sign, pose[side.lower() + "_foot"], floor)
        pop = float(pose["pop"])
        posture.bend(side + "Gaze", turn((-pose["gaze"][1], 0, pose["gaze"][0] - sign * pose["cross"])),
                     (sign * 0.008 * pop, 0.035 * pop, 0.008 * pop), (1 + 0.4 * pop,) * 3)
    # Shut lids are shut whatever the expression, so a blink takes over from it.
    posture.morphs = np.array([*(pose["face"] * (1 - 0.6 * pose["blink"])), pose["blink"], pose["talk"]]).clip(0, 1)
    if figure.solve_more:
        figure.solve_more(posture, pose)
    return posture


def _frame(along, hinge):
    along = along.normalized()
    hinge = (hinge - along * hinge.dot(along)).normalized()
    return Matrix((hinge, along, hinge.cross(along))).transposed().to_quaternion()


def _reach(posture, bones, start, goal, bulge, resting_bulge, stretch=1):
    """Poses two bones so that their joint sticks out towards `bulge`. Returns where the third begins."""
    rest = [posture.figure.joints[bone] for bone in bones]
    upper, lower = (rest[1] - rest[0]).length, (rest[2] - rest[1]).length
    along, distance = (goal - start).normalized(), (goal - start).length
    give = min(stretch, max(1, distance / (upper + lower) / 0.995))
    upper, lower = upper * give, lower * give
    distance = min(max(distance, abs(upper - lower) + 0.03), (upper + lower) * 0.998)
    hinge = along.cross(bulge).normalized()
    opening = acos((upper**2 + distance**2 - lower**2) / (2 * upper * distance))
    points = [start, start + Quaternion(hinge, opening) @ along * upper, start + along * distance]
    resting_hinge = (rest[2] - rest[0]).cross(resting_bulge)
    for index in (0, 1):
        rotation = (_frame(points[index + 1] - points[index], hinge)
                    @ _frame(rest[index + 1] - rest[index], resting_hinge).inverted())
        posture.put(bones[index], points[index], rotation)
    return points[2]


def solve_arm(posture, side, sign, hand, shrug, spaces):
    places = hand[PLACES].reshape(-1, 4)
    palm, bearing = Vector(), Quaternion((0, 0, 0, 0))
    chest = spaces[0].to_quaternion()
    for space, (x, y, z, weight) in zip(spaces, places):
        palm += (space @ Vector((x * sign, y, z, weight))).xyz
        rotation = space.to_quaternion()
        bearing += rotation * float(weight if rotation.dot(chest) >= 0 else -weight)
    twist = Quaternion(Vector(hand[TWIST] * (1, sign, sign)))
    rotation = bearing.normalized() @ twist @ HANDSHAKE
    wrist = palm + rotation @ Z * PALM * posture.figure.build.hand_size

    above = (spaces[0].inverted() @ wrist).z - posture.figure.joints[side + "Arm"].z
    posture.bend(side + "Shoulder", Quaternion(Y, -sign * radians(shrug + max(0, above) * 45)))
    start = posture.carry(side + "Shoulder") @ posture.figure.joints[side + "Arm"]
    # The elbow is carried along from the arm's easiest direction; it could flip only behind the neck.
    along = (wrist - start).normalized()
    swing = (chest @ sided((0.35, 0.9, -0.25), sign)).rotation_difference(along)
    bulge = Quaternion(along, -sign * radians(hand[ELBOW])) @ swing @ chest @ sided((0.55, -0.35, -0.75), sign)
    end = _reach(posture, [side + bone for bone in ("Arm", "Forearm", "Hand")], start, wrist, bulge, -Y, ARM_STRETCH)
    posture.put(side + "Hand", end, rotation)

    fingers, index, thumb = hand[CURL]
    for bone, curl in (("Fingers", fingers), ("FingerTips", fingers), ("Index", index), ("IndexTip", index)):
        posture.bend(side + bone, Quaternion(Y, sign * radians(88 * curl)))
    posture.bend(side + "Thumb", Quaternion(Y, sign * radians(40 * thumb)) @ Quaternion(X, radians(-32 * thumb)))


def _solve_leg(posture, side, sign, foot, floor):
    figure = posture.figure
    out, forward, up, toe, splay = foot
    pelvis = posture.carry(figure.build.pelvis)
    start = pelvis @ figure.joints[side + "Thigh"]
    goal = floor @ (figure.joints[side + "Foot"] + Vector((out * sign, forward, up)))
    outwards = Quaternion(Z, -sign * radians(splay))
    bulge = (pelvis.to_quaternion() @ outwards @ X).cross(goal - start)
    end = _reach(posture, [side + bone for bone in ("Thigh", "Shin", "Foot")], start, goal, bulge, Y)
    posture.put(side + "Foot", end, floor.to_quaternion() @ outwards @ Quaternion(X, radians(toe)))
