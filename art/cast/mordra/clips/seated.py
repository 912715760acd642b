"""What she does sitting down. The fade into these states is her sitting down."""

from cast.mordra.poses import (GUARD, HOLDING, HUGGING, LEVEL, ON_BELLY, ON_EYES, ON_HEART, ON_LAP, POINTING, READING,
                               RECLINING, SEATED, SIPPING)
from cast.rig.clip import Repertoire
from cast.rig.pose import FIST, FLAT, FLOOR, GRIP, PINCH, changed, foot, hand, moved

SITTING_DOWN = dict(fade=0.5)
CUP_ON_TABLE = hand((0.22, 0.56, 0.66), "forward", "in", GRIP, FLOOR)
_TO_TABLE = dict(hips=(16, 0, 0), spine=(22, 0, -8), head=(-12, 0, 0), gaze=(0, -14))

clips = Repertoire()


@clips.add("Sit", SEATED, loop=True, **SITTING_DOWN)
def sit(c):
    c.to(1.0, head=(-3, 3, 20), gaze=(14, 0))
    c.alternate(4, 0.15, dict(right=moved(ON_LAP, up=0.015, curl=(-0.1, 0.3, 0))), dict(right=ON_LAP))
    c.to(1.0, head=(-3, -3, -18), gaze=(-14, 0))
    c.to(0.7, shrug=9, stretch=0.025, head=(-8, 0, 0), gaze=(0, 0))
    c.to(0.8, shrug=0, stretch=-0.015, spine=(5, 0, 0), face={"Smug": 0.6})
    c.home(0.9)


@clips.add("SitAndReadBook", changed(SEATED, hands=READING, head=(14, 0, -7), gaze=(-12, -16)), loop=True,
           props=("OpenBook",),
           **SITTING_DOWN)
def sit_and_read_book(c):
    for line in range(3):
        c.to(0.8, easing="steady", head=(14 + 2 * line, 0, 7), gaze=(12, -16))
        c.snap(0.2, head=(16 + 2 * line, 0, -7), gaze=(-12, -16))
    c.snap(0.25, face="Shocked", neck=0.03, head=(20, 0, 0), gaze=(0, -14))
    c.hold(0.4)
    c.to(0.3, face="Smug", neck=0)
    c.tremble(0.6, 5, shrug=5)
    c.to(0.35, left=hand((-0.08, 0.3, 1.28), "forward in", "down", PINCH))
    c.to(0.35, left=hand((0.14, 0.28, 1.3), "forward up", "in", PINCH))
    c.home(0.4)


@clips.add("SitAndSleep", changed(SEATED, spine=(-6, 4, 0), head=(24, 12, 0), blink=1, feet=foot(0.05, 0.5, 0, 25, 18),
                                  hands=moved(ON_BELLY, up=-0.04, curl=FLAT)), loop=True, props=("SnoringParticles",),
           **SITTING_DOWN)
def sit_and_sleep(c):
    c.event("Snoring")
    c.to(1.5, spine=(-13, 2, 0), head=(-22, 6, 0), stretch=0.03, shrug=8, talk=1, face={"Shocked": 0.5})
    c.tremble(0.4, 9, head=(1.5, 0, 0))
    c.to(0.5, talk=0, face="Puffed", head=(-8, 8, 0))
    c.home(1.4)


@clips.add("SitAndShievering",
           changed(SEATED, right=HUGGING, left=moved(HUGGING, 0, 0.04, -0.05), spine=(14, 0, 0), shrug=16,
                                       neck=-0.03, face={"Scared": 0.5, "Pain": 0.4}, feet=foot(0.03, 0.3, splay=-14)),
           loop=True, **SITTING_DOWN)
def sit_and_shiver(c):
    for glance in (16, -16):
        c.tremble(0.9, 8, spine=(0, 2.5, 4), head=(0, 3, 0), talk=0.4, left_foot=(0, 0, 0, 0, 7),
                  right_foot=(0, 0, 0, 0, 7))
        c.snap(0.1, gaze=(glance, 0))
    c.home(0.1)


@clips.add("HappyToWatchTV", changed(SEATED, spine=(8, 0, 0), head=(-10, 0, 0), face="Smug"), loop=True, **SITTING_DOWN)
def happy_to_watch_tv(c):
    c.to(0.9, spine=(16, 0, 0), head=(-17, 0, 0), face="Happy", hands=GUARD)
    c.hold(0.4)
    c.snap(0.3, spine=(-14, 0, 0), head=(-18, 0, 0), right=POINTING, left=ON_BELLY, blink=1, talk=0.7,
           feet=foot(0, 0.5, 0.14, 25))
    c.tremble(1.0, 5, spine=(3, 0, 0), shrug=6, talk=0.3, left_foot=(0, 0, 0.06, 0, 0), right_foot=(0, 0, -0.06, 0, 0))
    c.alternate(2, 0.2, dict(right=moved(ON_LAP, 0.04, 0, 0.3, FLAT), spine=(4, 0, 0), feet=SEATED["left_foot"]),
                dict(right=ON_LAP, spine=(20, 0, 0)))
    clap = hand((0.02, 0.3, 1.25), "forward up", "in", FLAT)
    c.alternate(4, 0.13, dict(hands=moved(clap, 0.12), spine=(4, 0, 0), head=(-8, 0, 0), blink=0, talk=0),
                dict(hands=clap))
    c.home(0.8)


@clips.add("SadToWatchTV", changed(SEATED, spine=(10, 0, 0), head=(-10, 6, 0), face="Sad", right=ON_HEART), loop=True,
           props=("TearsInEyes",), **SITTING_DOWN)
def sad_to_watch_tv(c):
    c.tremble(1.0, 6, talk=0.2)
    c.event("ShowTearsInEyes")
    for _ in range(2):
        c.snap(0.15, shrug=12, head=(-18, 6, 0))
        c.to(0.25, shrug=3, head=(-10, 6, 0))
    rubbing = moved(ON_EYES, 0.01, 0, -0.05, FIST)
    c.to(0.4, hands=rubbing, spine=(-8, 0, 0), head=(-16, 0, 0), face={"Sad": 0.6, "Scared": 0.6}, blink=1)
    c.to(0.5, spine=(26, 0, 0), head=(8, 0, 0))
    c.tremble(1.3, 4, shrug=8, spine=(3, 0, 0), head=(0, 0, 8))
    c.event("RemoveTearsFromEyes")
    c.home(0.9)


def _sip(c):
    c.to(0.5, right=moved(SIPPING, 0, 0.08, -0.06), head=(8, 0, 0), face={"Puffed": 0.6}, gaze=(0, -16))
    c.hold(0.4)
    c.to(0.4, right=SIPPING, head=(-12, 0, 0), blink=1, face="Idle")
    c.hold(0.6)
    c.to(0.5, right=HOLDING, head=(-6, 6, 0), face="Happy", gaze=(0, 0))
    c.to(0.5, blink=0, face="Smug", head=LEVEL)


@clips.add("SitDrinkTeaAndPlaceCup", changed(SEATED, right=HOLDING), props=("CupInHand",), **SITTING_DOWN)
def sit_drink_tea_and_place_cup(c):
    c.hold(0.4)
    _sip(c)
    _sip(c)
    c.to(0.8, _TO_TABLE, right=CUP_ON_TABLE)
    c.hold(0.2)
    c.to(0.8, SEATED, face="Smug")


@clips.add("SitGrabCupAndDrinkTea", SEATED, props=("CupInHand",), **SITTING_DOWN)
def sit_grab_cup_and_drink_tea(c):
    c.hold(0.3)
    c.to(0.6, _TO_TABLE, right=moved(CUP_ON_TABLE, curl=FLAT))
    c.to(0.2, right=CUP_ON_TABLE)
    c.to(0.7, SEATED, right=HOLDING)
    _sip(c)
    _sip(c)


@clips.add("RelaxOnPoolChair", RECLINING, loop=True, fade=0.7)
def relax_on_pool_chair(c):
    crossed = foot(-0.13, 0.77, 0.56, 50, -5)
    c.to(0.8, right_foot=crossed, blink=1)
    c.alternate(4, 0.35, dict(right_foot=crossed + (0, 0, 0, 25, 0), head=(12, 5, 0)),
                dict(right_foot=crossed, head=(12, -5, 0)))
    c.to(0.9, stretch=0.03, face="Happy", head=(4, 0, 0))
    c.home(1.2)
