"""The poses and hand shapes that Mordra's clips are made of. See rig/pose.py for the words."""

from cast.rig.pose import (CLAW, FIST, FLAT, FLOOR, GRIP, HEAD, HIPS, LOOSE, PINCH, POINT, SPLAY, changed, foot, hand,
                           moved, standing)

LEVEL = (0, 0, 0)

# At ease.
HANGING = hand((0.3, 0.04, 0.76), "down", "in")
CLASPED = hand((0.035, 0.2, 1.0), "in in forward down", "back down")
ON_HIP = hand((0.175, 0.035, 0.965), "down forward in", "in", LOOSE, HIPS, elbow=25)
BEHIND_BACK = hand((0.04, -0.19, 0.95), "in down", "back", GRIP, elbow=10)
FOLDED = hand((-0.11, 0.17, 1.16), "in in back", "back", GRIP, elbow=25)
ON_LAP = hand((0.1, 0.25, 0.7), "forward forward in", "down", LOOSE, FLOOR)

# At her head.
ON_CHEEK = hand((0.135, 0.09, 1.57), "up", "in", SPLAY, HEAD)
ON_MOUTH = hand((0.02, 0.22, 1.53), "up in in", "back", FLAT, HEAD)
ON_CHIN = hand((0.02, 0.17, 1.42), "up in", "back", PINCH, HEAD)
ON_EYES = hand((0.075, 0.21, 1.69), "up up in", "back", FLAT, HEAD)
ON_NOSE = hand((0.045, 0.27, 1.58), "up up in", "in back", CLAW, HEAD)
ON_HAIR = hand((0.185, 0.0, 1.79), "up up back", "in", CLAW, HEAD, elbow=25)
ON_BUN = hand((0.14, -0.04, 1.93), "up in", "in down", LOOSE, HEAD, elbow=35)
ON_BROW = hand((0.07, 0.22, 1.78), "in in forward", "down", FLAT, HEAD, elbow=40)
ON_THROAT = hand((0.05, 0.1, 1.42), "up in", "back", CLAW, elbow=30)

# On her body.
ON_HEART = hand((0.0, 0.16, 1.28), "in in up", "back", SPLAY)
ON_BELLY = hand((0.05, 0.15, 1.07), "in", "back", CLAW, elbow=25)
ON_BOTTOM = hand((0.11, -0.17, 0.86), "down", "forward in", CLAW, HIPS)
HUGGING = hand((-0.13, 0.12, 1.25), "in up back", "back", CLAW)

# Gestures.
FIST_DOWN = hand((0.33, -0.03, 0.8), "down out", "back", FIST)
FIST_UP = hand((0.3, 0.2, 1.66), "up", "back in", FIST)
GUARD = hand((0.17, 0.27, 1.3), "up forward", "in", FIST)
FINGER_UP = hand((0.24, 0.3, 1.42), "up", "forward in", POINT)
FINGER_WAGGED = hand((0.2, 0.38, 1.36), "up forward", "forward in", POINT)
POINTING = hand((0.17, 0.58, 1.36), "forward", "down in", POINT)
STARTLED = hand((0.34, 0.18, 1.42), "up up out", "forward", SPLAY)
FLUNG_UP = hand((0.42, 0.05, 1.86), "up up out", "forward", SPLAY)
FLUNG_OUT = hand((0.72, 0.08, 1.3), "out", "forward down", SPLAY)
FLUNG_FORWARD = hand((0.25, 0.52, 1.25), "forward", "down", SPLAY)
PLEADING = hand((0.38, 0.27, 1.12), "out forward", "up", SPLAY)
DRIPPING = hand((0.42, 0.2, 1.05), "down out", "back", SPLAY, elbow=30)
CLAWING = hand((0.3, 0.3, 1.6), "up forward", "forward down", CLAW)
FANNING = hand((0.16, 0.3, 1.5), "up in", "back", FLAT, HEAD)

# With things in them. What she carries stays level as long as the right hand points forward, palm up.
CARRYING = hand((0.095, 0.33, 1.08), "forward", "up", (0.15, 0.1, -0.3))
READING = hand((0.14, 0.33, 1.16), "forward up", "up back", (0.1, 0.1, 0.3))
HOLDING = hand((0.17, 0.32, 1.12), "forward", "in", GRIP)
SIPPING = hand((0.095, 0.2, 1.5), "forward up", "in", (0.1, 0.7, 0.7), HEAD, elbow=20)

STAND = standing(HANGING)
PRIM = changed(STAND, right=CLASPED, left=moved(CLASPED, forward=-0.025, up=-0.015), head=(-4, 0, 0))
AKIMBO = changed(STAND, hands=ON_HIP, feet=foot(0.05, splay=18), spine=(5, 0, 0), head=(2, 0, 0), face="Angry")
SEATED = changed(STAND, at=(0, -0.03, -0.35), feet=foot(0, 0.38, splay=4), hands=ON_LAP, head=(-3, 0, 0))
RECLINING = changed(STAND, at=(0, 0, -0.36), hips=(-42, 0, 0), spine=(-4, 0, 0), head=(14, 0, 0), face="Smug",
                    feet=foot(0, 0.79, 0.46, 55, 8),
                    hands=hand((0.12, -0.12, 1.68), "in up", "forward", LOOSE, HEAD, 60))
SQUATTING = changed(STAND, at=(0, -0.17, -0.4), hips=(35, 0, 0), spine=(30, 0, 0), head=(-25, 0, 0),
                    feet=foot(0.06, splay=22), gaze=(0, -15))
ON_HER_BACK = changed(STAND, at=(0, -0.25, -0.77), hips=(-88, 0, 0), head=(14, 0, 0),
                      feet=foot(0.12, 0.53, 0.0, 70, 25),
                      hands=hand((0.62, -0.05, 1.45), "out up", "forward", LOOSE))
ON_THE_FLOOR = changed(ON_HER_BACK, hips=(-22, 0, 0), spine=(24, 0, 0), head=LEVEL,
                       hands=hand((0.32, -0.35, 0.06), "out", "down", FLAT, FLOOR))

# Laid over another pose.
UPRIGHT = dict(move=LEVEL, at=STAND["at"], hips=LEVEL, spine=LEVEL, head=LEVEL, feet=foot(), stretch=0, neck=0, shrug=0,
               squash=0, pop=0, cross=0, gaze=(0, 0), blink=0, talk=0, flare=0)
STRETCHED = dict(stretch=0.06, neck=0.06, squash=-0.14, shrug=0, pop=1, blink=0, face="Shocked")
SQUASHED = dict(stretch=-0.05, neck=-0.03, squash=0.16, shrug=18, pop=0, face="Pain")
UNSTRETCHED = dict(stretch=0, neck=0, squash=0, shrug=0, pop=0)
