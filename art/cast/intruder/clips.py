"""The whole child's clips."""

from cast.rig.clip import Repertoire
from cast.rig.gait import stride
from cast.rig.pose import CLAW, FIST, FLAT, GRIP, HEAD, HIPS, POINT, SPLAY, THUMB, changed, foot, hand, moved, standing

WALK_SPEED, RUN_SPEED = 3.0, 7.0  # Metres a second.
LEVEL = (0, 0, 0)

TIPTOEING = hand((0.17, 0.22, 0.98), "forward down", "down", CLAW)
ON_HIP = hand((0.19, 0.03, 0.76), "down forward in", "in", FIST, HIPS, elbow=25)
CARRYING = hand((0.17, 0.3, 0.9), "forward", "in up", FLAT)
CHEERING = hand((0.36, 0.05, 1.45), "up up out", "forward", FIST)
HUSHING = hand((0.035, 0.22, 1.11), "up", "in", POINT, HEAD)
THUMBS_UP = hand((0.24, 0.3, 1.03), "forward in", "in back", THUMB)
STARTLED = hand((0.31, 0.14, 1.15), "up up out", "forward", SPLAY)
ON_CAP = hand((0.21, 0.03, 1.38), "up", "in", CLAW, HEAD, elbow=20)
_PUMPING = (hand((0.24, -0.12, 0.78), "down forward", "in", FIST), hand((0.16, 0.27, 1.02), "forward up", "in", FIST))

STAND = standing(hand((0.26, 0.03, 0.6), "down", "in"))
SNEAKING = changed(STAND, hands=TIPTOEING, at=(0, 0, -0.05), hips=(8, 0, 0), spine=(12, 0, 0), head=(-16, 0, 0),
                   shrug=10, face="Smug")
CROUCHING = changed(SNEAKING, at=(0, -0.1, -0.36), hips=(25, 0, 0), spine=(20, 0, 0), head=(-40, 0, 0),
                    feet=foot(0.05, splay=25))
TRIUMPHANT = changed(STAND, left=ON_HIP, right=THUMBS_UP, feet=foot(0.06, splay=20), spine=(-6, -4, 0), head=(0, 8, 0),
                     face="Happy")
DEJECTED = changed(STAND, spine=(16, 0, 0), head=(8, 6, 0), shrug=-6, gaze=(0, 14), face="Sad",
                   feet=foot(0.02, splay=-14),
                   hands=hand((0.21, 0.1, 0.6), "down", "back"))

clips = Repertoire()


@clips.add("Idle", STAND, loop=True)
def idle(c):
    c.to(0.9, head=(0, 0, 30), gaze=(18, 0), at=(0.02, 0, -0.01))
    c.hold(0.5)
    c.other_side(0.9)
    c.hold(0.5)
    c.home(0.8)


@clips.add("Walk", SNEAKING, loop=True, fade=0.15)
def walk(c):
    stride(c, WALK_SPEED, 0.52, planted=0.38, lift=0.2, bounce=0.02, sway=6,
           swing=(moved(TIPTOEING, 0.03, -0.08), moved(TIPTOEING, 0, 0.06, 0.08)))


@clips.add("Run", changed(SNEAKING, hips=(14, 0, 0), head=(-22, 0, 0), shrug=0, face="Scared"), loop=True, fade=0.15)
def run(c):
    stride(c, RUN_SPEED, 0.4, planted=0.23, lift=0.3, bounce=0.025, sway=8, swing=_PUMPING)


@clips.add("Crouch", CROUCHING, loop=True)
def crouch(c):
    c.to(0.8, right=HUSHING, gaze=(20, 0), face={"Puffed": 0.4})
    c.to(0.9, gaze=(-20, 0))
    c.home(0.8)


@clips.add("Jump", changed(STAND, hands=STARTLED, face="Happy"), fade=0.1)
def jump(c):
    c.snap(0.25, left_foot=foot(0, 0.15, 0.3, -15), right_foot=foot(0, -0.15, 0.2, -50), hands=CHEERING)


@clips.add("Throw", STAND, fade=0.1)
def throw(c):
    c.to(0.25, right=hand((0.28, -0.15, 1.28), "up back", "forward", GRIP), left=TIPTOEING, spine=(-12, 0, 25),
         face="Smug")
    c.snap(0.14, right=hand((0.12, 0.42, 1.05), "forward", "down", SPLAY), spine=(20, 0, -22), head=(-14, 0, 18),
           left_foot=foot(0, 0.25))
    c.home(0.5)


@clips.add("Carry", changed(STAND, hands=CARRYING, face="Happy"), loop=True)
def carry(c):
    c.hold(1)


@clips.add("Win", TRIUMPHANT, loop=True)
def win(c):
    c.hold(0.5)
    for _ in range(2):
        c.to(0.18, at=(0, 0, -0.18), spine=(16, 0, 0), hands=_PUMPING[0], squash=0.08)
        c.snap(0.24, move=(0, 0, 0.3), at=LEVEL, spine=(-12, 0, 0), hands=CHEERING, feet=foot(0.12, -0.15, 0.2, -50),
               squash=-0.06, talk=0.6)
        c.drop(0.2, move=LEVEL, feet=foot(0.06, splay=20))
    c.alternate(3, 0.2, dict(at=(0.06, 0, -0.06), hips=(0, -10, 0), left=CHEERING, right=ON_HIP, squash=0),
                dict(at=(-0.06, 0, -0.06), hips=(0, 10, 0), right=CHEERING, left=ON_HIP))
    c.home(0.35)


@clips.add("Caught", STAND, fade=0.1, then="Fail")
def caught(c):
    c.snap(0.15, move=(0, 0, 0.2), hands=STARTLED, face="Shocked", pop=0.8, squash=-0.1, spine=(-12, 0, 0),
           head=(-12, 0, 0))
    c.drop(0.2, move=LEVEL, at=(0, -0.05, -0.16), hands=ON_CAP, face="Scared", squash=0.05, feet=foot(0.05, splay=-20))
    c.tremble(1.3, head=(0, 3, 0), left_foot=(0, 0, 0, 0, 8), right_foot=(0, 0, 0, 0, 8))


@clips.add("Fail", DEJECTED, loop=True, fade=0.5)
def fail(c):
    c.alternate(2, 0.4, dict(right_foot=foot(0, 0.12, 0.03, -20, -14)),
                dict(right_foot=foot(0.02, -0.08, 0.05, -35, -14)))
    c.to(0.7, shrug=12, spine=(4, 0, 0), right_foot=DEJECTED["right_foot"])
    c.home(0.7)
