"""What happens to Mordra's head and dress, as inactive nodes: stars, steam, tears, cake."""

from cast import trinkets
from cast.mordra.head import in_head
from cast.rig.biped import SIDES
from kit.materials import finish
from kit.placement import at
from kit.shapes import ball, extrusion, tube

CREAM, ICING, SPONGE = "fff4e4", "f79ac0", "a8643c"


def add_stars(figure, name):
    with in_head(), at((0, 0, 0.2)), figure.prop(name, "Head", motion=trinkets.circling(2)):
        trinkets.ring_of_stars()


def add_steam(figure, name):
    with in_head(), figure.prop(name, "Head", motion=trinkets.throbbing(8, 0.1)):
        for _, sign in SIDES:
            with at((sign * 0.12, 0, -0.01), ry=sign * 62):
                trinkets.plume("glow_c4c4cc")


def add_puke(figure, name):
    with in_head(), at((0, 0.11, -0.11)), figure.prop(name, "Head", motion=trinkets.throbbing(10, 0.08)):
        tube([(0, 0, 0, 0.016), (0, 0.1, -0.02, 0.03), (0, 0.2, -0.13, 0.04), (0, 0.25, -0.34, 0.045),
              (0, 0.26, -0.4, 0.01)], "shiny_8fce3a")
        for drop in range(6):
            ball((0.05 * (-1) ** drop, 0.13 + 0.03 * drop, -0.04 - 0.012 * drop**2), 0.016, "shiny_b8e04a", sides=6)


def add_cake_on_face(figure, face, name):
    finish("CakeOnFace")
    with in_head(), figure.prop(name, "Head"):
        for x, z, radius, paint in ((0, 0.095, 0.06, CREAM), (0.07, -0.04, 0.05, CREAM), (-0.068, -0.035, 0.052, ICING),
                                    (0.0, -0.15, 0.034, CREAM), (-0.06, 0.11, 0.04, ICING),
                                    (0.055, 0.12, 0.035, SPONGE)):
            with at(face.on(x, z, 0.016), rz=-x * 450, rx=z * 130):
                trinkets.splat(radius, "CakeOnFace_" + paint, 2)
        ball((0, 0.165, -0.008), (0.03, 0.045, 0.024), "CakeOnFace_" + CREAM, sides=8)
        ball((0, 0.18, 0.025), 0.018, "CakeOnFace_e02838", sides=8)


def cake_splat(radius):
    trinkets.splat(radius, CREAM)
    with at((radius * 0.15, radius * 0.18, radius * 0.1)):
        trinkets.splat(radius * 0.55, ICING, 1)
    ball((-radius * 0.35, radius * 0.2, -radius * 0.2), radius * 0.22, SPONGE, 0.5, 6)


def _tears(face, paint):
    for _, sign in SIDES:
        tube([(*face.on(sign * x, z, 0.003), radius) for x, z, radius in
              ((0.06, -0.008, 0.008), (0.066, -0.04, 0.006), (0.066, -0.075, 0.007), (0.062, -0.1, 0.011),
               (0.06, -0.112, 0.003))], paint, 6, 2)


def add_overlays(figure, face):
    add_stars(figure, "StarsOnHead")
    add_steam(figure, "SmokeFromEars")
    add_puke(figure, "Puke")
    add_cake_on_face(figure, face, "CakeOnFace")
    with at((0, 0.125, 1.22)), figure.prop("CakeOnBody", "Chest"):
        cake_splat(0.11)
    finish("Tears", shiny=1)
    with in_head():
        with figure.prop("Tears", "Head"):
            _tears(face, "Tears_7cd0ff")
        with figure.prop("TearsInEyes", "Head", pivot=(0, 0.1, 0), motion=trinkets.throbbing(8, 0.06)):
            _tears(face, "shiny_7cd0ff")
            for _, sign in SIDES:
                for drop in range(1, 6):
                    ball((sign * (0.075 + 0.035 * drop), 0.12, 0.035 * drop - 0.009 * drop**2), 0.007 + 0.0018 * drop,
                         "shiny_7cd0ff", sides=6)
        with at((0, 0.165, 0.035), rx=20), figure.prop("spiderOnFace", "Head", motion=trinkets.scuttling):
            trinkets.spider()
        with at((0.14, 0.1, 0.12)), figure.prop("SnoringParticles", "Head", motion=trinkets.drifting):
            zed = [(1, 1), (-1, 1), (-1, 0.55), (0.25, -0.55), (-1, -0.55), (-1, -1), (1, -1), (1, -0.55),
                   (-0.25, 0.55), (1, 0.55)]
            for step in range(3):
                with at((0.06 * step, 0, 0.05 * step * (step + 1)), ry=12, scale=0.025 + 0.014 * step):
                    extrusion(zed, 0.4, "glow_7ab0e0")
