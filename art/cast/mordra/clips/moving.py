"""Standing, walking, hunting and carrying."""

from cast.mordra import beats
from cast.mordra.poses import (AKIMBO, BEHIND_BACK, CARRYING, CLAWING, FOLDED, ON_BROW, ON_HIP, ON_LAP, POINTING, PRIM,
                               SEATED, SQUATTING, STAND, STRETCHED)
from cast.rig.clip import Repertoire
from cast.rig.gait import stride
from cast.rig.pose import CLAW, FIST, FLAT, FLOOR, changed, foot, hand, moved

WALK_SPEED, RUN_SPEED = 1.0, 4.0  # Metres a second.
FOOTSTEPS = ("playFootStepSound", "FootStep02")

clips = Repertoire()


@clips.add("Idle", PRIM, loop=True)
def idle(c):
    c.to(1.2, at=(0.025, 0, -0.012), hips=(0, -2, 0), spine=(0, 3, 0))
    c.snap(0.2, gaze=(20, 0))
    c.to(0.5, head=(-4, 2, 16))
    c.alternate(3, 0.16, dict(left_foot=foot(toe=22)), dict(left_foot=foot()))
    c.snap(0.2, gaze=(-20, 0))
    c.to(1.0, at=(-0.025, 0, -0.012), hips=(0, 2, 0), spine=(0, -3, 0), head=(-6, -2, -14))
    c.hold(0.9)
    c.home(1.0)


@clips.add("Walk", changed(STAND, spine=(3, 0, 0), head=(-8, 0, 0), at=(0, 0, -0.012)), loop=True)
def walk(c):
    c.event("MakeNormalEyes")  # In case a fit of rage was cut short.
    stride(c, WALK_SPEED, 1.0, planted=0.58, lift=0.07, bounce=0.018, sway=6, footsteps=FOOTSTEPS,
           swing=(hand((0.33, -0.12, 0.81), "down out", "in back"),
                  hand((0.28, 0.24, 0.88), "forward down", "in down")))


@clips.add("Run",
           changed(STAND, hips=(12, 0, 0), spine=(14, 0, 0), head=(-22, 0, 0), at=(0, 0.05, -0.035), face="Angry",
                          flare=0.1), loop=True, fade=0.15)
def run(c):
    stride(c, RUN_SPEED, 0.56, planted=0.32, lift=0.26, bounce=0.03, sway=7, footsteps=FOOTSTEPS,
           swing=(hand((0.3, -0.08, 1.02), "down forward", "in", FIST),
                  hand((0.24, 0.38, 1.62), "forward up", "down forward", CLAW)))


@clips.add("LookAround", changed(STAND, right=ON_BROW, left=ON_HIP, spine=(12, 0, 0), head=(-10, 0, 0),
                                 face={"Angry": 0.5}), loop=True)
def look_around(c):
    c.snap(0.15, gaze=(25, 0))
    c.to(0.55, at=(0.06, 0, -0.05), hips=(6, 0, 15), spine=(18, 8, 25), head=(-18, 0, 28), neck=0.04)
    c.to(0.7, head=(-18, 0, 38))
    c.hold(0.15)
    c.other_side(0.8)
    c.to(0.7, head=(-18, 0, -38), gaze=(-25, 0))
    c.to(0.5, AKIMBO, gaze=(0, -10))
    c.hold(0.6)
    c.home(0.6)


@clips.add("Attack", STAND, fade=0.1)
def attack(c):
    """Caught! She rears up, pounces at a child's height, and gloats."""
    c.to(0.3, STRETCHED, hands=moved(CLAWING, 0.08, -0.2, 0.25), spine=(-14, 0, 0), head=(8, 0, 0), face="Yell",
         pop=0.3)
    c.event("MakeAngerEyes")
    c.tremble(0.25, head=(0, 3, 0))
    c.snap(0.18, at=(0, 0.1, -0.1), hips=(12, 0, 0), spine=(20, 0, 0), head=(-26, 0, 0), right_foot=foot(0, 0.3),
           hands=moved(CLAWING, 0.03, -0.02, 0.14), stretch=0, squash=0.06)
    c.tremble(0.6, head=(0, 5, 4))
    c.event("EnableCameraFail")
    beats.scold(c, 4)
    c.event("MakeNormalEyes")
    c.snap(0.2, right=POINTING, face="Yell")
    c.hold(0.4)
    c.to(0.5, STAND, right=FOLDED, left=moved(FOLDED, 0, 0.03, -0.05), head=(-8, 5, 0), gaze=(0, -14), face="Smug")
    c.tremble(1.0, 4, shrug=5, head=(3, 0, 0))


@clips.add("Carry", changed(STAND, hands=CARRYING), loop=True)
def carry(c):
    """For the arm layers."""
    c.hold(1)


@clips.add("Crouch", changed(SQUATTING, hands=moved(CLAWING, -0.05, 0, -0.1), gaze=(0, 0), head=(-55, 0, 0),
                             face="Smug"), loop=True)
def crouch(c):
    """Lying in wait, in the match."""
    c.to(0.8, gaze=(20, 0), head=(-55, 0, 14))
    c.to(1.2, gaze=(-20, 0), head=(-55, 0, -14))
    c.home(0.8)


def _handle(name, start, leaning, spot, both, taking):
    """Picks a thing up from `spot`, or puts it there. She takes it at 1.05 s, and lets go at 0.8 s."""
    def arms(shape):
        return dict(hands=shape) if both else dict(right=shape)

    at_spot = hand(spot, "forward", "up", (0.15, 0.1, -0.3), FLOOR)
    empty_handed = hand((spot[0] + 0.07, spot[1], spot[2] + 0.04), "forward", "in", FLAT, FLOOR)
    resting = {side: start[side] for side in ("left", "right")}
    spare = {} if both else dict(left=ON_LAP if start is SEATED else BEHIND_BACK)

    @clips.add(name, start if taking else changed(start, arms(CARRYING)), fade=0.4 if start is SEATED else 0.25,
               props=("bowlWithCereals",))
    def write(c):
        c.to(0.2, spine=(-4, 0, 0), head=(12, 0, 0), gaze=(0, -18))
        c.to(0.6, leaning, spare, arms(empty_handed if taking else at_spot))
        c.to(0.25, arms(at_spot if taking else empty_handed))
        c.to(0.65, start, arms(CARRYING) if taking else resting, spine=(-4, 0, 0), face={"Smug": 0.7})
        c.to(0.3, spine=(0, 0, 0))


_TO_TABLE = dict(at=(0, -0.04, -0.03), hips=(14, 0, 0), spine=(20, 0, 0), head=(-8, 0, 0))
_FROM_SEAT = dict(hips=(12, 0, 0), spine=(16, 0, 0), head=(-10, 0, 0))
for _hands, _both in (("SingleHand", False), ("BothHands", True)):
    for _grab, _place, _start, _leaning, _spot in (
            ("Ground", "OnGround", STAND, changed(SQUATTING, at=(0, -0.14, -0.47), hips=(45, 0, 0)), (0.1, 0.5, 0.1)),
            ("Standing", "Standing", STAND, _TO_TABLE, (0.1, 0.58, 0.86)),
                                                   ("Sit", "Sit", SEATED, _FROM_SEAT, (0.1, 0.58, 0.8))):
        _handle(f"GrabItem{_grab}{_hands}", _start, _leaning, _spot, _both, taking=True)
        _handle(f"PlaceItem{_place}{_hands}", _start, _leaning, _spot, _both, taking=False)
