"""The large pieces and the playthings of the ground floor."""

from furniture import ornaments
from furniture.palette import CREAM, DARK, GOLD, IRON, PURPLE, RED, STEEL, TEAL, WHITE, WOOD
from furniture.seats import leg
from house import patterns, pictures
from house.model import anchor, anchors, lamp, node, prop, stand
from house.shapes import about, ball, block, box, cylinder, lathe, prism, solid, solid_block, solid_post, tube, upright
from kit.placement import at


def flames(*tongues):
    """Each tongue is (x, height)."""
    for x, height in tongues:
        for paint, size, y in (("glow_ff7a1e", 1, 0), ("glow_ffd84a", 0.6, 0.06)):
            tall = height * size
            tube([(x, y, 0, 0.3), (x, y, tall * 0.25), (x + 0.025, y, tall * 0.6, 0.58), (x - 0.02, y, tall, 0.02)],
                 0.1 * size, paint, 7)


def fireplace(height=3.2):
    brick = patterns.texture("brick", patterns.bricks("c4644a"))
    solid_block(about(1.9), (0, 0.28), (0, height), "fbe6bc", 0.02)
    block(about(2.06), (0, 0.38), (height - 0.17, height + 0.04), CREAM, 0.06)
    for x in (-0.7, 0.7):
        solid_block(about(0.4, x), (0.28, 0.62), (0, 1.2), brick, 0.02, 0.9)
    solid_block(about(1.0), (0.28, 0.6), (0.93, 1.2), brick, 0, 0.9)
    upright([(-0.5, 0.5, 0, 0.95)], 0.29, "40261f")
    solid_block(about(2.1), (0.2, 0.7), (1.2, 1.3), WOOD, 0.03)
    block(about(2.05), (0.2, 0.9), (0, 0.06), "b9a594", 0.025)
    tube([(-0.33, 0.42, 0.12), (0.33, 0.52, 0.13)], 0.06, DARK, 8)
    tube([(-0.3, 0.58, 0.12), (0.3, 0.45, 0.2)], 0.055, "5f3822", 8)
    with at((0, 0.48, 0.17)), node("Fire"):
        flames((-0.18, 0.34), (0, 0.55), (0.17, 0.4))
    lamp((0, 0.65, 0.45), 0.5, "ff9848", 0.08)
    for x, piece in ((-0.85, ornaments.candlestick), (0, ornaments.mantel_clock), (0.85, ornaments.candlestick)):
        with at((x, 0.48, 1.3)):
            piece()
    with at((0, 0.28, 2.25)):
        ornaments.painting((pictures.landscape,), 1.15, 0.78)
    anchor("FireplaceGrate", (0, 0.55, 0.2))
    anchors("FireplaceHearth", [(0.65, 0.77, 0.06), (-0.65, 0.77, 0.06)])
    anchors("Mantel", [(0.5, 0.55, 1.3), (-0.5, 0.55, 1.3)])
    stand("FireplaceStand", 0, 1.3)


def television():
    for x in (-0.55, 0.55):
        for y in (0.2, 0.58):
            leg(x, y, 0.45)
    solid(about(1.3), (0.12, 0.66), (0, 0.55))
    block(about(1.5), (0.1, 0.7), (0.44, 0.55), DARK, 0.03)
    with at((0, 0.4, 0.55)), node("Tv", collider="box"):
        box((0, 0, 0.44), (1.3, 0.52, 0.88), WOOD, 0.07)
        box((0.12, 0.255, 0.45), (0.96, 0.04, 0.74), CREAM, 0.04)
        box((0.12, 0.27, 0.45), (0.87, 0.03, 0.65), "shiny_3a4a58", 0.014)
        for z in (0.7, 0.55):
            ball((-0.5, 0.27, z), (0.05, 0.035, 0.05), GOLD, sides=8)
        for z in (0.16, 0.23, 0.3, 0.37):
            box((-0.5, 0.26, z), (0.16, 0.012, 0.03), DARK, 0)
        with at((0.12, 0.29, 0.45)), node("TvPicture", inactive=1):
            upright([(*about(0.84), *about(0.62))], 0, patterns.texture("screen", pictures.horror_show()),
                    uvs=pictures.WHOLE)
    ball((0, 0.4, 1.43), (0.1, 0.1, 0.07), IRON, sides=8)
    for side in (-1, 1):
        tube([(0, 0.4, 1.45), (side * 0.3, 0.4, 1.95)], 0.009, STEEL, 4)
        ball((side * 0.3, 0.4, 1.95), 0.025, RED, sides=5)
    box((-1.15, 0.05, 0.5), (0.13, 0.04, 0.13), WHITE)
    with at((-0.95, 0.2, 0.2)), node("TvWire"):
        tube([(0.32, 0.05, 0.5), (0.2, 0.1, 0.1), (0, 0.1, -0.1), (-0.17, 0, 0.05), (-0.2, -0.13, 0.3)], 0.016, IRON,
             5, 3)
    stand("TvStand", 0, 1.25)
    stand("TvWireStand", -1.2, 1.15)


def radio():
    with node("Radio", collider="box"):
        ball((0, 0, 0.17), (0.27, 0.12, 0.2), RED, 0.55, 14)
        ball((0, 0.1, 0.22), (0.19, 0.03, 0.1), CREAM, 0.6)
        for x in (-0.1, -0.035, 0.035, 0.1):
            box((x, 0.13, 0.22), (0.014, 0.01, 0.15), GOLD, 0)
        for x in (-0.13, 0.13):
            ball((x, 0.12, 0.07), 0.032, GOLD, sides=6)
        tube([(0.15, 0, 0.33), (0.26, 0, 0.55)], 0.006, STEEL, 4)


def grandfather_clock():
    block(about(0.66), (0, 0.42), (0, 0.5), DARK, 0.03)
    block(about(0.52), (0, 0.3), (0.5, 1.7), DARK)
    upright([(-0.2, 0.2, 0.58, 1.64)], 0.303, "40261f")
    for x in (-0.24, 0.24):
        cylinder((x, 0.35, 0.5), 0.03, 1.2, GOLD, 6)
    block(about(0.68), (0, 0.44), (1.7, 2.3), DARK, 0.04)
    ball((0, 0.22, 2.28), (0.33, 0.21, 0.2), WOOD, 0.8)
    ball((0, 0.3, 2.52), 0.06, GOLD, sides=6)
    ornaments.round_picture((0, 0.445, 2.0), 0.25, (pictures.dial,))
    with node("Clock"):
        solid(about(0.66), (0, 0.44), (0, 2.3))
        with at((0, 0.34, 1.68)), node("ClockPendulum", "thing", moves=1):
            box((0, 0, -0.4), (0.025, 0.015, 0.8), GOLD, 0)
            ball((0, 0, -0.85), (0.11, 0.025, 0.11), GOLD)
    stand("ClockStand", 0, 1.0)


def gong():
    for x in (-0.45, 0.45):
        cylinder((x, 0.25, 0), 0.04, 1.55, RED, 8)
        box((x, 0.25, 0.04), (0.12, 0.44, 0.08), DARK)
    tube([(-0.6, 0.25, 1.63), (-0.35, 0.25, 1.54), (0.35, 0.25, 1.54), (0.6, 0.25, 1.63)], 0.045, DARK)
    with node("Gong"):
        with at((0, 0.25, 1.5)), node("GongDisc", moves=1):
            with at((0, 0, -0.5), rx=-90):
                lathe((0, 0, 0), [(0.36, -0.02), (0.36, 0.02), (0.3, 0.035), (0.12, 0.02), (0.06, 0.06)],
                      f"shiny_{GOLD}", 16, 1)
            for x in (-0.12, 0.12):
                tube([(x, 0, 0), (x, 0, -0.18)], 0.008, IRON, 4)
        solid(about(1.0), (0.05, 0.45), (0, 1.55))
    stand("GongStand", 0, 1.0)


def coat_rack():
    lathe((0, 0, 0), [(0.27, 0), (0.2, 0.05), (0.04, 0.14), (0.03, 1.9), (0.06, 1.96), (0.01, 2.04)], DARK, 8, 1)
    for angle in range(0, 360, 90):
        with at(rz=angle):
            tube([(0, 0, 1.66), (0, 0.17, 1.68), (0, 0.24, 1.82)], 0.016, GOLD, 4)
    with at((-0.2, 0, 0.6), rz=90):
        lathe((0, 0, 0), [(0.27, 0), (0.2, 0.6), (0.22, 0.95), (0.04, 1.14)], TEAL, 12, depth=0.5, pleat=0.07, pleats=4)
    with at((0.25, 0, 1.8), ry=30):
        lathe((0, 0, 0), [(0.22, 0), (0.11, 0.03), (0.1, 0.13), (0.02, 0.16)], PURPLE, 10, 1)
        ball((0, 0.11, 0.06), 0.045, "f09ab0", sides=6)
    solid_post(0.22, 1.9)
    anchor("CoatRackHook", (0, 0.25, 1.72))
    anchor("CoatRackPocket", (-0.2, 0.25, 1.1))
    stand("CoatRackStand", 0, 0.85)


def umbrella_stand():
    lathe((0, 0, 0), [(0.13, 0), (0.17, 0.3), (0.14, 0.55)], "5b8fd0", 10)
    for angle, paint in ((0, RED), (140, IRON)):
        with at(rz=angle, ry=7):
            lathe((0, 0, 0.3), [(0.02, 0), (0.06, 0.45), (0.01, 0.52)], paint, 6, 1)
            tube([(0, 0, 0.8), (0, 0, 0.98), (0.05, 0, 1.03), (0.1, 0, 0.96)], 0.013, WOOD, 4)
    solid_post(0.17, 0.6)


_PIANO_OUTLINE = [(-0.75, 0), (0.75, 0), (0.75, -1.3), (0.66, -1.55), (0.45, -1.68), (0.18, -1.65), (-0.02, -1.45),
                  (-0.14, -1.05), (-0.34, -0.8), (-0.62, -0.68), (-0.75, -0.5)]


def piano(paint="5a2a4a"):
    """Its origin is under the back of the keys, which are on its +Y side."""
    for x, y in ((-0.62, -0.05), (0.62, -0.05), (0.35, -1.4)):
        leg(x, y, 0.62, paint, 0.08)
    with at(rx=-90):
        prism(_PIANO_OUTLINE, (-0.98, -0.6), paint)
        prism([(x * 0.9, y * 0.9 - 0.08) for x, y in _PIANO_OUTLINE], (-0.985, -0.9), GOLD)
    with at((0.75, 0, 0.99)), prop("PianoLid"), at(ry=32), at((-0.75, 0, 0), rx=-90):
        prism([(x, min(y, -0.25)) for x, y in _PIANO_OUTLINE], (-0.04, 0), f"shiny_{paint}")
    tube([(-0.62, -0.5, 0.98), (-0.42, -0.5, 1.72)], 0.015, GOLD, 4)
    block(about(1.5), (0, 0.3), (0.62, 0.72), paint, 0.02)
    for x in (-0.71, 0.71):
        block(about(0.08, x), (0, 0.3), (0.7, 0.82), paint, 0.03)
    with at((0, 0.14, 0.72)), node("PianoKeys", collider="box"):
        for key in range(21):
            x = (key - 10) * 0.063
            box((x, 0, 0.02), (0.058, 0.28, 0.04), WHITE, 0)
            if key % 7 not in (2, 6):
                box((x + 0.031, -0.05, 0.05), (0.034, 0.17, 0.03), "282030", 0)
    with at((0, -0.08, 0.98), rx=15):
        box((0, 0, 0.16), (0.6, 0.02, 0.32), paint, 0)
        for x in (-0.125, 0.125):
            box((x, 0.015, 0.18), (0.24, 0.006, 0.3), CREAM, 0)
    with node("Piano"):
        solid(about(1.5), (-0.75, 0), (0, 0.99))
        solid((-0.1, 0.75), (-1.68, -0.75), (0, 0.99))
        solid(about(1.5), (0, 0.3), (0, 0.72))
    anchor("PianoTop", (-0.55, -0.13, 0.99))
    stand("PianoHide", 0.2, -2.25, "north")


def gramophone():
    box((0, 0, 0.08), (0.44, 0.4, 0.16), DARK, 0.02)
    cylinder((0, 0, 0.16), 0.17, 0.012, "282030", 14)
    cylinder((0, 0, 0.17), 0.05, 0.006, RED, 8)
    tube([(0, -0.16, 0.16), (0, -0.2, 0.35), (0, -0.1, 0.48, 1.5)], 0.025, GOLD)
    with at((0, -0.1, 0.48), rx=-60):
        bell = [(0.035, 0), (0.08, 0.2), (0.26, 0.38)]
        lathe((0, 0, 0), bell, GOLD, 16, pleat=0.04, caps=False)
        lathe((0, 0, 0.004), bell[::-1], "e88a3c", 16, pleat=0.04, caps=False)


def cello():
    with at((0, 0.35, 0), rx=10):
        lathe((0, 0, 0.1), [(0.08, 0), (0.3, 0.15), (0.27, 0.36), (0.17, 0.48), (0.23, 0.66), (0.05, 0.85)], "c0602c",
              12, depth=0.4)
        box((0, 0.11, 0.95), (0.06, 0.04, 1.1), "282030", 0)
        box((0, 0.13, 0.42), (0.13, 0.04, 0.03), CREAM, 0)
        ball((0, 0.11, 1.54), (0.04, 0.06, 0.07), DARK, sides=6)
        cylinder((0, 0, 0), 0.012, 0.12, STEEL, 4)
    solid(about(0.55), (0, 0.48), (0, 1.0))
