"""One function for each illustration."""

from PIL import Image, ImageDraw

from cast.cat import build as cat_build
from cast.intruder import clips as child
from cast.intruder.figure import make_intruder
from cast.mordra import poses
from cast.mordra.build import dressed
from cast.rig.pose import CLAW, FIST, FLAT, GRIP, changed, foot, hand, moved
from illustrations.stage import OUTLINE, Shot, outlined, save_cut_out, save_scene, shadow
from kit.placement import at, within
from kit.shapes import ball, tube
from props.slapstick import rat

STORY, CARD = (1120, 460), (600, 560)
POINTER_HAND = hand((0.34, 0.26, 1.25), "forward out", "in", GRIP)
STERN = changed(poses.AKIMBO, right=POINTER_HAND, head=(2, -4, 0), spine=(0, 0, 0))
TIPTOEING = changed(child.SNEAKING, left_foot=foot(0, 0.3, 0.2, -25), right_foot=foot(0, -0.15, 0.05, -30))
HUSHING = changed(child.SNEAKING, right=child.HUSHING, face={"Smug": 0.7, "Puffed": 0.3})


def _hidden(figure):
    figure.hide()
    return figure


def _pointer(posture):
    with within(posture.carry("RightHand")):
        tube([(0.245, -0.07, 0.705, 0.01), (0.245, 0.55, 0.705, 0.005)], "b9773c", 8, 1)
        ball((0.245, 0.55, 0.705), 0.014, "c4473f", sides=8)


def _stage(shot, *players):
    """Each player is (figure's maker, right, distance, turn, pose, what it shows...)."""
    figures = [_hidden(make()) for make, *_ in players]
    for figure, (_, right, distance, turn, pose, *showing) in zip(figures, players):
        with shot.spot(right, distance, turn):
            figure.statue(pose, showing)
            if "Pointer" in showing:
                _pointer(figure.solve(pose))
            shadow(0.2 if figure.name == "Cat" else 0.38)


def mordra():
    return dressed(detail=1.5)


def front():
    shot = Shot((-6.5, -17.5, 1.15), (-4.2, 0, 3.2), fov=42, hour=17.2)
    _stage(shot, (mordra, 1.25, 2.9, -18, changed(STERN, gaze=(-14, -6)), "Pointer"),
           (make_intruder, 0.42, 3.5, 10, changed(HUSHING, spine=(10, 12, 0), head=(-10, 10, 0), gaze=(8, 0))))
    save_scene("front", shot, (1600, 900), blur=2, full_colour=True)


def story_1():
    shot = Shot((0.9, 12.4, 4.85), (-3.5, 13, 5.0), floor=3.5, fov=32)
    _stage(shot, (mordra, 0.75, 2.7, -42,
                  changed(STERN, left=poses.FINGER_WAGGED, face="Yell", spine=(12, 0, 0), head=(-6, 0, 0)), "Pointer"),
           (make_intruder, -0.75, 2.4, 45,
            changed(child.DEJECTED, hands=child.ON_CAP, face="Scared", spine=(-8, 0, 0), head=(-4, 0, 0))))
    save_scene("story_1", shot, STORY)


def story_2():
    shot = Shot((-1.0, -14.6, 1.25), (0.6, 0, 2.3), fov=34)
    _stage(shot, (mordra, 0.55, 3.6, -20,
                  changed(poses.AKIMBO, right=poses.FOLDED, left=moved(poses.FOLDED, 0, 0.03, -0.05), face="Smug")),
           (make_intruder, -1.0, 2.6, 48,
            changed(child.STAND, hands=child.STARTLED, face="Shocked", pop=0.5, spine=(-10, 0, 0))))
    save_scene("story_2", shot, STORY)


def story_3():
    shot = Shot((8.2, 8.4, 4.65), (5, 13, 4.65), floor=3.5, fov=30)
    pose = changed(child.STAND, left=hand((0.3, 0.28, 0.98), "forward out", "up", FLAT),
                   right=hand((0.04, 0.17, 1.1), "up in", "back", FIST),
                   face={"Smug": 0.8, "Angry": 0.25}, head=(2, 6, -14), gaze=(-16, -4))
    _stage(shot, (make_intruder, -0.15, 1.75, 6, pose))
    with shot.spot(-0.15, 1.75, 6), at((-0.31, 0.29, 0.995), rz=-35):
        rat.shapes()
    save_scene("story_3", shot, STORY)


def story_4():
    shot = Shot((0.6, -8.2, 1.15), (-0.2, 0, 1.35), fov=32, hour=16.5)
    _stage(shot,
           (make_intruder, -0.7, 3.1, 62, changed(TIPTOEING, head=(-14, 0, 42), right=child.HUSHING, gaze=(8, 0))),
           (cat_build.dressed, 1.2, 5.6, -35, cat_build.SITTING))
    save_scene("story_4", shot, STORY)


def episode_1():
    shot = Shot((0, 1, 1.5), (0, 10, 1.6))
    _stage(shot, (mordra, 0.05, 1.75, -10,
                  changed(poses.STAND, poses.STRETCHED, right=hand((0.32, 0.3, 1.42), "up out", "back", FLAT),
                                                  left=poses.ON_CHEEK, gaze=(14, 0), neck=0.02, stretch=0), "mouseTrap",
                  "swellFingers"))
    save_scene("episode_1", shot, CARD)


def episode_2():
    shot = Shot((-5, 5.6, 1.25), (-10, 5, 1.3))
    _stage(shot, (mordra, 0.3, 2.6, -15,
                  changed(poses.STAND, hands=poses.CLAWING, face="Angry", spine=(8, 0, 0), gaze=(10, -10))),
           (make_intruder, -0.2, 1.75, 12, changed(HUSHING, gaze=(-6, 0))))
    save_scene("episode_2", shot, CARD)


def episode_3():
    shot = Shot((2, -14, 1.35), (0, 0, 3.0), hour=18.5)
    _stage(shot, (mordra, 0, 1.7, -8, changed(poses.STAND, hands=poses.STARTLED, face="Scared", cross=20, pop=0.5,
                                              head=(0, 6, 0)), "spiderOnFace"))
    save_scene("episode_3", shot, CARD)


def episode_4():
    shot = Shot((1, 1.5, -1.95), (-5, 6, -1.9), floor=-3.5)
    _stage(shot, (mordra, 0, 1.7, 8, changed(poses.STAND, hands=moved(poses.GUARD, 0.1, curl=CLAW), face="Yell",
                                             head=(-4, 0, 0), shrug=12),
                  "SmokeFromEars", "CakeOnBody"))
    save_scene("episode_4", shot, CARD)


def win():
    _hidden(make_intruder()).statue(changed(child.TRIUMPHANT, right=child.CHEERING, left=child.THUMBS_UP,
                                            right_foot=foot(0.1, -0.12, 0.2, -45)))
    save_cut_out("win", outlined(Shot((-0.8, 4.5, 1.2), (0.05, 0, 0.82), fov=22.5).figures((400, 560)), 4))


def fail():
    _hidden(mordra()).statue(changed(poses.AKIMBO, right=poses.FINGER_UP, face={"Angry": 0.5, "Yell": 0.5},
                                     spine=(10, 0, -8), head=(-6, 0, 6)), ["SmokeFromEars"])
    save_cut_out("fail", outlined(Shot((-0.8, 5.5, 1.5), (0, 0, 1.03), fov=22.5).figures((400, 560)), 4))


def assistant():
    _hidden(make_intruder()).statue(changed(child.TRIUMPHANT,
                                            right=hand((0.25, 0.16, 1.1), "up", "forward in", (1, 0, 0.9))))
    save_cut_out("assistant", outlined(Shot((-0.4, 2.4, 1.35), (0.06, 0, 1.24), fov=17).figures((256, 256)), 3))


def app_icon():
    side = 256
    _hidden(mordra()).statue(changed(poses.STAND, face="Angry", head=(4, -6, 0)))
    tile = Image.new("RGBA", (side, side), "#ffb42e")
    tile.alpha_composite(outlined(Shot((-0.7, 2.6, 1.72), (0, 0.05, 1.71), fov=13).figures((side, side)), 4))
    shape = Image.new("RGBA", (side * 4, side * 4))
    ImageDraw.Draw(shape).rounded_rectangle((8, 8, side * 4 - 8, side * 4 - 8), side * 0.9, (*OUTLINE, 255))
    tile.putalpha(shape.getchannel("A").resize((side, side), Image.LANCZOS))
    save_cut_out("app_icon", tile)
