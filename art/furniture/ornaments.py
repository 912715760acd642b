"""Pictures, rugs, lamps and plants."""

from math import cos, sin

from furniture.palette import BULB, CLAY, CREAM, DARK, FLAME, GOLD, IRON, LEAVES, PINK, RED, WHITE, YELLOW
from house import pictures
from house.model import anchor, lamp, node, prop, stand
from house.shapes import about, ball, box, cylinder, lathe, polygon, solid_post, surface, tube, upright
from kit.geometry import circle
from kit.placement import at


def painting(subject, width, height, frame=GOLD):
    """Hangs about its centre. `subject` is a function of house.pictures and its arguments."""
    upright([(*about(width), *about(height))], 0.03, "pictures", uvs=pictures.picture_uvs(subject))
    for side in (-1, 1):
        box((side * width / 2, 0.035, 0), (0.07, 0.06, height), frame)
        box((0, 0.04, side * height / 2), (width + 0.1, 0.07, 0.075), frame)


def portrait(name, subject, width=0.8, height=1.05, z=1.95):
    """A painting that tilts about its centre."""
    with at((0, 0, z)), prop(name):
        painting(subject, width, height)
        anchor(f"{name}Face", (0, 0.04, 0), kind="part")
    stand(f"{name}Stand", 0, 1.1)


def mirror(name, width, height, z, reach=0.9):
    with at((0, 0, z)):
        painting((pictures.reflection,), width, height)
        ball((0, 0.04, height / 2 + 0.05), (width * 0.25, 0.03, 0.09), GOLD, sides=8)
        anchor(name, (0, 0.04, 0))
    stand(f"{name}Stand", 0, reach)


def round_picture(centre, radius, subject):
    """An upright disc, such as a clock's face."""
    corners = [(cos(a), sin(a)) for a in circle(16)]
    polygon([(centre[0] - x * radius, centre[1], centre[2] + z * radius) for x, z in corners], "pictures",
            uvs=pictures.picture_uvs(subject, [(0.5 + x / 2, 0.5 + z / 2) for x, z in corners]))


def wall_clock(paint=RED):
    with at(rx=-90):
        lathe((0, 0, 0), [(0.25, 0), (0.25, 0.04), (0.21, 0.06)], paint, 16, 1)
    round_picture((0, 0.064, 0), 0.2, (pictures.dial,))


def wall_plate(radius, paint):
    with at(rx=-90):
        lathe((0, 0, 0), [(radius * 0.8, 0), (radius, 0.03)], WHITE, 12, 1)
        cylinder((0, 0, 0.02), radius * 0.6, 0.016, paint, 12)


def round_rug(rx, ry, *colours):
    corners = [(cos(a), sin(a)) for a in circle(40)]
    polygon([(x * rx, y * ry, 0.008) for x, y in corners], "pictures",
            uvs=pictures.picture_uvs((pictures.round_rug, *colours), [(0.5 + x / 2, 0.5 + y / 2) for x, y in corners]))


def carpet(width, length, *colours):
    polygon([((x - 0.5) * width, (y - 0.5) * length, 0.008) for x, y in pictures.WHOLE], "pictures",
            uvs=pictures.picture_uvs((pictures.carpet, *colours)))


def _shade(z, radius, height, trim):
    lathe((0, 0, z), [(radius, 0), (radius * 0.72, height * 0.45), (radius * 0.55, height)], "glow_ffdf9a", 12, 1)
    lathe((0, 0, z - 0.015), [(radius * 1.07, 0), (radius * 1.02, 0.04)], f"glow_{trim}", 12, 1, caps=False)


def floor_lamp(trim="e8804a"):
    lathe((0, 0, 0), [(0.18, 0), (0.14, 0.04), (0.025, 0.09), (0.018, 0.65), (0.04, 0.72), (0.018, 0.8), (0.018, 1.45)],
          GOLD, 8, 1)
    _shade(1.42, 0.28, 0.36, trim)
    lamp((0, 0, 1.65), 0.8, "ffc070", 0.07)
    solid_post(0.16, 1.75)


def table_lamp(paint, trim="e8804a"):
    lathe((0, 0, 0), [(0.06, 0), (0.1, 0.1), (0.03, 0.22), (0.015, 0.3)], paint, 8)
    _shade(0.28, 0.17, 0.22, trim)
    lamp((0, 0, 0.43), 0.45, "ffc070", 0.05)


def sconce():
    ball((0, 0, -0.08), (0.06, 0.03, 0.1), GOLD, sides=6)
    tube([(0, 0, -0.1), (0, 0.13, -0.16), (0, 0.19, -0.02)], 0.013, GOLD, 4)
    lathe((0, 0.19, -0.03), [(0.03, 0), (0.085, 0.06), (0.07, 0.13), (0.1, 0.19)], BULB, 8, 1)
    lamp((0, 0.22, 0.15), 0.35, "ffc070", 0.05)


def lantern():
    tube([(0, 0, 0.2), (0, 0.14, 0.32), (0, 0.2, 0.2)], 0.016, IRON, 4)
    with at((0, 0.2, -0.1)):
        lantern_head()


def lantern_head(power=0.7):
    lathe((0, 0, 0), [(0.07, 0), (0.11, 0.22)], BULB, 6, 1)
    lathe((0, 0, 0.22), [(0.15, 0), (0.02, 0.12)], IRON, 6, 1)
    lathe((0, 0, -0.05), [(0.02, 0), (0.085, 0.05)], IRON, 6, 1)
    lamp((0, 0, 0.1), power, "ffc880", 0.1)


def ceiling_lamp(ceiling=3.2, shade=None, power=1.3, colour="ffe2b8"):
    """A glass bowl, or a bulb under a metal shade of that paint."""
    with at((0, 0, ceiling)):
        lathe((0, 0, -0.06), [(0.05, 0), (0.16, 0.06)], IRON if shade else GOLD, 10, 1)
        cylinder((0, 0, -0.45), 0.012, 0.4, IRON if shade else GOLD, 4)
        if shade:
            lathe((0, 0, -0.6), [(0.3, 0), (0.2, 0.13), (0.04, 0.2)], shade, 12)
            ball((0, 0, -0.61), 0.09, BULB, sides=8)
        else:
            lathe((0, 0, -0.62), [(0.04, 0), (0.22, 0.06), (0.31, 0.2)], BULB, 12)
            lathe((0, 0, -0.44), [(0.325, 0), (0.325, 0.04)], GOLD, 12, 1, caps=False)
            ball((0, 0, -0.64), 0.035, GOLD, sides=6)
        lamp((0, 0, -0.95), power, colour, 0.15)


def chandelier(ceiling=3.2):
    with at((0, 0, ceiling)):
        lathe((0, 0, -0.06), [(0.08, 0), (0.4, 0.06)], CREAM, 16, 1)
        lamp((0, 0, -0.7), 1.5, "ffe2b8", 0.25)
        with at((0, 0, -0.9)), prop("Chandelier", roams=True):
            lathe((0, 0, 0), [(0.01, 0), (0.11, 0.1), (0.04, 0.22), (0.08, 0.36), (0.02, 0.5), (0.015, 0.85)],
                  f"shiny_{GOLD}", 8)
            for angle in range(0, 360, 60):
                with at(rz=angle):
                    tube([(0.05, 0, 0.2), (0.25, 0, 0.1), (0.48, 0, 0.14), (0.55, 0, 0.28)], 0.017, f"shiny_{GOLD}", 5)
                    lathe((0.55, 0, 0.27), [(0.02, 0), (0.08, 0.04)], f"shiny_{GOLD}", 8, 1)
                    lathe((0.42, 0, -0.03), [(0.002, 0), (0.035, 0.05), (0.002, 0.14)], "shiny_cfeeff", 4, 1)
                    _candle((0.55, 0, 0.31))
    anchor("UnderChandelier", kind="stand")


def _candle(base):
    cylinder(base, 0.02, 0.15, CREAM, 6)
    ball((base[0], base[1], base[2] + 0.19), (0.02, 0.02, 0.042), FLAME, sides=5)


def candlestick():
    lathe((0, 0, 0), [(0.06, 0), (0.018, 0.04), (0.034, 0.1), (0.015, 0.15), (0.04, 0.19)], GOLD, 8, 1)
    _candle((0, 0, 0.19))


def leaf(length, width, paint, droop=0.3):
    """Rises from the origin and bends over towards +X."""
    rings = [[(droop * length * t * t + dx * width * bulge, dy * width * bulge, length * t)
              for dx, dy in ((0.05, 0), (-0.25, 1), (-0.1, 0), (-0.25, -1))]
             for t, bulge in ((0, 0.08), (0.35, 0.15), (0.55, 0.85), (0.78, 1), (1, 0.08))]
    surface([point for ring in rings for point in ring],
            [(4 * j + i, 4 * j + (i + 1) % 4, 4 * j + 4 + (i + 1) % 4, 4 * j + 4 + i) for j in range(4)
             for i in range(4)], paint)


def plant(scale=1.3, pot=CLAY):
    with at(scale=scale):
        lathe((0, 0, 0), [(0.11, 0), (0.17, 0.26), (0.195, 0.27), (0.195, 0.33), (0.16, 0.33)], pot, 10, 1)
        for index in range(11):
            with at((0, 0, 0.3), rz=index * 137, ry=2 + index * 2.2):
                leaf(0.92 - index * 0.04, 0.1, LEAVES[index % 3], 0.22)
        if scale > 0.9:
            solid_post(0.2, 0.8)


def vase(paint, flowers=(), scale=1):
    with at(scale=scale):
        lathe((0, 0, 0), [(0.045, 0), (0.1, 0.09), (0.04, 0.2), (0.06, 0.26)], paint, 8)
        for index, petal in enumerate(flowers):
            with at((0, 0, 0.2), rz=index * 137, ry=8 + index * 5):
                tube([(0, 0, 0), (0, 0, 0.28)], 0.006, LEAVES[2], 3)
                ball((0, 0, 0.3), (0.05, 0.05, 0.04), petal, sides=6)
                with at(rz=70, ry=15):
                    leaf(0.24, 0.035, LEAVES[0])


POSY = (RED, YELLOW, PINK, WHITE, RED)


def mantel_clock():
    ball((0, 0, 0.16), (0.16, 0.07, 0.16), DARK, 0.8)
    box((0, 0, 0.025), (0.42, 0.16, 0.05), DARK)
    round_picture((0, 0.072, 0.17), 0.1, (pictures.dial,))


def switch(name="LightSwitch"):
    with at((0, 0, 1.3)), node(name, collider="box"):
        box((0, 0.012, 0), (0.13, 0.025, 0.18), GOLD)
        box((0, 0.03, 0.01), (0.04, 0.04, 0.07), WHITE)
