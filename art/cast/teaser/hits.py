"""The teaser's reactions to hands and to thrown things. They are short, since the next blow is on its way."""

from cast.mordra import beats
from cast.mordra.poses import (DRIPPING, FLUNG_OUT, GUARD, LEVEL, ON_BELLY, ON_CHEEK, ON_EYES, ON_HEART, ON_HIP,
                               ON_NOSE, PRIM, STAND, STARTLED, UPRIGHT)
from cast.rig.clip import Repertoire
from cast.rig.pose import FLAT, foot, moved

WAITING = PRIM

clips = Repertoire()


def reaction(name, fade=0.05, props=()):
    """A clip that frees the State parameter at once, so that the same blow can land again, and ends as she waits."""
    def add(author):
        @clips.add(name, WAITING, fade=fade, then="IDLE", props=props)
        def write(c):
            c.event("ResetAnimatorState")
            author(c)
            c.to(0.4, WAITING, spin=360 * (c.pose["spin"] / 360).round())

        return author

    return add


def both_ways(name, mirrored_name):
    def add(author):
        reaction(name)(author)
        reaction(mirrored_name)(lambda c: (author(c), c.mirror()))

    return add


@both_ways("SlapFromLeft", "SlapFromRight")
def slap(c):
    """From the left of the screen, which is her right."""
    c.snap(0.08, head=(-8, -26, -68), spine=(-4, -14, -28), at=(-0.06, 0, -0.03), neck=0.07, squash=-0.16,
           face="LowHit", cross=18,
           hands=FLUNG_OUT, right_foot=foot(0.1, 0, 0.12, -20), flare=0.25)
    c.hold(0.22)
    c.to(0.18, UPRIGHT, head=(0, 10, 22), face="Shocked", pop=0.6, hands=STARTLED)
    c.to(0.25, right=ON_CHEEK, left=ON_HIP, head=(4, 12, 0), pop=0.2)
    c.hold(0.3)
    c.to(0.2, face="Angry", pop=0, head=(8, 4, 0))
    c.hold(0.3)


@reaction("PunchOnFace")
def punch_on_face(c):
    beats.struck_in_the_face(c)
    c.to(0.2, UPRIGHT, hands=ON_NOSE, cross=22, face="Sad", head=(6, 0, 0))
    c.tremble(0.35, head=(0, 4, 0))
    c.to(0.1, hands=GUARD)
    beats.shake_it_off(c)


@reaction("PunchOnBelly")
def punch_on_belly(c):
    beats.struck_in_the_belly(c)
    c.to(0.2, hands=ON_BELLY, face="Pain", pop=0, feet=foot(0.05, splay=-20))
    c.tremble(0.45, head=(0, 3, 0))
    c.to(0.3, UPRIGHT, face="Angry")


@both_ways("RightFootLowHit", "LeftFootLowHit")
def foot_low_hit(c):
    c.snap(0.1, right_foot=foot(0.03, 0.1, 0.32, -35), hands=STARTLED, face="Shocked", pop=0.6, neck=0.04,
           spine=(0, -8, 0), at=(-0.04, 0, 0))
    c.alternate(3, 0.08, dict(right_foot=foot(0.08, 0.2, 0.24, 15), face="Pain", pop=0, neck=0),
                dict(right_foot=foot(0.03, 0.1, 0.28, -30)))
    c.to(0.25, UPRIGHT, hands=ON_HIP, face="Angry", head=(16, 0, 0))
    c.hold(0.2)


@both_ways("RightFootHighHit", "LeftFootHighHit")
def foot_high_hit(c):
    """She has had enough, and kicks back."""
    beats.hop(c, 2)
    c.to(0.4, hands=GUARD, right_foot=foot(0.05, -0.4, 0.15, -50), hips=(10, 0, 20), spine=(10, 0, 0),
         head=(-14, 0, -16), face="Angry")
    c.snap(0.13, right_foot=foot(0.12, 0.85, 0.72, 85), hips=(-32, 0, -10), spine=(12, 0, 0), head=(16, 0, 8),
           at=(0, 0.12, 0), hands=FLUNG_OUT,
           face="Yell", flare=0.25)
    c.event("PlayStompSound")
    c.tremble(0.5, right_foot=(0, 0, 0.02, 0, 0))
    c.to(0.35, UPRIGHT, hands=ON_HIP, face="Smug")
    c.hold(0.25)


@reaction("Fall", props=("Stars",))
def fall(c):
    c.event("EnableStars")
    beats.struck_in_the_face(c, 0.8)
    c.to(0.05, hands=STAND["right"], feet=foot(0.05, splay=-20), spine=LEVEL)
    beats.reel(c, 1, 0.7, 1.3)
    beats.fall_backwards(c, ["PlayFallingSoundEffect", "EnableFallingStars"])
    beats.sit_up(c)
    beats.reel(c, 1, 0.5)
    c.event("DisableStars", "PlayStandUpSound")
    beats.get_up(c)


@reaction("ChalkOnFace")
def chalk_on_face(c):
    beats.struck_in_the_face(c, 0.5)
    c.to(0.2, UPRIGHT, right=moved(ON_EYES, -0.04, -0.02, 0.09), left=ON_HIP, face="LowHit")
    c.alternate(2, 0.1, dict(right=moved(ON_EYES, 0.01, -0.02, 0.09)), dict(right=moved(ON_EYES, -0.04, -0.02, 0.09)))
    beats.scold(c, 2)


@reaction("ChalkOnBody")
def chalk_on_body(c):
    beats.struck_in_the_belly(c, 0.4)
    c.to(0.25, UPRIGHT, right=ON_HEART, left=ON_HIP, head=(28, 0, 0), gaze=(0, -20), face={"Shocked": 0.6})
    c.hold(0.25)
    beats.scold(c, 2)


@reaction("PaperOnFace")
def paper_on_face(c):
    beats.struck_in_the_face(c, 0.35)
    c.to(0.3, UPRIGHT, hands=STAND["right"], head=(-14, 0, 0), face="Shocked", blink=0.7, squash=-0.08)
    c.snap(0.1, spine=(22, 0, 0), head=(12, 0, 0), face="Pain", squash=0.16, hands=GUARD)  # A sneeze.
    c.hold(0.25)
    c.to(0.3, UPRIGHT, hands=ON_HIP, face="Angry")
    c.hold(0.3)


@reaction("PaperOnBody")
def paper_on_body(c):
    c.snap(0.1, spine=(-8, 0, 0), hands=STARTLED, face="Puffed")
    c.to(0.4, head=(32, 0, 0), gaze=(0, -22), hands=ON_HIP, face="Idle", spine=LEVEL)
    c.to(0.35, head=(6, 0, 0), gaze=(0, 6), face="LowHit")
    c.alternate(3, 0.13, dict(head=(6, 0, 12), face="Smug"), dict(head=(6, 0, -12)))


def _splat_on_face(c, force, shown, wiped):
    c.event(shown)
    beats.struck_in_the_face(c, force)
    c.to(0.25, UPRIGHT, hands=DRIPPING, shrug=14, face={"Sad": 0.6, "Shocked": 0.4})
    c.hold(0.35)
    c.alternate(2, 0.09, dict(blink=1), dict(blink=0))
    beats.wipe_face(c, [wiped])


def _splat_on_body(c, force, shown, wiped):
    c.event(shown)
    beats.struck_in_the_belly(c, force)
    beats.mourn_dress(c)
    c.event(wiped)


reaction("EggOnFace", props=("brokenEggOnFace",))(lambda c: _splat_on_face(c, 0.6, "EnableEgg", "DisableEgg"))
reaction("CakeOnFace", props=("Cake",))(lambda c: _splat_on_face(c, 1.0, "ShowCakeOnFace", "VanishCakeFromFace"))
reaction("EggOnBody", props=("Egg1",))(lambda c: _splat_on_body(c, 0.4, "EnableEggOnBody", "DisableEggOnBody"))
reaction("CakeOnBody", props=("Cake0",))(lambda c: _splat_on_body(c, 0.8, "EnableCakeOnBody", "DisableCakeOnBody"))


@reaction("SlingShotReactionOnFace", props=("Blue",))
def sling_shot_on_face(c):
    c.snap(0.15, hands=STARTLED, face="Scared", pop=0.6, cross=15)
    c.event("EnableBerryOnFace")
    beats.struck_in_the_face(c, 1.1)
    c.to(0.3, UPRIGHT, hands=GUARD, cross=22, face="LowHit")
    c.hold(0.5)
    beats.wipe_face(c, ["DisableBerryOnFace"])


@reaction("SlingShotReactionOnBody", props=("Red",))
def sling_shot_on_body(c):
    c.snap(0.15, hands=STARTLED, face="Scared", pop=0.6)
    c.event("EnableBerryOnBody")
    beats.struck_in_the_belly(c, 0.7)
    c.to(0.4, UPRIGHT, right=ON_HEART, left=moved(ON_EYES, -0.03, 0, 0.12, FLAT), spine=(-18, 0, 0), head=(-12, 12, 0),
         face="Sad")  # She swoons.
    c.hold(0.4)
    beats.mourn_dress(c)
    c.event("DisableBerryOnBody")
