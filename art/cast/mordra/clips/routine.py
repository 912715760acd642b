"""What she does on her feet through the day."""

from math import cos, pi, sin

from cast.mordra import beats
from cast.mordra.poses import (AKIMBO, BEHIND_BACK, CARRYING, CLASPED, FIST_UP, FLUNG_OUT, FLUNG_UP, HOLDING, LEVEL,
                               ON_BELLY,
                               ON_BUN, ON_CHEEK, ON_CHIN, ON_HAIR, ON_HIP, ON_MOUTH, PRIM, SQUATTING, STAND, UPRIGHT)
from cast.rig.clip import Repertoire
from cast.rig.pose import CLAW, FIST, FLAT, FLOOR, GRIP, HEAD, PINCH, POINT, SPLAY, changed, foot, hand, moved

BOWL_IN_LEFT = dict(left=moved(CARRYING, -0.02, -0.03, 0.06))
SPOON_IN_BOWL = hand((0.09, 0.3, 1.3), "forward in", "down", GRIP, elbow=30)
SPOON_IN_MOUTH = hand((0.15, 0.2, 1.56), "forward forward up", "down", GRIP, HEAD, elbow=30)
CAKE_IN_HAND = hand((0.16, 0.33, 1.25), "forward in", "up", PINCH)
CAKE_AT_MOUTH = hand((0.06, 0.24, 1.49), "in", "up", PINCH, HEAD, elbow=20)

clips = Repertoire()


def chew(c, times):
    c.alternate(times, 0.14, dict(face={"Puffed": 0.6, "Smug": 0.4}, squash=0.04),
                dict(face={"Smug": 0.7}, squash=-0.03))


def spoonful(c):
    c.to(0.3, right=moved(SPOON_IN_BOWL, up=-0.05), head=(14, 0, -6), gaze=(0, -18))
    c.to(0.45, right=SPOON_IN_MOUTH, head=(0, 0, 0), face={"Shocked": 0.6}, gaze=(0, -8))
    c.to(0.15, face="Smug")
    c.to(0.3, right=SPOON_IN_BOWL, gaze=(0, 0))


def _stirring(angle):
    return hand((0.1 + 0.07 * cos(angle), 0.45 + 0.07 * sin(angle), 1.08), "forward in", "in back", GRIP, FLOOR, 30)


@clips.add("Work", changed(STAND, hips=(6, 0, 0), spine=(14, 0, 0), head=(14, 0, 0), gaze=(0, -15), right=_stirring(0),
                           left=hand((0.18, 0.42, 0.98), "forward in", "down", FLAT, FLOOR)), loop=True)
def work(c):
    """Stirs something on the counter, and tastes it."""
    for step in range(1, 25):
        angle = step * pi / 3
        c.to(0.1, easing="steady", hips=(6, 0, 4 * sin(angle)), right=_stirring(angle))
    c.to(0.5, right=hand((0.05, 0.22, 1.45), "up up in", "back", POINT, HEAD), spine=(2, 0, 0), head=(-4, 0, 0),
         gaze=(10, 18))
    chew(c, 3)
    c.home(0.5)


@clips.add("Yawn", PRIM)
def yawn(c):
    c.to(0.4, spine=(8, 0, 0), head=(8, 0, 0), shrug=10, hands=moved(FIST_UP, -0.08, -0.03, -0.3), blink=0.5)
    c.to(0.9, spine=(-16, 5, 0), head=(-18, 0, 0), stretch=0.05, hands=moved(FIST_UP, 0.12, -0.22, 0.22),
         face="Shocked", blink=1,
         talk=1, squash=-0.1, feet=foot(up=0.04, toe=-20), at=(0, 0.03, 0.03))
    c.tremble(0.6, spine=(0, 1.5, 0))
    c.to(0.5, UPRIGHT, right=ON_MOUTH, left=ON_HIP, head=(-8, 0, 0), blink=1, talk=0.7)
    c.alternate(3, 0.13, dict(right=moved(ON_MOUTH, forward=0.06)), dict(right=ON_MOUTH))
    c.to(0.5, PRIM, spine=(9, 0, 0), blink=0.5, face={"Smug": 0.4})
    c.alternate(2, 0.13, dict(talk=0.4), dict(talk=0))
    c.home(0.5)


@clips.add("WatchPortrait", changed(STAND, hands=BEHIND_BACK, head=(-14, 0, 0), gaze=(0, 10)), loop=True)
def watch_portrait(c):
    c.to(0.8, head=(-14, 18, 0), spine=(0, 6, 0), right=ON_CHIN)
    c.hold(0.7)
    c.to(0.8, head=(-14, -18, 0), spine=(0, -6, 0), face="Smug")
    c.hold(0.5)
    c.to(0.6, hands=hand((-0.02, 0.2, 1.36), "up in", "in", FLAT), head=(-16, 14, 0), face="Happy", shrug=12,
         stretch=0.03,
         left_foot=foot(0, -0.25, 0.2, -60))
    c.hold(0.5)
    c.to(0.8, shrug=0, stretch=-0.02, blink=1, face="Smug", left_foot=foot())
    c.home(0.9)


_NAILS_FAR = hand((0.18, 0.52, 1.4), "up up forward", "forward", SPLAY)
_NAILS_NEAR = hand((0.07, 0.3, 1.42), "up in", "back", (0.8, 0.8, 0))


@clips.add("SeeingNails",
           changed(STAND, right=_NAILS_FAR, left=ON_HIP, at=(-0.04, 0, -0.015), hips=(0, 4, 0), spine=(-5, -4, 0),
                                  head=(0, 10, 10), gaze=(6, -10), face={"Smug": 0.6}), loop=True)
def seeing_nails(c):
    c.alternate(2, 0.3, dict(right=moved(_NAILS_FAR, curl=(0.3, -0.2, 0)), head=(0, -6, 10)),
                dict(right=_NAILS_FAR, head=(0, 10, 10)))
    c.to(0.45, right=_NAILS_NEAR, head=(12, 0, 6), gaze=(0, -18), cross=8, face="Idle")
    c.hold(0.5)
    c.to(0.2, face="Puffed")
    c.to(0.35, face={"Puffed": 0.3}, head=(16, 0, 6))
    buffing = hand((0.0, 0.17, 1.27), "in up", "back", GRIP)
    c.to(0.3, right=buffing, head=(-10, 0, -12), gaze=(-10, 12), cross=0, face="Smug")
    c.alternate(4, 0.11, dict(right=moved(buffing, up=-0.07)), dict(right=buffing))
    c.home(0.6)


@clips.add("LookIntoMirror", changed(PRIM, face="Smug"), loop=True)
def look_into_mirror(c):
    c.to(0.6, hips=(8, 0, 0), spine=(14, 0, 0), head=(-20, 0, 28), gaze=(-24, 0), right=ON_CHEEK, left=ON_HIP,
         face="Idle")
    c.hold(0.5)
    c.other_side(0.6)
    c.hold(0.4)
    c.to(0.4, hands=moved(ON_CHEEK, 0.01, -0.02, 0.05), head=(-18, 0, 0), gaze=(0, 0), face={"Pain": 0.3, "Happy": 0.7},
         squash=0.1)
    c.hold(0.6)
    c.to(0.5, UPRIGHT, at=(0.07, 0, -0.03), hips=(0, -8, 20), spine=(-8, 12, 0), head=(-6, -8, -18), right=ON_BUN,
         left=ON_HIP, face="Smug")
    c.hold(0.6)
    c.to(0.3, right=ON_MOUTH, face={"Puffed": 0.5}, blink=1)
    c.snap(0.35, right=hand((0.2, 0.52, 1.45), "forward", "up", FLAT), face="Happy", blink=0)
    c.hold(0.3)
    c.home(0.6)


BRUSH_HIGH = hand((0.23, 0.06, 1.76), "forward up", "in", GRIP, HEAD, elbow=30)


@clips.add("BrushHair", changed(STAND, right=BRUSH_HIGH, left=ON_HAIR, head=(0, -12, 0), face="Smug"), loop=True,
           props=("HairBrush",))
def brush_hair(c):
    low = moved(BRUSH_HIGH, 0.0, -0.06, -0.2)
    for _ in range(3):
        c.to(0.4, right=low, head=(0, -4, 0), blink=0.7)
        c.to(0.3, right=moved(BRUSH_HIGH, 0.05), head=(0, -12, 0), blink=0)
    c.to(0.25, right=moved(low, up=0.1), face="LowHit")
    c.alternate(3, 0.12, dict(head=(0, 22, 0), spine=(0, 8, 0), face="Pain"), dict(head=(0, 6, 0), spine=(0, 2, 0)))
    c.snap(0.15, right=moved(low, 0.2, 0.1, -0.1), head=(0, -22, 0), spine=(0, -6, 0), face="Shocked")
    c.hold(0.3)
    c.home(0.5)


@clips.add("SetHair", changed(STAND, hands=ON_HAIR, face="Smug", gaze=(0, 14)), loop=True)
def set_hair(c):
    c.alternate(3, 0.18, dict(hands=moved(ON_HAIR, 0.06), squash=0.02), dict(hands=ON_HAIR, squash=-0.04))
    c.to(0.4, hands=ON_BUN, head=(12, 0, 0), squash=0)
    c.alternate(2, 0.25, dict(head=(12, 8, 14), hips=(0, 4, 0)), dict(head=(12, -8, -14), hips=(0, -4, 0)))
    c.to(0.5, left=ON_HIP, right=moved(ON_HAIR, 0, -0.06, -0.1), head=(-10, -8, 20), gaze=(-18, 0), face="Happy",
         at=(-0.05, 0, -0.02))
    c.alternate(2, 0.16, dict(right=moved(ON_HAIR, 0.03, -0.06, -0.15)), dict(right=moved(ON_HAIR, 0, -0.06, -0.08)))
    c.home(0.6)


COMPACT = hand((0.12, 0.38, 1.33), "forward", "up", (0.2, 0.2, 0))
_DABBING = hand((0.17, 0.17, 1.46), "in forward", "back in", GRIP, HEAD)


@clips.add("MakeUp", changed(STAND, left=COMPACT, right=_DABBING, head=(4, 0, -14), gaze=(-6, -12)), loop=True,
           props=("MakeUpBase", "MakeUpStick"))
def make_up(c):
    c.alternate(4, 0.13, dict(right=moved(_DABBING, 0.05, 0.03), face={"Puffed": 0.7}), dict(right=_DABBING))
    lips = moved(_DABBING, -0.1, 0.06, -0.05)
    c.to(0.4, right=lips, head=(0, 0, -4), face={"Shocked": 0.6})
    c.alternate(3, 0.22, dict(right=moved(lips, -0.04)), dict(right=moved(lips, 0.03)))
    c.to(0.3, right=HOLDING, face="Smug")
    c.alternate(2, 0.14, dict(talk=0.5), dict(talk=0))
    c.to(0.4, left=moved(COMPACT, 0.08, 0.12, 0.1), head=(-4, 12, -18), face="Happy")
    c.alternate(3, 0.08, dict(blink=1), dict(blink=0))
    c.home(0.5)


@clips.add("EatWhileStanding", changed(STAND, BOWL_IN_LEFT, right=SPOON_IN_BOWL), loop=True,
           props=("bowlWithCereals2", "Spoon"))
def eat_while_standing(c):
    spoonful(c)
    chew(c, 4)
    c.home(0.3)


@clips.add("EatCakeStanding", changed(STAND, right=CAKE_IN_HAND, left=CLASPED, face="Happy", gaze=(8, -16)), loop=True,
           props=("CakePiece",))
def eat_cake_standing(c):
    c.to(0.3, head=(0, 0, 30), gaze=(25, 0), face="Smug")
    c.to(0.4, head=(0, 0, -30), gaze=(-25, 0))
    c.to(0.4, head=(-12, 0, 0), gaze=(0, -15), right=moved(CAKE_AT_MOUTH, forward=0.1), face="Shocked")
    c.snap(0.12, head=(8, 0, 0), right=CAKE_AT_MOUTH, face="Puffed")
    c.to(0.35, right=CAKE_IN_HAND, head=(-6, 8, 0), left=ON_BELLY, blink=1)
    chew(c, 5)
    c.home(0.4)


_DUSTER = hand((0.3, 0.5, 1.2), "forward forward up", "down forward", CLAW, FLOOR)


@clips.add("Dusting", changed(STAND, right=_DUSTER, left=BEHIND_BACK, spine=(12, 0, 0), head=(4, 0, 0)), loop=True,
           props=("DustingCloth",))
def dusting(c):
    c.event("EnableDustingCloth")
    for height in (0, 0.25):
        c.alternate(3, 0.19,
                    dict(right=moved(_DUSTER, -0.3, 0, height), hips=(0, 4, 8), spine=(12 - 40 * height, -4, -16)),
                    dict(right=moved(_DUSTER, 0.03, 0, height), hips=(0, -4, -8), spine=(12 - 40 * height, 4, 10)))
    c.to(0.6, hips=LEVEL, spine=(-12, 0, 0), head=(-22, 0, 0), face="Shocked", blink=0.7, right=HOLDING, squash=-0.08)
    c.snap(0.1, spine=(30, 0, 0), head=(16, 0, 0), face="Pain", squash=0.14,
           left_foot=foot(0, -0.2, 0.15, -50))  # A sneeze.
    c.hold(0.25)
    c.home(0.6)


@clips.add("Excercise", changed(STAND, hands=ON_HIP), loop=True)
def exercise(c):
    for _ in range(3):
        c.snap(0.17, move=(0, 0, 0.1), hands=FLUNG_OUT, feet=foot(0.1, toe=-20), at=LEVEL, flare=0)
        c.drop(0.15, move=LEVEL, hands=moved(FLUNG_UP, -0.15), feet=foot(0.2, splay=25), at=(0, 0, -0.08),
               face={"Puffed": 0.6}, flare=0.2)
        c.snap(0.17, move=(0, 0, 0.1), hands=FLUNG_OUT, feet=foot(0.1, toe=-20), at=LEVEL)
        c.drop(0.15, move=LEVEL, hands=STAND["right"], feet=foot(), at=(0, 0, -0.07), face="Idle", flare=0)
    c.to(0.6, feet=foot(0.1), at=(-0.06, 0, -0.03), spine=(0, 38, 0), left=moved(FLUNG_UP, -0.3), right=ON_HIP,
         face={"Pain": 0.5})
    c.other_side(0.8)
    for _ in range(2):
        c.to(0.55, SQUATTING, hips=(20, 0, 0), spine=LEVEL, head=(-18, 0, 0), gaze=(0, 0), face="Puffed",
             hands=hand((0.17, 0.55, 1.45), "forward forward up", "down", FLAT))
        c.to(0.5, UPRIGHT, feet=foot(0.06, splay=22), hands=ON_HIP, face="Idle")
    c.home(0.3)


_SLAP_HIGH = hand((0.4, 0.12, 1.75), "up", "forward", FLAT)
_SLAP_LOW = hand((0.2, 0.6, 1.15), "forward", "down", FLAT, FLOOR)


@clips.add("TurnOnTvForceFully", AKIMBO, loop=True)
def turn_on_tv_forcefully(c):
    poke = hand((0.12, 0.55, 1.0), "forward", "down", POINT, FLOOR)
    c.to(0.4, right=poke, hips=(10, 0, 0), spine=(18, 0, -10), head=(-14, 0, 8), face="Idle")
    c.alternate(4, 0.12, dict(right=moved(poke, forward=0.09)), dict(right=poke, face="Angry"))
    for _ in range(3):
        c.to(0.25, right=_SLAP_HIGH, hips=LEVEL, spine=(-6, 0, 14), face="Angry")
        c.drop(0.1, right=_SLAP_LOW, hips=(8, 0, 0), spine=(20, 0, -14), face="Yell")
        c.hold(0.1)
    c.to(0.3, hands=FLUNG_OUT, right_foot=foot(0, -0.3, 0.15, -40), spine=(10, 0, 0), hips=LEVEL)
    c.snap(0.12, right_foot=foot(0, 0.5, 0.3, 30), spine=(-14, 0, 0))
    beats.hop(c, 2)
    c.home(0.5)


@clips.add("FixTV", changed(SQUATTING, hips=(22, 0, 0), spine=(14, 0, 0), gaze=(0, 0),
                            hands=hand((0.12, 0.52, 0.72), "forward", "in", PINCH, FLOOR)), loop=True)
def fix_tv(c):
    twisted = hand((0.1, 0.55, 0.78), "forward", "down", FIST, FLOOR, 30)
    straight = c.pose["right"]
    c.alternate(3, 0.2, dict(right=twisted, left=straight, head=(-25, 10, 0)),
                dict(left=twisted, right=straight, head=(-25, -10, 0)))
    c.to(0.5, spine=(16, 26, 0), head=(-25, 18, -20), neck=0.05, face="LowHit")
    c.hold(0.5)
    c.to(0.5, spine=(4, 0, 0), head=(-18, -10, 0), neck=0, right=ON_HAIR, face={"Sad": 0.6}, gaze=(10, 16))
    c.alternate(4, 0.1, dict(right=moved(ON_HAIR, up=0.04)), dict(right=ON_HAIR))
    c.home(0.5)
