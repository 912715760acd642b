"""The arms that the player sees. The origin is the eye, so that `Torso` pitches with the view and they stay in place on the screen."""

from dataclasses import replace

from mathutils import Vector

from cast.intruder.clips import STAND
from cast.intruder.figure import BUILD, SKIN, sleeve
from cast.rig import limbs
from cast.rig.biped import SIDES, add_grips, arm_bones, solve_arm
from cast.rig.clip import Repertoire
from cast.rig.figure import Figure, Posture, weighted
from cast.rig.pose import CLAW, FIST, FLAT, GRIP, SPLAY, changed, hand, moved
from kit.objects import set_extras

RUBBER = "ffd23c"

# The shoulders sit further forward than a child's, or the hands could not reach into view.
_SHIFT = Vector((0.05, 0.14, -1.34))
ARMS = replace(BUILD, **{joint: Vector(getattr(BUILD, joint)) + _SHIFT for joint in ("shoulder", "elbow", "wrist")})

LOWERED = hand((0.27, 0.3, -0.5), "forward", "down in")
CREEPING = hand((0.26, 0.46, -0.25), "forward forward up in", "down", CLAW)
HOLDING = hand((0.24, 0.52, -0.235), "forward forward up in", "in", GRIP)
CARRYING = hand((0.19, 0.53, -0.27), "forward", "in up", FLAT)
AT_REST = changed(STAND, hands=LOWERED, at=(0, 0, 0))

clips = Repertoire()


def _solve(figure, pose):
    posture = Posture(figure)
    posture.bend("Torso", offset=pose["at"])
    for side, sign in SIDES:
        solve_arm(posture, side, sign, pose[side.lower()], 0, [posture.carry("Torso")] * 4)
    return posture


def make_arms():
    figure = Figure("IntruderArms", [("Torso", None, (0, 0, 0)),
                                     *(bone for side in SIDES for bone in arm_bones(ARMS, *side, "Torso"))], _solve)
    figure.build = ARMS
    parts = []
    for side, sign in SIDES:
        with weighted(limbs.arm_weights(ARMS, side)) as arm:
            sleeve(ARMS, sign, 16)
        parts += arm + limbs.hand(ARMS, side, sign, SKIN, 1400, plump=1.2)
    limbs.shade_creases(parts, reach=0.02)
    figure.add_skin(parts, "Arms")
    add_gloves(figure)
    add_grips(figure)
    return figure


def add_gloves(figure):
    """Rubber gloves: plumper hands over the bare ones."""
    parts = [part for side, sign in SIDES for part in limbs.hand(ARMS, side, sign, RUBBER, 1400, plump=1.5)]
    limbs.shade_creases(parts, reach=0.02)
    set_extras(figure.add_skin(parts, "Gloves"), inactive=1)


@clips.add("Idle", AT_REST, loop=True)
def idle(c):
    c.to(1.3, at=(0, 0, 0.005))
    c.home(1.3)


def _swing(name, seconds, back, front, bob):
    @clips.add(name, changed(AT_REST, left=back, right=front), loop=True)
    def write(c):
        for left, right in ((front, back), (back, front)):
            c.to(seconds / 2, left=left, right=right)
        c.overlays.append(lambda time, pose: pose.update(at=(0, 0, -bob * abs(time / seconds * 2 % 1 - 0.5) * 2)))


_swing("Walk", 0.9, moved(CREEPING, 0, -0.04, -0.05), CREEPING, 0.008)
_swing("Run", 0.56, hand((0.28, 0.25, -0.45), "forward", "in", FIST),
       hand((0.2, 0.45, -0.17), "forward up", "in", FIST), 0.016)


@clips.add("Jump", changed(AT_REST, hands=hand((0.33, 0.44, -0.2), "forward up out", "down forward", SPLAY)), loop=True)
def jump(c):
    c.hold(1)


@clips.add("HoldOne", changed(AT_REST, right=HOLDING), loop=True)
def hold_one(c):
    c.hold(1)


@clips.add("HoldTwo", changed(AT_REST, hands=CARRYING), loop=True)
def hold_two(c):
    c.hold(1)


@clips.add("ThrowOne", changed(AT_REST, right=HOLDING))
def throw_one(c):
    c.snap(0.08, right=hand((0.3, 0.34, -0.04), "up", "forward", CLAW))
    c.snap(0.14, right=hand((0.12, 0.62, -0.14), "forward", "down", SPLAY))
    c.to(0.3, right=LOWERED)


@clips.add("ThrowTwo", changed(AT_REST, hands=CARRYING))
def throw_two(c):
    c.snap(0.18, hands=hand((0.17, 0.6, -0.12), "up up forward", "forward", SPLAY))
    c.to(0.35, hands=LOWERED)
