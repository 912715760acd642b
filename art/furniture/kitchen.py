"""The stove, the sink and what keeps food cold."""

from furniture import clutter
from furniture.palette import CREAM, GOLD, IRON, RED, STEEL, WHITE, WOOD, YELLOW
from furniture.storage import cupboard
from house.model import anchor, anchors, lamp, node, stand
from house.shapes import about, ball, block, box, cylinder, lathe, prism, solid, solid_block, tube
from kit.placement import at

WORKTOP = 0.92
DEPTH = 0.65


def _hollow(width, depth, z, paint, lining, wall=0.07):
    for side in (-1, 1):
        solid_block((side * (width / 2 - wall), side * width / 2), (0, depth), z, paint, 0.02)
    solid_block(about(width - 2 * wall), (0, 0.08), z, lining, 0)


def stove(paint=RED):
    solid_block(about(1.1), (0, DEPTH), (0, 0.2), IRON, 0.02)
    _hollow(1.1, DEPTH, (0.2, 0.7), paint, IRON, 0.14)
    solid_block(about(1.1), (0, DEPTH + 0.03), (0.7, WORKTOP - 0.03), paint, 0.03)
    solid_block(about(1.12), (0, DEPTH + 0.05), (WORKTOP - 0.04, WORKTOP), CREAM)
    for x in (-0.27, 0.27):
        for y in (0.19, 0.5):
            cylinder((x, y, WORKTOP), 0.12, 0.015, IRON, 12)
    for x in (-0.4, -0.22, 0.22, 0.4):
        ball((x, DEPTH + 0.04, 0.79), 0.035, CREAM, sides=6)
    with at((0, DEPTH + 0.04, 0.79)), node("OvenKnob", collider="box"):
        ball((0, 0, 0), (0.07, 0.035, 0.07), GOLD, sides=8)
        box((0, 0.035, 0), (0.02, 0.02, 0.11), IRON, 0)
    with at((0, DEPTH, 0.2)), node("Oven"), node("OvenDoor", moves=1, collider="box"):
        box((0, 0.02, 0.25), (0.86, 0.05, 0.49), CREAM, 0.02)
        box((0, 0.045, 0.21), (0.6, 0.02, 0.24), "shiny_503038", 0.008)
        tube([(-0.3, 0.04, 0.42), (-0.26, 0.09, 0.42), (0.26, 0.09, 0.42), (0.3, 0.04, 0.42)], 0.015, GOLD, 5, 1)
    with at((-0.27, 0.19, WORKTOP + 0.015), rz=40, scale=1.25):
        clutter.teapot(YELLOW)
    prism([(-0.65, 2.05), (0.65, 2.05), (0.65, 2.18), (0.28, 2.6), (0.28, 3.2), (-0.28, 3.2), (-0.28, 2.6),
           (-0.65, 2.18)],
          (0, 0.5), CREAM)
    block(about(1.36), (0, 0.54), (2.02, 2.12), "d0803c", 0.02)
    lamp((0, 0.4, 1.85), 0.15)
    anchor("OvenItem", (0, 0.38, 0.2))
    anchors("StoveTop", [(0.27, 0.5, WORKTOP + 0.015), (-0.27, 0.5, WORKTOP + 0.015)])
    stand("StoveStand", 0, DEPTH + 0.6)


def tap(name, drop, paint=STEEL):
    """`name`Water falls `drop` metres from the spout."""
    with node(name, collider="box"):
        tube([(0, 0, 0), (0, 0, 0.22), (0, 0.1, 0.31), (0, 0.2, 0.22)], 0.022, f"shiny_{paint}")
        for x, colour in ((-0.13, "5b8fd0"), (0.13, RED)):
            lathe((x, 0, 0), [(0.025, 0), (0.02, 0.06), (0.045, 0.07), (0.03, 0.1)], f"shiny_{colour}", 6, 1)
        with at((0, 0.2, 0.22)), node(f"{name}Water", inactive=1):
            lathe((0, 0, -drop), [(0.06, 0), (0.02, 0.025), (0.014, drop)], "shiny_9fdcf8", 6, 1)


def basin(width, depth, height, paint=WHITE):
    for x in about(width - 0.05):
        block(about(0.05, x), about(depth), (0, height), paint, 0.02)
    for y in about(depth - 0.05):
        block(about(width), about(0.05, y), (0, height), paint, 0.02)
    block(about(width - 0.05), about(depth - 0.05), (0, 0.012), "b8d4e0", 0)


def sink(paint):
    cupboard("SinkCupboard", paint, 1.2, WORKTOP, DEPTH - 0.05, WOOD)
    with at((0, 0.39, WORKTOP)):
        basin(0.85, 0.48, 0.09)
    with at((0, 0.11, WORKTOP + 0.03)):
        cylinder((0, 0, -0.03), 0.04, 0.04, STEEL, 6)
        tap("Tap", 0.24)


def fridge(paint="8fd8d0"):
    solid_block(about(1.0), (0, 0.72), (0, 0.45), paint, 0.04)
    _hollow(1.0, 0.72, (0.4, 1.85), paint, WHITE)
    solid_block(about(1.0), (0, 0.72), (1.8, 2.0), paint, 0.08)
    for z in (0.47, 0.9, 1.35):
        solid_block(about(0.86), (0.08, 0.66), (z - 0.03, z), WHITE, 0)
        with at((0, 0.19, z)):
            clutter.row_of(clutter.bottle, clutter.carton)(-0.4, 0.4)
    anchors("FridgeItem", [(0, 0.48, z) for z in (0.9, 1.35, 0.47)])
    with at((0, 0.72, 0)), node("Fridge", "cupboard"), at((-0.5, 0, 0)), node("FridgeLeft", "part", moves=1,
                                                                              collider="box"):
        box((0.5, 0.05, 1.16), (1.0, 0.1, 1.64), f"shiny_{paint}", 0.045)
        tube([(0.88, 0.1, 1.0), (0.88, 0.16, 1.05), (0.88, 0.16, 1.35), (0.88, 0.1, 1.4)], 0.02, f"shiny_{STEEL}", 5, 1)
        for x, z, colour in ((0.35, 1.5, YELLOW), (0.55, 1.22, WHITE)):
            box((x, 0.102, z), (0.18, 0.004, 0.22), colour, 0)
            ball((x, 0.105, z + 0.09), 0.022, RED, sides=5)
    anchor("FridgeLock", (0.36, 0.9, 1.1), kind="part")
    stand("FridgeStand", 0, 1.6)


def freezer():
    """A chest whose lid is hinged at the back."""
    solid_block(about(1.4), (0.1, 0.8), (0, 0.45), "dcecf4", 0.03)
    for x in about(1.32):
        solid_block(about(0.08, x), (0.1, 0.8), (0.4, 0.8), "dcecf4", 0.02)
    for y in (0.14, 0.76):
        solid_block(about(1.3), about(0.08, y), (0.4, 0.8), "dcecf4", 0.02)
    with at((0, 0.1, 0.8)), node("Freezer"), node("FreezerLid", moves=1, collider="box"):
        box((0, 0.36, 0.05), (1.44, 0.74, 0.1), "shiny_7fb8e0", 0.04)
        box((0, 0.74, 0.03), (0.35, 0.05, 0.04), STEEL)
    anchor("FreezerItem", (0, 0.45, 0.45))
    stand("FreezerStand", 0, 1.35)


def pan_rail():
    tube([(-0.55, 0.05, 0), (0.55, 0.05, 0)], 0.014, IRON, 4)
    for x, radius in ((-0.38, 0.15), (-0.02, 0.12), (0.3, 0.1)):
        box((x, 0.05, -0.1), (0.03, 0.02, 0.24), IRON, 0)
        with at((x, 0.01, -0.2 - radius), rx=-90):
            lathe((0, 0, 0), [(radius, 0), (radius, 0.02), (radius * 0.8, 0.06)], "d9824a", 12, 1)


def wall_cabinet(paint, width=1.1):
    block(about(width), (0, 0.34), (0, 0.75), paint, 0.02)
    block(about(width + 0.08), (0, 0.39), (0.73, 0.8), WOOD, 0.02)
    for side in (-1, 1):
        block((side * 0.03, side * (width / 2 - 0.04)), (0.33, 0.365), (0.05, 0.69), paint)
        block((side * 0.11, side * (width / 2 - 0.12)), (0.36, 0.37), (0.14, 0.6), "cfeaf0", 0)
        ball((side * 0.065, 0.38, 0.15), 0.024, GOLD, sides=5)
    solid(about(width), (0, 0.36), (0, 0.8))


def sausages():
    """Hangs from its origin."""
    for index in range(3):
        ball((0.01 * (index % 2), 0, -0.2 - index * 0.2), (0.045, 0.045, 0.11), "b04a3a", 0.8, 6)
    tube([(0, 0, 0), (0, 0, -0.12)], 0.005, CREAM, 3)
