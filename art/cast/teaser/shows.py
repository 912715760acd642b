"""The teaser's longer numbers: the instant props, the chair, and what she does when she is left alone."""

from dataclasses import replace

from cast.mordra import beats
from cast.mordra.clips import dances, routine, seated
from cast.mordra.poses import (AKIMBO, CARRYING, DRIPPING, FANNING, FLUNG_OUT, FLUNG_UP, FOLDED, HUGGING,
                               LEVEL, ON_BELLY, ON_CHEEK, ON_HAIR, ON_HIP, ON_MOUTH, SEATED, SQUASHED, STAND,
                               STARTLED, STRETCHED, UNSTRETCHED, UPRIGHT)
from cast.rig.clip import Key
from cast.rig.pose import FIST, FLOOR, GRIP, HEAD, POINT, changed, foot, hand, moved
from cast.teaser.hits import WAITING, clips, reaction

STEAM = dict(steam=("EnableSteamFromMouth", "DisableSteamFromMouth"), stamp_events=["PlayStompSound"])
SHOWING = hand((0.2, 0.38, 1.3), "forward", "in", GRIP, FLOOR)  # A fist that keeps upright.
ON_LID = hand((0.02, 0.37, 1.44), "in forward", "down", GRIP, elbow=30)
LID_OFF = hand((0.42, 0.25, 1.45), "forward", "down", GRIP, elbow=30)


def _borrow(name, source, times=1):
    """One of her clips from the house, which here ends as she waits."""
    keys = [Key(key.time + lap * source.length, changed(key.pose, spin=key.pose["spin"] + lap * source.pose["spin"]),
                key.easing)
            for lap in range(times) for key in source.keys[lap > 0:]]
    clips[name] = replace(source, name=name, keys=keys, loop=False, then="IDLE", events=[(0, "ResetAnimatorState")])


_borrow("SeeingNails", routine.clips["SeeingNails"])
_borrow("Yawn", routine.clips["Yawn"])
_borrow("Dance1", dances.clips["GangamDance"], 3)
_borrow("Dance2", dances.clips["SnakeDance"], 2)
_borrow("Dance3", dances.clips["HeadSpinDance"], 2)


@clips.add("IDLE", WAITING, loop=True, fade=0.3)
def idle(c):
    c.to(1.2, at=(0.025, 0, -0.012), hips=(0, -2, 0), head=(-2, 5, 6), gaze=(-6, 0))
    c.to(0.5, face={"LowHit": 0.5})
    c.hold(0.6)
    c.to(0.6, right=FOLDED, left=moved(FOLDED, 0, 0.03, -0.05), face="Smug", at=(-0.025, 0, -0.012), hips=(0, 2, 0),
         head=(-7, -5, -6), gaze=(6, -6))
    c.alternate(4, 0.17, dict(left_foot=foot(toe=24)), dict(left_foot=foot()))
    c.hold(0.6)
    c.home(0.9)


@reaction("Knock", fade=0.25)
def knock(c):
    """On the inside of the screen."""
    fist = hand((0.2, 0.42, 1.6), "up", "forward", FIST, FLOOR)
    c.to(0.6, at=(0, 0.22, -0.1), right_foot=foot(0, 0.4), hips=(12, 0, 0), spine=(16, 0, 0), head=(-26, 0, 0),
         right=moved(fist, forward=0.25),
         left=ON_HIP, face="LowHit")
    c.event("CameraEffectOnKnock")
    for _ in range(4):
        c.drop(0.1, right=moved(fist, 0, 0.42, -0.04))
        c.event("PlayStompSound")
        c.to(0.16, right=moved(fist, forward=0.25))
    c.to(0.4, right=ON_HIP, head=(-26, 16, 0), neck=0.05, gaze=(18, 0))
    c.to(0.6, head=(-26, -16, 0), gaze=(-18, 0), face="Angry")
    c.event("RevertCameraEffectOnKnock")
    c.to(0.4, UPRIGHT)


@reaction("YourTimeIsOver", fade=0.25)
def your_time_is_over(c):
    c.event("ClearAway")
    tapping = hand((0.02, 0.3, 1.36), "in forward down", "down", POINT, elbow=20)
    c.to(0.4, left=hand((-0.06, 0.3, 1.22), "in", "down", FIST, elbow=35), right=tapping, head=(18, 0, 0),
         gaze=(0, -16))
    c.alternate(3, 0.12, dict(right=moved(tapping, up=-0.04)), dict(right=tapping, gaze=(0, 14), face="Smug"))
    c.snap(0.3, right=hand((0.72, 0.15, 1.45), "out", "forward", POINT), left=ON_HIP, head=(-10, 0, 0), gaze=(0, -6),
           face="Yell")
    c.hold(0.7)
    c.event("PlayLaughSound")
    c.to(0.3, hands=ON_BELLY, spine=(-16, 0, 0), head=(-16, 0, 0), face="Happy", blink=1, talk=0.6)
    c.tremble(1.6, 5, shrug=8, spine=(4, 0, 0), talk=0.3)


@reaction("BombReaction", fade=0.2, props=("Burger",))
def bomb(c):
    c.event("EnableBurger")
    c.to(0.5, right=moved(CARRYING, 0, 0, 0.15), left=STARTLED, head=(12, 0, 0), gaze=(0, -18), face="Happy")
    c.hold(0.4)
    c.to(0.4, right=moved(CARRYING, 0, -0.04, 0.36), head=(-6, 0, 0), face="Shocked")
    c.event("EatingSound")
    c.to(0.12, head=(6, 0, 0), face="Puffed")
    c.to(0.2, right=moved(CARRYING, 0, 0, 0.2), left=ON_BELLY, head=LEVEL, gaze=(0, 0))
    routine.chew(c, 3)
    c.to(0.3, head=(14, 0, 0), gaze=(0, -18), cross=12, face="Sad")
    c.to(0.4, head=LEVEL, gaze=(0, 0), cross=0, face="Scared")
    c.event("DisableBurger", "EnableBurgerEffect")
    c.snap(0.08, STRETCHED, hands=FLUNG_UP, spine=(-24, 0, 0), head=(-14, 0, 0), move=(0, -0.05, 0.1), flare=0.7)
    c.tremble(0.4, head=(0, 5, 0))
    c.event("DisableEffect", "EnableSteamFromMouth")
    c.drop(0.25, UPRIGHT, hands=DRIPPING, face={"Shocked": 0.5}, pop=0.3)
    c.hold(0.5)
    c.alternate(2, 0.13, dict(blink=1), dict(blink=0))
    c.alternate(2, 0.2, dict(spine=(14, 0, 0), face="Puffed", right=moved(ON_MOUTH, curl=FIST)),
                dict(spine=LEVEL, face="Sad"))
    c.event("DisableSteamFromMouth")
    beats.shake_it_off(c)
    c.event("EnableNormalMaterials")


@reaction("DefibrillatorReaction", props=("electricEffectOnBody",))
def defibrillator(c):
    c.event("EnableDefibrillator", "EnableElectricEffectOnBody", "CurrentSound")
    beats.electrocuted(c, 12)
    c.event("DisableDefibrillator", "DisableElectricEffectOnBody", "DisableCurrentSound", "EnableSteamFromMouth")
    beats.reel(c, 1)
    for side in (1, -1):
        c.snap(0.06, head=(0, 22 * side, 0), shrug=20, face="LowHit")
        c.to(0.3, head=LEVEL, shrug=0, face="Sad")
    c.event("DisableSteamFromMouth")


def _dance_of_horror(c, steps):
    """Slapping at things that crawl on her."""
    places = (ON_BELLY, ON_HAIR, HUGGING, ON_CHEEK)
    for step in range(steps):
        slapping, flailing, lifted, sign = (("right", "left", "left_foot", 1),
                                            ("left", "right", "right_foot", -1))[step % 2]
        c.to(0.17, UPRIGHT, {slapping: places[step // 2 % 4], flailing: FLUNG_UP if step % 3 else FLUNG_OUT,
                             lifted: foot(0.03, 0.15, 0.3)},
             spine=(0, 10 * sign, 14 * sign), head=(6, -10 * sign, 0), face="Scared" if step % 4 < 2 else "Pain",
             pop=0.4 * (step % 4 < 2), flare=0.2)


@reaction("CockroachReaction", fade=0.2, props=("Cockroaches",))
def cockroaches(c):
    c.event("EnableCockroaches")
    c.to(0.6, hands=DRIPPING, head=(30, 0, 0), gaze=(0, -20), face="LowHit")
    beats.take(c)
    _dance_of_horror(c, 12)
    c.event("DisableCockroaches")
    c.to(0.4, UPRIGHT, right=ON_MOUTH, left=ON_BELLY, face="Puffed", cross=14, shrug=12)
    c.alternate(2, 0.16, dict(spine=(12, 0, 0), squash=0.16), dict(spine=(-6, 0, 0), squash=0))
    c.event("EnablePuke")
    c.snap(0.15, right=ON_BELLY, spine=(24, 0, 15), head=(-18, 0, 15), face="Shocked", blink=1, neck=0.05)
    c.tremble(1.1, 5, spine=(3, 0, 0))
    c.event("DisablePuke")
    c.to(0.2, UPRIGHT)
    beats.shake_fist(c)


@reaction("IceBucketReaction", fade=0.2)
def ice_bucket(c):
    c.to(0.45, head=(-32, 0, 0), gaze=(0, 22), face={"Shocked": 0.6})
    c.snap(0.12, SQUASHED, at=(0, 0, -0.2), head=(12, 0, 0), hands=DRIPPING, squash=0.26, gaze=(0, 0))
    c.tremble(0.7, head=(3, 0, 0))
    c.snap(0.15, STRETCHED, at=LEVEL, hands=STARTLED, head=LEVEL)
    c.tremble(0.5, 9, head=(0, 2, 0))
    c.to(0.3, UNSTRETCHED, right=HUGGING, left=moved(HUGGING, 0, 0.04, -0.05), shrug=18, at=(0, 0, -0.1),
         feet=foot(0.05, splay=-22),
         face={"Scared": 0.5, "Pain": 0.4})
    c.tremble(1.8, 8, spine=(0, 2.5, 5), head=(0, 3, 0), talk=0.4, left_foot=(0, 0, 0, 0, 8),
              right_foot=(0, 0, 0, 0, 8))
    c.alternate(4, 0.09, dict(spine=(8, 0, 26), hands=DRIPPING, face="Puffed", flare=0.4),
                dict(spine=(8, 0, -26)))  # Like a wet dog.


@reaction("RatReaction", fade=0.2, props=("RatOnShoulder",))
def rats(c):
    c.to(0.5, head=(32, 0, 0), gaze=(0, -22), face="LowHit")
    beats.take(c, hold=0.25)
    _dance_of_horror(c, 8)
    c.to(0.5, UPRIGHT, right=ON_HIP, left=FANNING, face="Smug", blink=1)  # All gone.
    c.event("EnableRatOnShoulder")
    c.to(0.4, left=ON_HIP)
    c.to(0.5, head=(12, -8, 50), gaze=(25, -15), blink=0, face="Happy")
    c.to(0.4, head=LEVEL, gaze=(0, 0), face="Smug")
    c.snap(0.12, STRETCHED, head=(8, -16, 50), gaze=(25, -15), hands=STARTLED)
    c.hold(0.4)
    beats.leap(c, 0.2, hang=0.4, gaze=(0, 0))
    c.event("DisableRatOnShoulder", "PlayDisgustingSound")
    c.to(0.3, UPRIGHT, hands=HUGGING, face="Pain", shrug=14)
    c.tremble(0.6, spine=(0, 0, 6))


@reaction("FacePaintReaction", fade=0.2)
def face_paint(c):
    c.event("EnableMirrorInHand")
    c.to(0.6, right=moved(SHOWING, 0.1, 0, 0.06), left=ON_HAIR, head=(0, 0, 18), gaze=(14, -6), face="Smug", blink=1)
    c.hold(0.3)
    c.to(0.2, blink=0)
    c.hold(0.4)
    c.to(0.14, SQUASHED)
    c.snap(0.12, STRETCHED, left=ON_CHEEK, spine=(-10, 0, 0))
    c.tremble(1.0, head=(0, 2, 2))
    c.event("EnableGrvityOfMirror")
    c.snap(0.2, right=FLUNG_OUT)
    beats.tantrum(c, **STEAM)
    beats.wipe_face(c, ["EnableNormalMaterials"])


@reaction("GiftBoxRection", fade=0.2)
def gift_box(c):
    c.event("EnableGiftBoxInHand")
    c.to(0.5, hands=CARRYING, face="Happy", head=(10, 0, 0), gaze=(0, -16))
    c.alternate(2, 0.14, dict(hands=moved(CARRYING, up=0.06), head=(10, 16, 14)), dict(hands=CARRYING))
    c.to(0.45, left=ON_LID, head=(10, 0, 0))
    c.hold(0.1)
    c.event("OpenCoverOfGiftBox", "PlayBoxOpenSound")
    c.to(0.35, left=LID_OFF)
    c.to(0.5, head=(34, 0, 0), neck=0.04, face="Smug")
    c.event("PunchOfGiftBox", "PlayPunchSound", "EnablePunchEffect")
    c.snap(0.09, SQUASHED, head=(-50, 0, 0), neck=0.14, squash=0.3, move=(0, 0, 0.1), flare=0.3)
    c.hold(0.45)
    c.event("EnableGrvityOfGiftBox", "EnableStarsForRevolvingChair")
    c.drop(0.25, UPRIGHT, hands=STAND["right"], at=(0, 0, -0.1), feet=foot(0.05, splay=-20))
    c.hold(0.5)
    c.event("DestroyGiftBoxInHand")
    beats.reel(c, 2, 0.9, 1.3)
    c.event("DisableStarsForRevolvingChair")
    beats.shake_it_off(c)


@reaction("HoneyBeeReaction", fade=0.2, props=("HoneyBees",))
def honey_bees(c):
    dipping = hand((-0.02, 0.36, 1.5), "in forward", "down", POINT, elbow=20)
    c.event("EnableHoneyBeeHiveInHand")
    c.to(0.4, right=moved(SHOWING, 0.06, 0, -0.1), left=dipping, head=(6, 0, 16), face="Happy")
    c.to(0.35, left=hand((0.04, 0.22, 1.45), "up up in", "back", POINT, HEAD), head=LEVEL, face="Smug", blink=1)
    c.hold(0.25)
    c.event("EnableHoneyBees")
    c.snap(0.15, blink=0, face="Puffed", gaze=(20, 12))
    c.to(0.3, gaze=(-20, 12))
    c.to(0.25, gaze=(0, 0), cross=22, face="Scared")
    c.event("ThrowHoneyBeeHiveFromHand")
    beats.take(c, FLUNG_UP, 0.2)
    _dance_of_horror(c, 16)
    c.event("DisableHoneyBees", "DestroyHandObjectsAndHive")
    c.to(0.4, UPRIGHT, hands=moved(ON_CHEEK, 0.05), face={"Puffed": 1, "Sad": 0.5}, squash=0.22)
    c.tremble(1.2, 3, squash=0.06)


_DOZING = seated.clips["SitAndSleep"]


@clips.add("RevolvingChairReaction", WAITING, then="ChairDoze")
def sit_on_the_chair(c):
    c.event("ResetAnimatorState")
    c.to(0.7, SEATED, face="Smug")
    c.to(0.8, _DOZING.pose)


clips["ChairDoze"] = replace(_DOZING, name="ChairDoze", events=[])


def _spin(name, sign):
    @clips.add(name, changed(SEATED, hands=FLUNG_OUT, feet=foot(0.1, 0.72, 0.45, 50), face="Scared", pop=0.7, flare=0.3,
                             head=(-10, 0, -20 * sign)), loop=True, fade=0.1)
    def write(c):
        c.event("EnableChairForRevolving")
        c.to(0.8, easing="steady", spin=(0, 0, 360 * sign))


_spin("ChairSpinRight", -1)  # A swipe to the right of the screen sends her knees that way: to her left.
_spin("ChairSpinLeft", 1)


@clips.add("ChairDizzy",
           changed(SEATED, hands=moved(DRIPPING, -0.06, -0.15, -0.2), feet=foot(0.1, 0.45, 0, 20, 25), spine=(0, 10, 0),
                                 head=(-12, 0, 0), cross=16, gaze=(14, 0), face={"Sad": 0.5, "Shocked": 0.35}),
           loop=True, props=("Stars",))
def chair_dizzy(c):
    c.event("DisableRevolvingChair", "EnableStarsForRevolvingChair")
    beats.reel(c, 1)
    c.keys[-1].pose = c.keys[0].pose


@clips.add("ChairStand", SEATED, then="IDLE")
def chair_stand(c):
    c.event("DisableStarsForRevolvingChair")
    c.to(0.35, hips=(20, 0, 0), spine=(16, 0, 0), face="Pain")
    c.to(0.5, AKIMBO)
    c.event("DisableAllChairs")
    c.to(0.4, WAITING)
