"""Bits of business that several clips share. Each adds keys to a clip."""

from math import cos, pi, sin

from cast.mordra.poses import (AKIMBO, DRIPPING, FINGER_UP, FINGER_WAGGED, FIST_DOWN, FIST_UP, FLUNG_FORWARD, FLUNG_OUT,
                               FLUNG_UP, LEVEL, ON_BELLY, ON_EYES, ON_HER_BACK, ON_HIP, ON_THE_FLOOR, SQUASHED,
                               SQUATTING, STARTLED, STRETCHED,
                               UNSTRETCHED, UPRIGHT)
from cast.rig.pose import CLAW, FIST, FLAT, FLOOR, foot, hand, moved


def take(c, hands=STARTLED, hold=0.5):
    """The cartoon start: she shrinks, then shoots up with her eyes out."""
    c.to(0.14, SQUASHED)
    c.snap(0.12, STRETCHED, hands=hands, spine=(-10, 0, 0), head=(4, 0, 0), gaze=(0, 0), cross=0)
    c.tremble(hold, head=(0, 2, 2))


def leap(c, height, hands=FLUNG_UP, hang=0.3, **in_the_air):
    """Up like a rocket, legs pedalling, and down onto her feet."""
    c.snap(0.2, STRETCHED,
           dict(move=(0, 0, height), at=LEVEL, hips=LEVEL, spine=(-12, 0, 0), head=(-10, 0, 0), hands=hands,
                                feet=foot(0.08, 0, 0.05, -45), flare=-0.1), **in_the_air)
    c.alternate(round(hang / 0.2), 0.1,
                dict(left_foot=foot(0.05, 0.2, 0.3, -20), right_foot=foot(0.05, -0.15, 0.08, -50)),
                dict(right_foot=foot(0.05, 0.2, 0.3, -20), left_foot=foot(0.05, -0.15, 0.08, -50)))
    c.drop(0.22, move=c.pose["move"] * (1, 1, 0), feet=foot(0.06), flare=0.45)
    c.snap(0.12, SQUASHED, at=(0, -0.05, -0.22), spine=(22, 0, 0), head=LEVEL, flare=0)


def tantrum(c, stamps=4, steam=("StartStompEffect", "EndStompEffect"), stamp_events=()):
    """She swells with rage and stamps."""
    c.to(0.35, UPRIGHT, move=c.pose["move"], hands=FIST_DOWN, shrug=16, spine=(12, 0, 0), head=(6, 0, 0), face="Angry",
         squash=0.08)
    c.tremble(0.4, head=(0, 3, 3))
    c.event(steam[0])
    for stamp in range(stamps):
        side, lean = (("right_foot", -1), ("left_foot", 1))[stamp % 2]
        c.to(0.19, **{side: foot(0.05, 0.16, 0.3, 10)}, at=(0.04 * lean, 0, 0), spine=(-8, 6 * lean, 0),
             head=(-16, 0, 0),
             hands=moved(FIST_UP, up=-0.15), face="Yell", squash=-0.08, shrug=0)
        c.drop(0.1, **{side: foot(0.05)}, at=(0, 0, -0.08), spine=(14, 0, 0), head=(4, 0, 0), hands=FIST_DOWN,
               squash=0.1)
        c.event(*stamp_events)
        c.hold(0.07)
    c.to(0.4, AKIMBO, move=c.pose["move"])
    c.event(steam[1])


def shake_fist(c, times=4):
    c.to(0.3, UNSTRETCHED, right=FIST_UP, left=ON_HIP, spine=(6, -6, -10), head=(-10, 0, 8), face="Yell", cross=0,
         gaze=(0, 0))
    c.alternate(times, 0.11, dict(right=moved(FIST_UP, forward=0.11, up=-0.05), face={"Yell": 0.4, "Angry": 0.6}),
                dict(right=FIST_UP, face="Yell"))


def scold(c, times=3):
    c.to(0.25, UNSTRETCHED, right=FINGER_UP, left=ON_HIP, spine=(14, 0, -8), head=(-12, 0, 6), face="Angry", cross=0,
         gaze=(0, 0))
    c.alternate(times, 0.14, dict(right=FINGER_WAGGED, head=(-7, 0, 6), face={"Yell": 0.7}),
                dict(right=FINGER_UP, head=(-13, 0, 6), face="Angry"))


def glare_about(c):
    """Who did this?"""
    for side in (1, -1):
        c.snap(0.25, head=(4, 0, 42 * side), spine=(8, 0, 16 * side), gaze=(22 * side, 0), face="Angry")
        c.hold(0.4)
    c.to(0.3, head=(4, 0, 0), spine=(5, 0, 0), gaze=(0, 0))


def reel(c, turns, seconds=1.0, size=1.0):
    """Her head swims round."""
    nod = c.pose["spine"][0]
    for step in range(1, turns * 6 + 1):
        x, y = size * cos(step * pi / 3), size * sin(step * pi / 3)
        c.to(seconds / 6, easing="steady", spine=(nod + 9 * y, 10 * x, 0), head=(-12 * x, 15 * y, 0),
             gaze=(14 * x, 14 * y),
             cross=16, face={"Sad": 0.5, "Shocked": 0.35}, pop=0, squash=0, neck=0, stretch=0)


def shake_it_off(c):
    c.alternate(3, 0.08, dict(head=(0, 0, 28), face="Puffed", blink=1, cross=0, gaze=(0, 0)), dict(head=(0, 0, -28)))
    c.to(0.15, head=LEVEL, blink=0, face="Angry")


def hop(c, times, hurt="right_foot"):
    """On one leg, nursing the other."""
    sound, sign = ("left_foot", 1) if hurt == "right_foot" else ("right_foot", -1)
    knee = hand((0.1, 0.46, 0.78), "down in", "back in", CLAW, FLOOR)
    hands = dict(zip(("right", "left")[::sign], (moved(knee, out=0.1), moved(knee, out=-0.08))))
    c.to(0.2, UNSTRETCHED, hands, **{hurt: foot(0.02, 0.33, 0.42, -15), sound: foot(-0.04)}, at=(0, -0.03, -0.08),
         hips=(8, 0, 0),
         spine=(20, 0, 0), head=(-25, 0, 0), face="Pain")
    for index in range(times):
        lean = 1 if index % 2 else -1
        c.snap(0.17, move=(0.04 * lean, 0, 0.16), at=(0, -0.03, -0.01), spin=(0, 4 * lean, 14 * lean), face="Scared",
               head=(-32, 0, 0))
        c.drop(0.16, move=(0.04 * lean, 0, 0), at=(0, -0.03, -0.1), face="Pain", head=(-18, 0, 0))
    c.to(0.15, move=LEVEL, spin=LEVEL)


def fall_backwards(c, landing_events=()):
    c.snap(0.25, STRETCHED, at=(0, -0.15, 0.1), hips=(-75, 0, 0), spine=(10, 0, 0), head=(20, 0, 0), hands=FLUNG_UP,
           left_foot=foot(0.1, 0.6, 1.15, 60), right_foot=foot(0.1, 0.45, 1.45, 90), flare=0.3, cross=0)
    c.tremble(0.18, spine=(3, 0, 0))
    c.drop(0.2, ON_HER_BACK, SQUASHED, feet=foot(0.12, 0.15, 0.72, 100, 15))
    c.event(*landing_events)
    c.snap(0.12, at=(0, -0.25, -0.69), head=(30, 0, 0))
    c.drop(0.25, ON_HER_BACK, face="Pain")


def sit_up(c):
    c.to(0.5, ON_THE_FLOOR, move=c.pose["move"], face="Sad", cross=14)


def get_up(c):
    c.to(0.4, SQUATTING, at=(0, -0.2, -0.55), face="Pain",
         hands=hand((0.16, 0.26, 0.52), "forward in", "down", CLAW, FLOOR, 30))
    c.to(0.45, UPRIGHT, hands=ON_HIP, spine=(-12, 0, 0), head=(-10, 0, 0))


def wipe_face(c, events=()):
    """Scoops it out of her eyes and flicks it off her fingers."""
    c.to(0.35, UNSTRETCHED, hands=ON_EYES, head=(8, 0, 0), spine=(6, 0, 0), face="Pain")
    c.to(0.45, hands=moved(ON_EYES, 0.07, -0.04, -0.12, CLAW), squash=-0.1)
    c.event(*events)
    c.snap(0.15, hands=DRIPPING, squash=0, face="Angry", head=LEVEL)
    c.alternate(2, 0.1, dict(hands=moved(DRIPPING, -0.05, 0.03, 0.12, FIST)), dict(hands=DRIPPING))


def electrocuted(c, times):
    rigid = dict(STRETCHED, at=LEVEL, face="Scared", flare=0.5)
    c.alternate(times, 0.085,
                dict(rigid, move=(0.02, 0, 0.14), left=FLUNG_UP, right=FLUNG_OUT, spine=(-8, 9, 0), head=(-8, -14, 0),
                     feet=foot(0.2, 0, 0.06, -30)),
                dict(rigid, move=(-0.02, 0, 0.05), right=FLUNG_UP, left=FLUNG_OUT, spine=(5, -9, 0), head=(8, 14, 0),
                     feet=foot(0.08, 0, 0.14, 20)))
    c.drop(0.18, UPRIGHT, at=(0, 0, -0.12), spine=(16, 0, 0), hands=moved(DRIPPING, -0.08, 0, -0.2),
           feet=foot(0.06, splay=-15))


def struck_in_the_face(c, force=1.0):
    c.snap(0.09, SQUASHED, head=(-38 * force, 0, 0), spine=(-22 * force, 0, 0), at=(0, -0.08 * force, -0.03),
           hands=FLUNG_FORWARD,
           squash=0.28 * force, neck=0.05 * force, right_foot=foot(0, 0.25 * force, 0.16 * force, 35))
    c.hold(0.2 * force)
    c.to(0.2, UNSTRETCHED, head=(16 * force, 0, 0), spine=(8, 0, 0), right_foot=foot())


def struck_in_the_belly(c, force=1.0):
    c.snap(0.09, at=(0, -0.2 * force, -0.08 * force), hips=(22 * force, 0, 0), spine=(26 * force, 0, 0),
           head=(-40 * force, 0, 0),
           hands=moved(FLUNG_FORWARD, up=0.25), face="Puffed", pop=force, neck=0.05, move=(0, 0, 0.07 * force),
           flare=0.2)
    c.hold(0.18)
    c.drop(0.14, move=LEVEL, neck=0, flare=0)


def mourn_dress(c):
    """Sees the mess on her front, and brushes it off."""
    c.to(0.45, UPRIGHT, hands=DRIPPING, head=(36, 0, 0), spine=(-8, 0, 0), gaze=(0, -22), face="Shocked")
    c.hold(0.6)
    c.to(0.3, head=(-8, 0, 0), gaze=(0, 0), face="Sad")
    c.tremble(0.5, 6, talk=0.2)
    high, low = moved(ON_BELLY, 0, 0.02, 0.2, FLAT), moved(ON_BELLY, 0.08, 0.06, -0.08, FLAT)
    c.alternate(3, 0.13, dict(left=high, right=low, head=(28, 0, 0), face="Angry"), dict(left=low, right=high))
