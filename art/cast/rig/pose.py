"""The vocabulary of poses. A pose is a dictionary of channels, each a few numbers that blend linearly.

    move, spin      the whole figure, feet and all: metres (right, forward, up), and a turn about the hips' height
    at, hips        the pelvis over planted feet: metres, and a turn
    spine, head     turns. A turn is degrees: (nod forward, lean right, turn right)
    stretch, neck   metres added to the trunk and to the neck
    shrug           degrees by which the shoulders rise
    squash          the head: above 0 flat and wide, below 0 long and thin
    left, right     a hand(); `hands` sets both
    left_foot, right_foot, feet     a foot()
    face            an expression's name, or {name: weight}
    talk, blink     0..1
    gaze            degrees (right, up); `cross` turns the eyes inwards, `pop` swells them
    flare           how far a skirt flies out

Hands and feet are written for the right side, with x pointing outwards, and mirror themselves on the left.
"""

from math import radians

import numpy as np
from mathutils import Euler, Matrix, Vector

from cast.rig.expressions import EXPRESSIONS

SPACES = ("Chest", "Head", "MordraPelvis", "Floor")  # What a hand's place is measured on, as the figure rests.
CHEST, HEAD, HIPS, FLOOR = range(4)

# Curl of (the three fingers, the index finger, the thumb).
FLAT, LOOSE, CLAW, GRIP, FIST = (0, 0, 0), (0.25, 0.15, 0.1), (0.45, 0.4, 0), (0.7, 0.6, 0.7), (1, 1, 1)
POINT, PINCH, SPLAY, THUMB = (1, 0, 0.9), (0.15, 0.55, 0.7), (-0.15, -0.25, -0.4), (1, 1, -0.7)

_DIRECTIONS = {"out": (1, 0, 0), "in": (-1, 0, 0), "forward": (0, 1, 0), "back": (0, -1, 0), "up": (0, 0, 1),
               "down": (0, 0, -1)}

# The layout of a hand's channel.
PLACES, TWIST, CURL, ELBOW = slice(0, 16), slice(16, 19), slice(19, 22), 22


def turn(angles):
    nod, lean, yaw = angles
    return Euler((-radians(nod), radians(lean), -radians(yaw)), "YXZ").to_quaternion()


def _direction(words):
    return sum((Vector(_DIRECTIONS[word]) for word in words.split()), Vector()).normalized()


def hand(palm_at, fingers, palm, curl=LOOSE, on=CHEST, elbow=0):
    """`fingers` and `palm` are where they point, in words that add up: "up up in". `elbow` lifts it, in degrees."""
    along = _direction(fingers)
    back = -(_direction(palm) - along * _direction(palm).dot(along)).normalized()
    # Measured from a handshake, the middle of the wrist's range, so that any two blend the natural way round.
    axis, angle = Matrix((back, along, back.cross(along))).transposed().to_quaternion().to_axis_angle()
    places = np.zeros((len(SPACES), 4))
    places[on] = (*palm_at, 1)
    return np.array([*places.ravel(), *(axis * (angle if angle <= np.pi else angle - 2 * np.pi)), *curl, elbow])


def moved(some_hand, out=0, forward=0, up=0, curl=None):
    result = some_hand.copy()
    places = result[PLACES].reshape(-1, 4)
    places[:, :3] += np.outer(places[:, 3], (out, forward, up))
    if curl is not None:
        result[CURL] = curl
    return result


def foot(out=0, forward=0, up=0, toe=0, splay=10):
    """Metres from where it rests. `toe` lifts the toes and `splay` turns them and the knee out, in degrees."""
    return np.array([out, forward, up, toe, splay], float)


def changed(pose, *others, **channels):
    """A copy of the pose with other poses, and then single channels, laid over it."""
    result = dict(pose)
    for changes in (*others, channels):
        for name, value in changes.items():
            if name == "face" and not isinstance(value, np.ndarray):
                value = _face_weights({value: 1} if isinstance(value, str) else value)
            for channel in {"hands": ("left", "right"), "feet": ("left_foot", "right_foot")}.get(name, (name,)):
                if pose and channel not in pose:
                    raise KeyError(f"A pose has no channel called {channel}")
                result[channel] = np.array(value, float)
    return result


def _face_weights(weights):
    unknown = set(weights) - {"Idle", *EXPRESSIONS}
    if unknown:
        raise KeyError(f"No expression is called {unknown}")
    return [weights.get(name, 0) for name in EXPRESSIONS]


def mirrored(pose):
    result = dict(pose, left=pose["right"], right=pose["left"], left_foot=pose["right_foot"],
                  right_foot=pose["left_foot"], gaze=pose["gaze"] * (-1, 1))
    result.update({name: pose[name] * (-1, 1, 1) for name in ("move", "at")})
    result.update({name: pose[name] * (1, -1, -1) for name in ("spin", "hips", "spine", "head")})
    return result


def standing(hands):
    """The pose that has every channel, from which a figure's others are made."""
    none = (0, 0, 0)
    return changed({}, move=none, spin=none, at=(0, 0, -0.008), hips=none, spine=none, head=none, stretch=0, neck=0,
                   shrug=0, squash=0, hands=hands, feet=foot(), face="Idle", talk=0, blink=0, gaze=(0, 0), cross=0,
                   pop=0, flare=0)
