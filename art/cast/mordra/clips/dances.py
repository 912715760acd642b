"""Her three dances, at 120 beats a minute. The teaser uses them too."""

from cast.mordra.poses import FLUNG_OUT, FLUNG_UP, LEVEL, ON_HIP, SQUATTING, STAND, UPRIGHT
from cast.rig.clip import Repertoire
from cast.rig.pose import FIST, FLAT, changed, foot, hand, moved

_REINS = hand((-0.02, 0.42, 1.25), "forward in", "down", FIST, elbow=30)
_LASSO = hand((0.32, 0.05, 1.85), "up", "in", FIST)
_HOOD = hand((0.2, 0.02, 1.95), "forward up in", "down forward", (0.3, 0.3, 0.3), elbow=35)
_FANG = hand((0.2, 0.28, 1.62), "forward", "down", (0.3, 0.3, 0.5))

RIDING = changed(STAND, right=_REINS, left=moved(_REINS, up=-0.06), feet=foot(0.13, splay=30), at=(0, 0, -0.14),
                 face="Smug")
COILED = changed(STAND, hands=_HOOD, at=(0, 0, -0.05), face="Smug")

clips = Repertoire()


@clips.add("GangamDance", RIDING, loop=True)
def gallop(c):
    for beat, sign in enumerate((1, -1, 1, 1, -1, 1, -1, -1)):
        lifted, lasso = "right_foot" if sign > 0 else "left_foot", beat >= 4
        c.snap(0.25, **{lifted: foot(0.18, 0.08, 0.26, -15, 40)}, move=(0, 0, 0.05), at=(-0.05 * sign, 0, -0.04),
               hips=(0, -6 * sign, 0),
               head=(-8, 8 * sign, 0), right=moved(_LASSO, 0.1, 0.1) if lasso else moved(_REINS, up=0.1),
               left=moved(_REINS, up=0.04), face="Happy" if lasso else "Smug", flare=0.2)
        c.drop(0.25, RIDING, head=(6, 0, 0), face=c.pose["face"], right=moved(_LASSO, -0.05, -0.1) if lasso and beat < 7
               else _REINS)
    c.keys[-1].pose = RIDING


@clips.add("SnakeDance", COILED, loop=True)
def snake(c):
    for side, depth in zip((1, -1) * 3, (0.08, 0.18, 0.3, 0.3, 0.18, 0.08)):
        c.to(0.5, at=(0.11 * side, 0, -depth), hips=(0, -14 * side, 0), spine=(0, 30 * side, 0),
             head=(0, -12 * side, 0),
             gaze=(-22 * side, 0), feet=foot(0.03, splay=30))
    for side in (1, -1):
        striking, waiting = ("right", "left")[::side]
        c.to(0.4, **{striking: _FANG, waiting: hand((-0.17, 0.24, 1.25), "in", "down", FLAT)}, at=(0, -0.04, -0.08),
             hips=(0, 0, 20 * side),
             spine=(-14, 0, 0), head=(8, 0, -10 * side), gaze=(0, 0), face="Smug")
        c.snap(0.15, **{striking: moved(_FANG, 0, 0.28, 0, (-0.1, -0.1, -0.5))}, spine=(24, 0, 0), head=(-24, 0, 0),
               neck=0.05, face="Yell")
        c.tremble(0.45, head=(0, 5, 0))
        c.to(0.25, neck=0)
    c.home(0.5)


@clips.add("HeadSpinDance", changed(STAND, hands=ON_HIP, face="Smug"), loop=True)
def head_spin(c):
    """A few steps to warm up, then over she goes to spin on her bun."""
    for side in (1, -1, 1, -1):
        kicking, opposite = ("right_foot", "left") if side > 0 else ("left_foot", "right")
        c.snap(0.25, {"hands": FLUNG_OUT, kicking: foot(-0.12, 0.35, 0.1, 25),
                      opposite: hand((0, 0.35, 1.15), "in", "down", FIST)},
               hips=(0, 0, -18 * side), at=(0, 0, -0.03))
        c.to(0.25, feet=foot(0.04), hips=LEVEL, at=(0, 0, -0.12))
    c.to(0.3, SQUATTING, hands=FLUNG_UP, face="Angry")
    c.to(0.45, UPRIGHT, spin=(180, 0, 0), move=(0, 0, 0.45), feet=foot(0.05, 0.1, 0.2), hands=FLUNG_OUT, face="Happy")
    c.drop(0.15, move=(0, 0, 0.19), squash=0.12, feet=foot(0.38, 0, 0.16, -30), flare=0.4)
    c.to(2.1, easing="steady", spin=(180, 0, 1080))
    c.snap(0.25, spin=(270, 0, 1080), move=(0, 0, 0.4), squash=0, feet=foot(0, 0.2, 0.35), flare=0)
    c.drop(0.25, spin=(360, 0, 1080), move=LEVEL, feet=foot(0.12), at=(0, 0, -0.25), spine=(16, 0, 0))
    c.snap(0.3, at=(0, 0, -0.03), spine=(-10, 0, 0), hands=FLUNG_UP)
    c.hold(0.3)
    c.to(0.4, c.keys[0].pose, spin=(360, 0, 1080))
