"""What Mordra holds, as inactive nodes on her bones. Each is modelled where it is in the pose that uses it."""

from contextlib import contextmanager
from math import cos, pi, sin

from cast import trinkets
from cast.mordra.body import GOLD, JADE
from cast.mordra.clips.routine import BOWL_IN_LEFT, CAKE_IN_HAND, COMPACT
from cast.mordra.poses import CARRYING, HOLDING, READING, STAND
from cast.rig.pose import changed
from items.papers import gown
from kit.placement import at
from kit.shapes import ball, box, cylinder, extrusion, lathe, torus, tube
from props.keepsakes import dress_painted

WOOD, STEEL, PAPER, INK, RED = "c98f52", "b8c0cc", "f6efdc", "4a4458", "d6423a"


@contextmanager
def in_fist(figure, name):
    """The origin is inside her right fist, with Z along the thumb and Y along the hand."""
    with at((0.135, 0.345, 1.12)), figure.prop(name, "RightHand", changed(STAND, right=HOLDING)):
        yield


@contextmanager
def carried(figure, name):
    """The origin is on her upturned palms, between the two."""
    with at((0.02, 0.37, 1.105)), figure.prop(name, "RightHand", changed(STAND, hands=CARRYING)):
        yield


def _bowl(filling, bits):
    lathe((0, 0, 0), [(0.055, 0), (0.1, 0.035), (0.125, 0.09), (0.115, 0.088), (0.108, 0.07)], "5b9fe0", 14, 1)
    cylinder((0, 0, 0.07), 0.108, 0.006, filling, 14)
    for bit in range(9):
        radius = 0.028 * bit**0.5
        torus((radius * cos(bit * 2.4), radius * sin(bit * 2.4), 0.08), 0.012, 0.006, bits, 6, 3)


def _cake(candle):
    lathe((0, 0, 0), [(0.1, 0), (0.185, 0.015)], "ffffff", 18, 1)
    for height, thickness, paint in ((0.015, 0.045, "a8643c"), (0.06, 0.018, "fff0d8"), (0.078, 0.03, "a8643c")):
        cylinder((0, 0, height), 0.145, thickness, paint, 18)
    lathe((0, 0, 0.1), [(0.152, 0), (0.152, 0.022), (0.12, 0.036)], "f79ac0", 24, 1, pleat=0.03, pleats=12)
    for angle in (index * pi / 3 for index in range(6)):
        ball((0.11 * cos(angle), 0.11 * sin(angle), 0.145), 0.018, "ffffff", sides=6)
    for angle in (index * 2 * pi / 3 for index in range(3)):
        cylinder((0.055 * cos(angle), 0.055 * sin(angle), 0.13), 0.011, 0.1, candle, 6)
        ball((0.055 * cos(angle), 0.055 * sin(angle), 0.252), (0.011, 0.011, 0.022), "glow_ffc83a", sides=6)


def _open_book():
    for sign in (-1, 1):
        with at(ry=-sign * 12):
            box((sign * 0.1, 0, 0), (0.2, 0.27, 0.01), "2f7f8a", 0)
            box((sign * 0.094, 0, 0.014), (0.18, 0.25, 0.02), PAPER, 0)
            box((sign * 0.1, 0.04, -0.005), (0.11, 0.06, 0.003), GOLD, 0)
            for line in range(6):
                box((sign * 0.097, 0.09 - 0.036 * line, 0.024), (0.13, 0.008, 0.002), INK, 0)


def _stuck_on_her(figure):
    # The trap comes first: the game takes the hand's first child for it.
    with at((0.28, 0, 0.62), ry=90), figure.prop("mouseTrap", "RightHand"):
        box((0.02, 0, -0.025), (0.2, 0.12, 0.018), WOOD, 0.004, steps=1)
        tube([(0.06, -0.055, -0.012, 0.005), (-0.04, -0.055, 0.024, 0.005), (-0.04, 0.055, 0.024, 0.005),
              (0.06, 0.055, -0.012, 0.005)], STEEL, 5, 1)
        tube([(0.06, -0.045, -0.008, 0.012), (0.06, 0.045, -0.008, 0.012)], "d08a4a", 6, 1)
        lathe((0.1, 0, -0.016), [(0.028, 0), (0.028, 0.025)], "ffd040", 3, 1)
    with at((0.28, 0, 0.635)), figure.prop("swellFingers", "RightHand"):
        for forward in (-0.05, -0.017, 0.017, 0.05):
            ball((0.004, forward, -0.015), (0.026, 0.022, 0.045), "shiny_f0483c", sides=8)
    with at((0.07, -0.16, 0.82), rx=100), figure.prop("pin", "MordraPelvis"):
        lathe((0, 0, 0), [(0.002, -0.02), (0.005, 0.05)], STEEL, 5, 1)
        lathe((0, 0, 0.05), [(0.035, 0), (0.016, 0.015), (0.014, 0.05), (0.028, 0.06), (0.026, 0.07)], "shiny_" + RED,
              10, 1)
    with at((0.08, 0.03, 0.012)), figure.prop("BearTrapInFoot", "RightFoot"):
        cylinder((0, 0, -0.01), 0.09, 0.012, "6a7080", 10)
        for sign in (-1, 1):
            with at(ry=sign * 24):
                arch = [(0, 0.17 * cos(step * pi / 8), 0.2 * sin(step * pi / 8)) for step in range(9)]
                tube([(*point, 0.013) for point in arch], "6a7080", 5, 1)
                for x, y, z in arch[1:-1]:
                    tube([(x, y, z, 0.016), (x - sign * 0.055, y, z, 0.001)], STEEL, 4, 1)


def _carried_things(figure):
    with carried(figure, "newsPaper"), at((0.05, 0.03, 0.005), rx=15):
        box((0, 0, 0), (0.24, 0.32, 0.018), PAPER, 0)
        box((0, 0.11, 0), (0.2, 0.045, 0.021), INK, 0)
        box((-0.05, 0.01, 0), (0.09, 0.1, 0.021), "8aa0b8", 0)
        for line in range(6):
            box((0.055 * (line < 3), 0.05 - 0.036 * line, 0), (0.09 if line < 3 else 0.2, 0.01, 0.021), INK, 0)
    for name, filling, bits in (("bowlWithCereals", "fffaf0", "e9a040"), ("BowlWithKetchup", RED, "e9a040")):
        with carried(figure, name):
            _bowl(filling, bits)
    with at((-0.065, 0.32, 1.165)), figure.prop("bowlWithCereals2", "LeftHand", changed(STAND, BOWL_IN_LEFT)):
        _bowl("fffaf0", "e9a040")
    for name, candle in (("RedCandleCake", RED), ("BlueCandleCake", "3a8fe8"), ("GreenCandleCake", "4fc04a")):
        with carried(figure, name):
            _cake(candle)
    for name, dress in (("Dress", gown), ("Dress1", lambda: gown(hem_tatter=0.55)), ("Dress2", dress_painted.shapes)):
        with carried(figure, name), at((-0.02, 0.07, -0.76), scale=0.8):
            dress()
    with at((0, 0.33, 1.18), rx=45):
        with figure.prop("OpenBook", "RightHand", changed(STAND, hands=READING)):
            _open_book()
        with at((0.03, 0, 0.07), rx=90, scale=0.8), figure.prop("spider", "RightHand", changed(STAND, hands=READING)):
            trinkets.spider()
    with at((0.3, 0.7, 0.1), rx=170), figure.prop("BowlToDrop", None):
        _bowl("fffaf0", "e9a040")
        with at((0, 0.1, 0.08), rx=-80):
            trinkets.splat(0.2, "fffaf0")
    with at((-0.35, 0.75, 0.045), ry=180, rz=25), figure.prop("OpenBookToDrop", None):
        _open_book()


def _small_things(figure):
    with at((-0.12, 0.39, 1.355)):
        with figure.prop("MatchBox", "LeftHand", changed(STAND, left=COMPACT)):
            box((0, 0, 0.012), (0.06, 0.09, 0.024), "f0c040", 0)
            box((0, 0, 0.013), (0.035, 0.05, 0.025), RED, 0)
        with figure.prop("MakeUpBase", "LeftHand", changed(STAND, left=COMPACT)):
            cylinder((0, 0, 0), 0.055, 0.018, GOLD)
            cylinder((0, 0, 0.018), 0.044, 0.003, "f6a8a0")
            with at((0, 0.07, 0.065), rx=75):
                cylinder((0, 0, 0), 0.055, 0.008, GOLD)
                cylinder((0, 0, 0.008), 0.046, 0.002, "c8ecff")
    with in_fist(figure, "MatchStick"):
        cylinder((0, 0, 0), 0.004, 0.12, WOOD, 4)
        ball((0, 0, 0.135), (0.012, 0.012, 0.026), "glow_ffb030", sides=6)
    with in_fist(figure, "FireCracker"):
        for band in range(5):
            cylinder((0, 0, -0.06 + 0.04 * band), 0.022, 0.04, PAPER if band % 2 else RED, 8)
        tube([(0, 0, 0.14, 0.003), (0.005, 0, 0.17, 0.003), (0.025, 0, 0.19, 0.003)], INK, 4)
        ball((0.028, 0, 0.192), 0.012, "glow_ffd040", sides=6)
    with in_fist(figure, "HairBrush"):
        tube([(0, 0, -0.06, 0.012), (0, 0, 0.1, 0.01)], JADE, 6, 1)
        ball((0, 0, 0.15), (0.012, 0.042, 0.065), JADE, sides=10)
        ball((-0.016, 0, 0.15), (0.018, 0.034, 0.055), INK, 0.5, 8)
    with in_fist(figure, "MakeUpStick"):
        cylinder((0, 0, -0.02), 0.013, 0.09, GOLD, 8)
        lathe((0, 0, 0.07), [(0.01, 0), (0.01, 0.025), (0.003, 0.04)], "e02850", 8, 1)
    with in_fist(figure, "Spoon"):
        tube([(0, 0, -0.05, 0.007), (0, 0, 0.12, 0.004)], STEEL, 5, 1)
        ball((0, 0, 0.145), (0.007, 0.023, 0.033), STEEL, sides=8)
    with in_fist(figure, "CupInHand"), at((-0.055, 0.02, -0.025)):
        lathe((0, 0, 0), [(0.025, 0), (0.046, 0.03), (0.055, 0.08), (0.049, 0.079), (0.047, 0.068)], "ffffff", 12, 1)
        cylinder((0, 0, 0.066), 0.047, 0.004, "a8602c")
        torus((0, 0, 0.08), 0.053, 0.004, GOLD, 12, 4)
        with at((0.055, 0, 0.042), rx=90):
            torus((0, 0, 0), 0.02, 0.005, GOLD, 8, 4)
    with in_fist(figure, "GlassInHand"):
        lathe((-0.015, 0, -0.05), [(0.028, 0), (0.038, 0.13)], "glass_bfe4ff", 10, 1)
    with in_fist(figure, "DustingCloth"), at((-0.01, 0, 0), ry=90):
        lathe((0, 0, 0), [(0.11, -0.02), (0.07, -0.005), (0.01, 0.02)], "ffd84a", 20, 1, pleat=0.22, pleats=5)
    with at((0.11, 0.38, 1.28), rz=150), figure.prop("CakePiece", "RightHand",
                                                     changed(STAND, right=CAKE_IN_HAND)), at(rx=90):
        for height, thickness, paint in ((0.012, 0.024, "a8643c"), (0.03, 0.012, "fff0d8"), (0.046, 0.02, "a8643c"),
                                         (0.062, 0.014, "f79ac0")):
            with at((0, height, 0)):
                extrusion([(-0.042, 0.05), (0.042, 0.05), (0, -0.085)], thickness, paint)
        ball((0, 0.08, 0.02), 0.014, RED, sides=6)


def add_props(figure):
    _stuck_on_her(figure)
    _carried_things(figure)
    _small_things(figure)
