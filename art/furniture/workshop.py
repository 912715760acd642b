"""What stands in the basement, the shed and the sauna."""

import random

from furniture.palette import DARK, GOLD, IRON, PINE, RED, STEEL, STONE, WOOD
from house.model import anchor, anchors, lamp, stand
from house.shapes import about, ball, block, box, cylinder, lathe, solid, solid_block, solid_post, tube
from kit.placement import at

BENCH = 0.9
POTIONS = ("glow_6ae05a", "glow_d060e0", "glow_50c8f0", "glow_f0a030")


def workbench(name, length=2.4, top=PINE, frame=DARK):
    block(about(length), (0, 0.8), (BENCH - 0.09, BENCH), top, 0.02)
    block(about(length - 0.2), (0.06, 0.72), (0.2, 0.25), frame, 0)
    for x in about(length - 0.25):
        for y in (0.1, 0.7):
            block(about(0.1, x), about(0.1, y), (0, BENCH - 0.09), frame, 0)
    box((length * 0.2, 0.4, 0.38), (0.55, 0.3, 0.26), RED, 0.03)
    solid(about(length), (0, 0.8), (0, BENCH))
    anchors(f"{name}Top", [(x * length, 0.58, BENCH) for x in (0, -0.3, 0.3)])
    stand(f"{name}Stand", 0, 1.35)


def tool_board():
    block(about(1.8), (0, 0.03), about(0.9), "e0b878", 0)
    for x, head in ((-0.7, (0.2, 0.06, 0.08)), (-0.42, (0.09, 0.03, 0.16)), (0.72, (0.12, 0.04, 0.1))):
        box((x, 0.05, -0.05), (0.04, 0.03, 0.5), RED, 0)
        box((x, 0.06, 0.22), head, STEEL)
    for x in (-0.18, -0.06):
        cylinder((x, 0.05, 0.08), 0.025, 0.16, GOLD, 6)
        cylinder((x, 0.05, -0.14), 0.008, 0.22, STEEL, 4)
    with at((0.3, 0.06, 0), rx=90):
        hoop(0.18, 0.035, "4f9a5a")


def hoop(radius, thickness, paint, sides=14):
    lathe((0, 0, 0), [(radius + thickness * x, thickness * z) for x, z in
                      ((0, -1), (0.9, -0.5), (0.9, 0.5), (0, 1), (-0.9, 0.5), (-0.9, -0.5), (0, -1))], paint, sides, 1,
          caps=False)


def spade():
    """It leans on the wall behind it."""
    with at((0, 0.3, 0), rx=10):
        ball((0, 0, 0.18), (0.13, 0.015, 0.2), STEEL, 0.6, 8)
        cylinder((0, 0, 0.3), 0.02, 1.0, WOOD, 5)
        box((0, 0, 1.3), (0.18, 0.04, 0.04), RED)


def flask(paint, height=0.25):
    lathe((0, 0, 0), [(0.09, 0), (0.095, 0.03), (0.05, height * 0.55)], paint, 8, 1)
    lathe((0, 0, height * 0.55), [(0.05, 0), (0.022, height * 0.2), (0.03, height * 0.55)], "cfe8f0", 8, 1)


def still():
    """Two retorts joined by a coil."""
    for x, paint in ((-0.4, POTIONS[0]), (0.4, POTIONS[1])):
        lathe((x, 0, 0), [(0.13, 0), (0.09, 0.15)], IRON, 6, 1)
        ball((x, 0, 0.29), 0.17, paint)
        cylinder((x, 0, 0.43), 0.035, 0.2, "cfe8f0", 6)
        lamp((x, 0.25, 0.4), 0.3, paint[5:], 0.05)
    coil = [(-0.3 + index * 0.05, (0.07, 0, -0.07, 0)[index % 4], 0.74 + (0, 0.07, 0, -0.07)[index % 4])
            for index in range(13)]
    tube([(-0.4, 0, 0.6), *coil, (0.4, 0, 0.6)], 0.014, "d9824a", 4)


def cauldron():
    lathe((0, 0, 0.08), [(0.2, 0), (0.5, 0.25), (0.5, 0.55), (0.42, 0.68), (0.48, 0.74)], IRON, 14)
    cylinder((0, 0, 0.8), 0.42, 0.03, POTIONS[0], 14)
    for x, y, size in ((0.15, 0.1, 0.09), (-0.18, -0.05, 0.06), (0, -0.2, 0.05)):
        ball((x, y, 0.84), size, "glow_a8f078", sides=6)
    for angle in (0, 120, 240):
        with at(rz=angle):
            ball((0.3, 0, 0.09), 0.09, IRON, sides=6)
    lamp((0, 0, 1.15), 0.6, "70f060", 0.1)
    solid_post(0.5, 0.83)
    anchor("CauldronTop", (0, 0, 0.83))
    stand("CauldronStand", 0, 1.05)


def boiler(height=3.2):
    lathe((0, 0, 0), [(0.55, 0), (0.55, 1.6), (0.4, 1.85), (0.13, 1.98), (0.13, height)], "c8703c", 14, 1)
    for z in (0.1, 0.85, 1.5):
        lathe((0, 0, z), [(0.565, 0), (0.565, 0.08)], IRON, 14, 1, caps=False)
    box((0, 0.53, 0.48), (0.5, 0.1, 0.42), IRON, 0.03)
    for x in (-0.14, 0, 0.14):
        box((x, 0.58, 0.48), (0.07, 0.012, 0.26), "glow_ff8a2e", 0)
    ball((0, 0.55, 1.2), (0.12, 0.04, 0.12), "fbf0d8", sides=8)
    lamp((0, 0.85, 0.5), 0.4, "ff8838", 0.08)
    solid_post(0.58, 2.0)
    stand("BoilerStand", 0, 1.15)


def washing_machine():
    solid_block(about(0.8), (0.05, 0.75), (0, 0.95), "eef0ea", 0.05)
    with at((0, 0.75, 0.43), rx=-90):
        hoop(0.23, 0.04, STEEL)
        ball((0, 0, 0), (0.22, 0.22, 0.04), "4f7fb8")
    for x in (-0.25, -0.1, 0.25):
        ball((x, 0.75, 0.83), 0.035, RED, sides=6)
    anchor("WashingMachineTop", (0, 0.45, 0.95))


def sauna_stove():
    lathe((0, 0, 0), [(0.36, 0), (0.4, 0.1), (0.4, 0.7), (0.45, 0.78)], IRON, 10, 1)
    box((0, 0.38, 0.35), (0.3, 0.05, 0.22), "glow_ff8a2e", 0.02)
    for index in range(11):
        with at(rz=index * 137):
            ball((0.1 * index**0.5, 0, 0.88 - index * 0.008), (0.11, 0.09, 0.07), random.choice((STONE, "8f8894")),
                 sides=6)
    cylinder((0, -0.42, 0.3), 0.09, 2.7, IRON, 8)
    lamp((0, 0.65, 0.4), 0.5, "ff8838", 0.08)
    solid_post(0.45, 0.93)
    anchor("StoveTop", (0, 0.05, 0.94))
    stand("StoveStand", 0, 1.0)


def bucket(paint=PINE):
    lathe((0, 0, 0), [(0.14, 0), (0.18, 0.28)], paint, 10, 1)
    cylinder((0, 0, 0.27), 0.155, 0.014, "7fd4f0", 10)
    tube([(-0.18, 0, 0.26), (-0.1, 0, 0.42), (0.1, 0, 0.42), (0.18, 0, 0.26)], 0.01, IRON, 4)


def log_pile(rows=3):
    for row in range(rows):
        for index in range(rows + 1 - row):
            x, z = (index - (rows - row) / 2) * 0.25, 0.12 + row * 0.21
            tube([(x, 0.05, z), (x, 0.6, z)], 0.125, DARK, 7)
            tube([(x, 0.55, z), (x, 0.605, z)], 0.1, PINE, 7)
    solid(about(rows * 0.25 + 0.2), (0, 0.6), (0, rows * 0.2))
