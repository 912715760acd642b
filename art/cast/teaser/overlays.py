"""The teaser's splats, pests and effects as inactive nodes, and the sockets for what she is handed."""

from math import cos, pi, sin

from mathutils import Quaternion, Vector

from cast import trinkets
from cast.mordra import overlays
from cast.mordra.head import in_head
from cast.mordra.poses import CARRYING, HOLDING, SEATED, STAND
from cast.rig.limbs import surface_of
from cast.rig.pose import changed
from cast.teaser.shows import ON_LID
from items.food import burger
from kit.objects import empty, gather, join
from kit.placement import at
from kit.shapes import ball, lathe, tube
from props.slapstick import cockroach, rat

BODY_SPOTS = ((0.05, 1.26, "Chest"), (-0.05, 1.24, "Chest"), (0, 1.1, "Spine"), (0.05, 0.88, "MordraPelvis"),
              (-0.06, 0.86, "MordraPelvis"))
FACE_SPOTS = ((0, 0.085), (0.065, -0.05), (-0.065, -0.05), (0, -0.145))
BERRIES = (("Red", "shiny_e02848"), ("Blue", "shiny_3a62e0"), ("Purple", "shiny_b04ae0"))


def _fried_egg(radius):
    trinkets.splat(radius, "shiny_fffcf0")
    ball((0, radius * 0.2, 0), (radius * 0.4, radius * 0.25, radius * 0.4), "shiny_ffb81e", sides=10)


def _berry_anchor(figure, name, bone, radius):
    anchor = empty(name)
    for berry, paint in BERRIES:
        with gather() as parts:
            trinkets.splat(radius, paint, 2)
        join(parts, berry, anchor, pivot=(0, 0, 0), inactive=1)
    figure.attach(anchor, bone)


def _add_splats(figure, face, on_body):
    for index, (x, z, bone) in enumerate(BODY_SPOTS):
        with at(on_body(x, z), rz=-x * 300, rx=15 if z < 1 else 0):
            with figure.prop(f"Egg{index}", bone):
                _fried_egg(0.07)
            with figure.prop(f"Cake{index}", bone):
                overlays.cake_splat(0.1)
            _berry_anchor(figure, f"BodyBerry{index}", bone, 0.055)
    overlays.add_cake_on_face(figure, face, "Cake")
    with in_head():
        with at(face.on(0.005, 0.085, 0.022), rx=22), figure.prop("brokenEggOnFace", "Head"):
            _fried_egg(0.068)
        for index, (x, z) in enumerate(FACE_SPOTS):
            with at(face.on(x, z, 0.008), rz=-x * 550, rx=z * 150):
                _berry_anchor(figure, f"FaceBerry{index}", "Head", 0.034)


def _bolt(length, paint):
    tube([(0.16 * length * (-1) ** step * (0 < step < 4), 0, length * step / 4, 0.016 - 0.0035 * step)
          for step in range(5)], paint, 4, 1)


def _flickering(phase):
    flash = round(phase * 24)
    return Vector(), Quaternion((0, 1, 0), 0.25 * sin(flash * 2.4)), 1 + 0.12 * (-1) ** flash


def _bee():
    for segment in range(3):
        ball((0.014 * (segment - 1), 0, 0), (0.014, 0.017, 0.017), "302028" if segment == 1 else "ffd02a", sides=6)
    for sign in (-1, 1):
        ball((0, sign * 0.012, 0.024), (0.01, 0.005, 0.016), "e8f6ff", sides=5)


def _burst(radius, paints):
    for layer, paint in enumerate(paints):
        with at((0, 0.1 * radius * layer, 0), rx=-90, ry=0):
            lathe((0, 0, 0), [(radius * (1 - 0.28 * layer), 0), (0.01, 0.1 * radius)], paint, 20, 1, pleat=0.24,
                  pleats=10)


def _add_effects(figure):
    overlays.add_stars(figure, "Stars")
    overlays.add_stars(figure, "StarsAfterFalling")
    overlays.add_puke(figure, "puke")
    with in_head():
        with at((0, 0.12, -0.1)), figure.prop("steamFromMouth", "Head", motion=trinkets.throbbing(5, 0.15)):
            for sign in (-1, 1):
                with at(ry=sign * 70, rx=-20):
                    trinkets.plume("glow_a8a8b0")
        with at((0, 0.16, -0.17)), figure.prop("PunchEffect", "Head", motion=trinkets.throbbing(10, 0.2)):
            for index in range(7):
                with at(ry=index * 51), at((0, 0, 0.2)):
                    trinkets.star(0.035)
        with figure.prop("HoneyBees", "Head", motion=trinkets.circling(3)):
            for index in range(14):
                with at(rz=index * 137), at((0, 0.22 + 0.05 * (index % 3), 0.035 * index - 0.25)):
                    _bee()
    with at((0, 0.36, 1.5)), figure.prop("BombEffect", None, motion=trinkets.throbbing(8, 0.15)):
        _burst(0.4, ("glow_ff5a1e", "glow_ffb02a", "glow_fff0a0"))
    with at((0, 0.18, 1.22)), figure.prop("defibrillatorEffectOnBody", "Chest", motion=_flickering):
        _burst(0.1, ("glow_4ab8ff", "glow_e0f6ff"))
    with at((0, 0.1, 1.25)), figure.prop("electricEffectOnBody", "Spine", motion=_flickering):
        for index in range(12):
            angle = index * pi / 6
            with at((0.26 * sin(angle), 0, 0.55 * cos(angle)), ry=index * 30):
                _bolt(0.3, "glow_ffe84a" if index % 2 else "glow_6ad0ff")


def add_overlays(figure, face):
    body = surface_of(figure.skins[:1])

    def on_body(x, z):
        return body.ray_cast(Vector((x, 1, z)), Vector((0, -1, 0)))[0] + Vector((0, 0.012, 0))

    _add_splats(figure, face, on_body)
    _add_effects(figure)
    with at((0, 0, 1.15)), figure.prop("Cockroaches", "Spine", motion=trinkets.scuttling), at((0, 0, -1.15)):
        for index, (x, z) in enumerate(((0.07, 1.28), (-0.06, 1.2), (0.02, 1.1), (-0.08, 0.92), (0.08, 0.86),
                                        (-0.02, 0.76), (-0.04, 1.35))):
            with at(on_body(x, z), ry=index * 50 - 140), at(rx=-90, scale=0.85):
                cockroach.shapes()
    with at((0.21, 0, 1.39), rz=25), figure.prop("RatOnShoulder", "Chest", motion=trinkets.throbbing(4, 0.05)):
        rat.shapes()

    carrying = changed(STAND, hands=CARRYING)
    with at((0.07, 0.36, 1.1)), figure.prop("Burger", "RightHand", carrying):
        burger.shapes()
        tube([(0, 0, 0.13, 0.005), (0.01, 0, 0.17, 0.004), (0.035, 0, 0.19, 0.004)], "4a4458", 4)
        ball((0.04, 0, 0.193), 0.014, "glow_ffb030", sides=6)
    figure.socket("GiftBoxParent", "RightHand", (0.02, 0.37, 1.105), carrying)
    figure.socket("BoxCover", "LeftHand", (0.02, 0.37, 1.38), changed(STAND, left=ON_LID))
    figure.socket("BeeHiveParent", "RightHand", (0.135, 0.345, 1.12), changed(STAND, right=HOLDING))
    figure.socket("ChairMount", "MordraPelvis", (0, 0, 0), SEATED)
