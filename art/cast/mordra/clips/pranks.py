"""The pay-offs: she walks into it, takes it in, suffers, and is furious."""

from cast.mordra import beats
from cast.mordra.clips.routine import BOWL_IN_LEFT, SPOON_IN_BOWL, chew, spoonful
from cast.mordra.poses import (AKIMBO, CARRYING, DRIPPING, FANNING, FINGER_UP, FLUNG_FORWARD, FLUNG_OUT, FLUNG_UP,
                               GUARD, LEVEL,
                               ON_BELLY, ON_BOTTOM, ON_CHEEK, ON_CHIN, ON_EYES, ON_HAIR, ON_HER_BACK, ON_HIP, ON_NOSE,
                               ON_THROAT,
                               PLEADING, POINTING, PRIM, READING, RECLINING, SEATED, SQUASHED, STAND, STARTLED,
                               STRETCHED,
                               UNSTRETCHED, UPRIGHT)
from cast.rig.clip import Repertoire
from cast.rig.pose import CLAW, FLAT, FLOOR, SPLAY, changed, foot, hand, moved

HIT = dict(fade=0.06)

clips = Repertoire()


@clips.add("HandStuckInMouseTrap", STAND, props=("mouseTrap", "swellFingers"))
def hand_stuck_in_mouse_trap(c):
    on_table = hand((0.14, 0.6, 0.9), "forward", "down", FLAT, FLOOR)
    shown = hand((0.17, 0.38, 1.42), "up", "back", SPLAY)
    c.to(0.8, right=on_table, hips=(12, 0, 0), spine=(18, 0, -8), head=(-10, 0, -20), face="Smug", left=ON_HIP)
    c.event("EnableMouseTrap")
    c.snap(0.08, face="Puffed", pop=0.4, head=(-22, 0, 0), shrug=10)
    c.hold(0.4)
    c.to(0.5, UPRIGHT, right=shown, head=(4, 0, 14), gaze=(8, -10), face="Idle")
    c.alternate(2, 0.09, dict(blink=1), dict(blink=0))
    c.to(0.14, SQUASHED, at=(0, 0, -0.14))
    c.event("MouseTrap", "SwellFingers", "CameraShake")
    beats.leap(c, 0.4, hang=0.4)
    c.alternate(5, 0.12,
                dict(UNSTRETCHED, right=FLUNG_UP, left=GUARD, spine=(-4, -10, 0), at=(0, 0, -0.03), face="Scared"),
                dict(right=DRIPPING, spine=(12, 12, 0), at=(0, 0, -0.1), face="Pain"))
    c.to(0.35, UPRIGHT, right=shown, left=hand((-0.13, 0.33, 1.28), "in", "back", CLAW), head=(8, 0, 16), face="Sad",
         feet=foot(0.04, splay=-15))
    c.event("ShowTearsInEyes", "MouseTrapAfter")
    c.alternate(3, 0.2, dict(face="Puffed", head=(14, 0, 16)), dict(face="Sad", head=(2, 0, 16)))
    c.event("RemoveTearsFromEyes")
    beats.tantrum(c)


_EATING = changed(STAND, BOWL_IN_LEFT, right=SPOON_IN_BOWL)


@clips.add("BowlPrankDetected", _EATING, props=("bowlWithCereals2", "Spoon"))
def bowl_prank_detected(c):
    c.to(0.6, left=moved(CARRYING, -0.06, -0.02, 0.24), right=ON_HIP, head=(22, 0, 0), spine=(8, 0, 0), gaze=(0, -16))
    c.alternate(3, 0.13, dict(head=(15, 0, 0), squash=-0.05), dict(head=(22, 0, 0), squash=0))  # Sniffs.
    c.snap(0.2, left=moved(CARRYING, 0.1, 0.2, 0.15), right=ON_NOSE, head=(-12, 0, 30), spine=(-14, 0, 0), face="Pain")
    c.tremble(0.8, head=(0, 0, 6))
    c.to(0.3, BOWL_IN_LEFT, right=ON_HIP)
    beats.glare_about(c)
    c.event("AngerSound")
    c.to(0.3, right=FINGER_UP, face="Smug")
    c.alternate(3, 0.18, dict(right=moved(FINGER_UP, 0.08), head=(0, 0, -10)),
                dict(right=moved(FINGER_UP, -0.06), head=(0, 0, 10)))
    c.to(0.4, right=ON_HIP, head=LEVEL, face="Angry")


@clips.add("BowlPankSuccessful", _EATING, props=("bowlWithCereals2", "Spoon"))
def bowl_prank_successful(c):
    spoonful(c)
    chew(c, 2)
    c.snap(0.1, face="Puffed", pop=0.5)
    c.event("MakeGreenEyes")
    c.to(0.3, gaze=(20, 0))
    c.to(0.2, gaze=(-20, 0))
    c.to(0.4, gaze=(0, 0), cross=18, squash=0.2, shrug=18, right=ON_THROAT, at=(0, 0, -0.1), feet=foot(0.04, splay=-20))
    c.tremble(0.6, 9, head=(0, 4, 4))
    c.event("ShoutInFear", "SteamFromEars", "CameraShake")
    beats.leap(c, 0.35, hang=0.4, cross=0)
    for _ in range(4):
        for side, lifted in ((0.07, "left_foot"), (-0.02, "right_foot")):
            c.to(0.13, UPRIGHT, {lifted: foot(0, 0.1, 0.2)}, right=moved(FANNING, side), left=FLUNG_OUT, face="Shocked",
                 head=(-12, 0, 0))
    c.to(0.3, UPRIGHT, right=ON_BELLY, spine=(-10, 0, 0), face="Puffed")
    c.snap(0.2, hips=(16, 0, 0), spine=(30, 0, 0), head=(-22, 0, 0), face="Shocked", blink=1, neck=0.05,
           at=(0, -0.08, -0.06))
    c.tremble(0.9, 5, spine=(4, 0, 0))
    beats.tantrum(c)


@clips.add("TvBreakReaction", PRIM)
def tv_break_reaction(c):
    c.to(0.5, spine=(16, 0, 0), head=(-16, 14, 0), face="LowHit")
    c.hold(0.4)
    beats.take(c, ON_HAIR)
    c.event("MordraScreem")
    c.drop(0.35, UNSTRETCHED, at=(0, 0.05, -0.42), feet=foot(0.02, -0.36, 0.02, -75, 0), hands=FLUNG_FORWARD,
           face="Sad", spine=(8, 0, 0), flare=0.2)
    c.event("ShowTearsInEyes")
    c.to(0.5, hands=moved(FLUNG_UP, curl=CLAW), spine=(-22, 0, 0), head=(-24, 0, 0), face="Scared")
    c.tremble(0.9, spine=(0, 2, 0), talk=0.3)
    c.to(0.4, hands=ON_EYES, spine=(30, 0, 0), head=(10, 0, 0), face="Sad")
    c.tremble(1.0, 4, shrug=9, spine=(4, 0, 0))
    c.event("RemoveTearsFromEyes")
    beats.tantrum(c)


@clips.add("SitOnPinReaction", changed(STAND, face="Smug"), props=("pin",))
def sit_on_pin_reaction(c):
    c.to(0.8, SEATED, face="Smug", blink=1)
    c.snap(0.08, face="Puffed", blink=0, pop=0.6, shrug=14, hands=moved(STARTLED, 0, 0, -0.3))
    c.tremble(0.45, 10, head=(0, 2, 0))
    c.event("playPinReaction", "CameraShake")
    beats.leap(c, 0.75, ON_BOTTOM, hang=0.6, move=(0, 0.45, 0.75))
    for side in (1, -1) * 2:
        c.snap(0.18, UNSTRETCHED, move=(0, 0.45, 0.14), at=(0, 0.1, -0.02), hips=(0, 0, 25 * side), spine=(-20, 0, 0),
               face="Scared")
        c.drop(0.16, move=(0, 0.45, 0), at=(0, 0.08, -0.1), face="Pain")
    c.to(0.45, at=(0, -0.08, -0.05), hips=(22, 0, 30), spine=(-10, 0, 40), head=(10, 0, 50), gaze=(25, -15), face="Sad",
         left=ON_HIP)
    c.alternate(3, 0.13, dict(right=moved(ON_BOTTOM, forward=-0.06)), dict(right=ON_BOTTOM))
    c.snap(0.12, STRETCHED, right=FINGER_UP, at=(0, 0.05, 0), hips=LEVEL, spine=(-10, 0, 0), head=(0, 0, 20))
    c.hold(0.5)
    beats.tantrum(c)


@clips.add("SitForBlownCandle", changed(SEATED, face="Happy"), fade=0.5)
def sit_for_blown_candle(c):
    """The cake goes off at 3 s."""
    clap = hand((0.02, 0.3, 1.28), "forward up", "in", FLAT)
    c.hold(0.3)
    c.alternate(3, 0.15, dict(hands=moved(clap, 0.1), head=(4, 8, 0)), dict(hands=clap, head=(4, -8, 0)))
    c.to(0.8, spine=(-16, 0, 0), head=(-14, 0, 0), stretch=0.04, shrug=14, face="Shocked",
         hands=moved(PLEADING, up=-0.05))
    c.to(0.3, hips=(14, 0, 0), spine=(20, 0, 0), head=(-18, 0, 0), face="Puffed", shrug=0, neck=0.04)
    c.tremble(0.7, head=(0, 0, 4))
    c.event("CameraShake", "ShowCakeOnFace", "ShowCakeOnBody", "ShoutInFear2")
    c.snap(0.1, STRETCHED, hips=(-16, 0, 0), spine=(-16, 0, 0), head=(-18, 0, 0), hands=FLUNG_UP, move=(0, 0, 0.15),
           feet=foot(0.12, 0.7, 0.6, 60))
    c.tremble(0.4, spine=(0, 3, 0))
    c.drop(0.3, SEATED, hands=DRIPPING, face={"Shocked": 0.4})
    c.event("EnableStarsOnHead")
    c.hold(0.5)
    c.alternate(2, 0.12, dict(blink=1), dict(blink=0))
    beats.reel(c, 2, 0.8)
    c.event("DisableStarsOnHead")
    beats.wipe_face(c, ["VanishCakeFromFace"])
    c.event("AngerSound")
    beats.shake_fist(c)
    c.to(0.4, SEATED, face="Angry")


@clips.add("DetectPrankStanding", PRIM)
def detect_prank_standing(c):
    c.to(0.6, hips=(14, 0, 0), spine=(22, 0, 0), head=(-4, 12, 0), at=(0, -0.06, -0.03), right=ON_CHIN, left=ON_HIP,
         gaze=(0, -14), face="LowHit")
    c.to(0.7, head=(-4, -12, 0), neck=0.04)
    c.to(0.1, hips=LEVEL, at=STAND["at"])
    beats.take(c, ON_CHEEK, 0.6)
    c.event("AngerSound")
    c.to(0.3, AKIMBO)
    beats.glare_about(c)
    beats.shake_fist(c)
    c.to(0.4, AKIMBO)


@clips.add("Yelling", AKIMBO, loop=True)
def yelling(c):
    beats.scold(c, 4)
    c.to(0.25, spine=(-10, 0, 12), right=moved(FINGER_UP, 0.05, -0.15, 0.2))
    c.snap(0.15, spine=(20, 0, -16), head=(-18, 0, 14), right=moved(POINTING, up=0.15), face="Yell", neck=0.04)
    c.tremble(0.6, talk=0.4, head=(0, 3, 0))
    beats.tantrum(c)


@clips.add("ReactionOnSpiderAttack", changed(SEATED, hands=READING, head=(16, 0, 0), gaze=(0, -16)), fade=0.4,
           props=("spiderOnFace",))
def reaction_on_spider_attack(c):
    """It jumps onto her face at 1.2 s."""
    c.hold(0.5)
    c.to(0.7, spine=(14, 0, 0), head=(18, 10, 0), face="LowHit")
    c.snap(0.1, spine=(-12, 0, 0), head=(-8, 0, 0), face="Puffed", cross=24, gaze=(0, 0), pop=0.5, hands=STARTLED)
    c.tremble(0.8, 10, head=(0, 1.5, 0))
    c.event("ShoutInFear", "CameraShake")
    beats.leap(c, 0.5, hang=0.4, move=(0, 0.45, 0.5))
    for step in range(12):
        swatting, flailing, lifted = (("right", "left", "left_foot"), ("left", "right", "right_foot"))[step % 2]
        c.to(0.16, UPRIGHT, {swatting: ON_EYES, flailing: FLUNG_UP, lifted: foot(0.03, 0.15, 0.3)}, move=(0, 0.45, 0),
             face="Scared",
             head=(-8, 0, 25 if step % 2 else -25), spin=(0, 0, 30 * (step + 1)), pop=0.5, flare=0.2)
    c.to(0.4, feet=foot(), right=moved(FLUNG_OUT, -0.2, 0.2, 0.3), left=GUARD, head=LEVEL, cross=24, face="Angry",
         flare=0)
    c.hold(0.3)
    c.drop(0.1, right=moved(ON_EYES, -0.06))  # She gets it, and herself.
    c.event("EnableStarsOnHead")
    c.snap(0.12, SQUASHED, head=(-25, 0, 0), spine=(-14, 0, 0))
    c.to(0.4, hands=STAND["right"], shrug=0, spine=LEVEL)
    beats.reel(c, 2)
    c.event("DisableStarsOnHead", "AngerSound")
    beats.shake_fist(c)
    c.to(0.4, AKIMBO, move=c.pose["move"], spin=c.pose["spin"])


@clips.add("FootStepInAnimalTrap", changed(STAND, right_foot=foot(0, 0.2)), props=("BearTrapInFoot",), **HIT)
def foot_step_in_animal_trap(c):
    c.snap(0.08, face="Puffed", pop=0.5, shrug=14, hands=DRIPPING)
    c.hold(0.25)
    c.to(0.3, head=(35, 0, 8), spine=(12, 0, 0), gaze=(0, -20), face="Sad", pop=0)
    c.to(0.15, SQUASHED, at=(0, 0, -0.14))
    c.event("AnimalTrap")
    beats.leap(c, 0.45, hang=0.4)
    beats.hop(c, 6)
    c.event("AnimalTrapAfter")
    c.to(0.2, hands=FLUNG_OUT, spine=(-8, 0, 0), hips=LEVEL, head=(20, 0, 0), face="Angry")
    c.alternate(4, 0.1, dict(right_foot=foot(0.08, 0.55, 0.35, 40)), dict(right_foot=foot(0.03, 0.3, 0.3, -25)))
    c.to(0.3, UPRIGHT)
    beats.shake_fist(c, 3)
    c.to(0.4, AKIMBO)


@clips.add("OilSlip", STAND, fade=0.1)
def oil_slip(c):
    c.event("ShoutInFear2")
    for step in range(8):
        sign = 1 if step % 2 else -1
        front, back, high, low = ("left_foot", "right_foot", "right",
                                  "left") if sign > 0 else ("right_foot", "left_foot", "left", "right")
        c.to(0.15 - 0.006 * step,
             {front: foot(0.04, 0.42, 0.12, 35), back: foot(0.04, -0.3, 0.04, -40), high: FLUNG_UP, low: FLUNG_OUT},
             at=(0, 0, -0.08), spine=(14 * sign - 4, 6 * sign, 0), face="Scared", pop=0.4)
    beats.fall_backwards(c, ["CameraShake", "EnableStarsOnHead"])
    c.hold(0.5)
    c.alternate(2, 0.1, dict(right_foot=foot(0.12, 0.5, 0.15, 50)), dict(right_foot=ON_HER_BACK["right_foot"]))
    beats.sit_up(c)
    beats.reel(c, 2, 0.8)
    c.event("DisableStarsOnHead", "PlayDialogueOnGetUp")
    beats.get_up(c)
    beats.shake_fist(c, 3)
    c.to(0.4, AKIMBO)


@clips.add("FallFromPoolChair", RECLINING, fade=0.7)
def fall_from_pool_chair(c):
    """The lounger gives way at 2.4 s and tips her off to her right."""
    c.to(1.4, blink=1, face="Happy")
    c.drop(0.08, move=(0, 0, -0.04), spin=(0, 5, 0), blink=0, face="Puffed")
    c.to(0.35, gaze=(22, 0), head=(25, 0, 20))
    c.to(0.35, gaze=(-22, 0), head=(25, 0, -20))
    c.to(0.22, gaze=(0, 0), head=(25, 0, 0), face="Scared")
    c.event("ShoutInFear")
    c.snap(0.3, STRETCHED, move=(0.4, 0, 0.3), spin=(0, 25, 0), hips=(-75, 0, 0), hands=FLUNG_UP,
           feet=foot(0.2, 0.45, 1.05, 80), flare=0.3)
    c.drop(0.25, ON_HER_BACK, SQUASHED, move=(0.85, 0, 0), feet=foot(0.12, 0.1, 0.72, 100, 15))
    c.event("CameraShake", "EnableStarsOnHead")
    c.tremble(0.6, 5, left_foot=(0, 0.1, 0, 0, 0), right_foot=(0, -0.1, 0, 0, 0))
    c.drop(0.3, UNSTRETCHED, feet=ON_HER_BACK["left_foot"])
    c.hold(0.4)
    beats.sit_up(c)
    beats.reel(c, 2)
    c.event("DisableStarsOnHead", "PlayDialogueOnGetUp")
    beats.shake_fist(c, 5)
    c.to(0.4, right=GUARD, face="Angry", head=LEVEL)


@clips.add("CakeHitOnFaceReaction", STAND, props=("CakeOnFace",), **HIT)
def cake_hit_on_face_reaction(c):
    c.event("ShowCakeOnFace")
    beats.struck_in_the_face(c)
    c.to(0.5, UPRIGHT, hands=DRIPPING, shrug=12, face={"Shocked": 0.5})
    c.hold(0.4)
    c.alternate(2, 0.12, dict(blink=1), dict(blink=0))
    beats.wipe_face(c, ["VanishCakeFromFace"])
    beats.tantrum(c)
    c.hold(0.5)


@clips.add("CakeHitOnBodyReaction", STAND, props=("CakeOnBody",), **HIT)
def cake_hit_on_body_reaction(c):
    c.event("ShowCakeOnBody")
    beats.struck_in_the_belly(c, 0.6)
    beats.mourn_dress(c)
    c.event("vanishCakeOnBody")
    beats.glare_about(c)
    beats.tantrum(c)
    c.hold(0.5)


@clips.add("ItemHitInBelly", STAND, **HIT)
def item_hit_in_belly(c):
    beats.struck_in_the_belly(c, 1.2)
    c.to(0.25, hands=ON_BELLY, feet=foot(0.07, splay=-25), face="Pain", pop=0)
    c.event("EnableStarsOnHead")
    c.tremble(0.9, 6, left_foot=(0, 0, 0, 0, 9), right_foot=(0, 0, 0, 0, 9))
    c.to(0.3, right=moved(FINGER_UP, up=0.2), face="Shocked")  # One moment.
    beats.reel(c, 2, 0.8, 0.6)
    c.event("DisableStarsOnHead")
    c.to(0.6, UPRIGHT, hands=ON_HIP, spine=(-14, 0, 0), face="Pain")
    beats.shake_fist(c, 5)
    c.to(0.5, AKIMBO)
