"""What grows and stands outdoors."""

import random

import numpy as np

from furniture import car_shape, ornaments
from furniture.palette import BLUE, DARK, GOLD, IRON, LEAVES, RED, STEEL, STONE, WHITE, WOOD, YELLOW
from furniture.seats import SEAT
from house.model import anchor, anchors, node, stand
from house.shapes import about, ball, block, box, cylinder, lathe, solid, solid_block, solid_post, tube
from kit.colours import mix
from kit.placement import at

PETALS = ("f0607a", YELLOW, WHITE, "b070d8", "f08a3c")


def tree(scale=1.0, leaves=LEAVES, fruit=None, sides=14):
    with at(rz=random.uniform(0, 360), scale=scale):
        tube([(0, 0, -0.1, 1.6), (0.03, 0, 0.5), (-0.08, 0, 1.6, 0.85), (0.05, 0, 3, 0.6)], 0.24, "8a5634", 7, 1)
        crowns = ((0, 0, 4.1, 1.45), (1.05, 0.2, 3.3, 1.1), (-0.7, 0.85, 3.4, 1.1), (-0.5, -0.95, 3.25, 1.05))
        for index, (x, y, z, radius) in enumerate(crowns):
            ball((x, y, z), (radius, radius, radius * 0.85), leaves[index % len(leaves)], sides=sides)
            if fruit and index:
                for turn in (-0.7, 0.6):
                    angle = np.arctan2(y, x) + turn
                    ball((x + radius * 0.9 * np.cos(angle), y + radius * 0.9 * np.sin(angle), z - 0.3 + turn * 0.2),
                         0.11, fruit, sides=5)
        solid_post(0.3, 2.5)


def bare_tree():
    tube([(0, 0, -0.1, 1.7), (0.1, 0, 0.8), (-0.15, 0.1, 2, 0.8), (0.2, 0, 3.2, 0.4), (0, 0, 4, 0.05)], 0.22, "5f4a50",
         7)
    for index in range(5):
        with at((0, 0, 1.5 + index * 0.35), rz=index * 137, scale=1 - index * 0.12):
            tube([(0, 0, 0), (0.6, 0, 0.25, 0.8), (1.0, 0.2, 0.9, 0.5), (1.5, 0, 1.1, 0.05)], 0.1, "5f4a50", 5)
    solid_post(0.3, 2.5)


def bush(size=0.7, petals=None):
    with at(rz=random.uniform(0, 360), scale=size):
        for index, (x, y, radius) in enumerate(((0, 0, 0.9), (0.6, 0.2, 0.62), (-0.5, -0.35, 0.66))):
            ball((x, y, radius * 0.75), radius, LEAVES[index], sides=12)
        for index in range(6 if petals else 0):
            with at((0, 0, 0.68), rz=index * 137, ry=20 + index * 10):
                ball((0, 0, 0.88), 0.11, petals, sides=5)
        solid_post(0.9, 1.45)


def hedge(length, height=1.15):
    ball((0, 0, height / 2 - 0.05), (length / 2, 0.45, height / 2 + 0.05), LEAVES[2], 0.35, 14)
    solid(about(length), about(0.85), (0, height))


def flower(x, y, petals):
    height = random.uniform(0.3, 0.5)
    with at((x, y, 0), rz=random.uniform(0, 360), ry=random.uniform(0, 12)):
        lathe((0, 0, 0), [(0.1, 0), (0.012, 0.16), (0.01, height)], LEAVES[0], 3, 1, caps=False)
        lathe((0, 0, height), [(0.02, -0.02), (0.085, 0.05), (0.06, 0.14)], petals, 5, 1)


def flower_bed(length):
    block(about(length), about(0.7), (0, 0.06), "7a5038", 0.04)
    for index, x in enumerate(np.arange(-length / 2 + 0.25, length / 2 - 0.1, 0.36)):
        flower(x, 0.15 * (-1) ** index, random.choice(PETALS))


def chilli_bed():
    solid_block(about(3.4), about(1.3), (0, 0.42), WOOD, 0.03)
    block(about(3.2), about(1.1), (0.4, 0.44), "5f3c28", 0)
    for x in (-1.2, -0.4, 0.4, 1.2):
        with at((x, -0.1, 0.44)):
            cylinder((0, 0, 0), 0.015, 0.9, "dcab6a", 4)
            ball((0, 0, 0.42), (0.28, 0.28, 0.33), LEAVES[0], sides=8)
            for index in range(5):
                with at((0, 0, 0.55 - index % 2 * 0.16), rz=index * 72):
                    tube([(0.25, 0, 0), (0.31, 0, -0.09, 0.9), (0.29, 0, -0.22, 0.1)], 0.035, "e02820", 4, 1)
    anchors("ChilliBedTop", [(x, 0.42, 0.44) for x in (0, -0.8, 0.8)])
    stand("ChilliBedStand", 0, 1.2)


def grave():
    with at((0, -0.95, 0), rx=5, ry=4), node("Gravestone", collider="box"):
        ball((0, 0, 0.45), (0.45, 0.11, 0.7), STONE, 0.55, 14)
        box((0, 0.11, 0.72), (0.07, 0.02, 0.42), "6f6874", 0)
        box((0, 0.11, 0.8), (0.28, 0.022, 0.07), "6f6874", 0)
    with node("GraveMound", collider="box"):
        ball((0, 0, 0), (0.5, 0.85, 0.2), "7a5038", 0.8, 12)
    flower(0.55, -0.75, "b070d8")
    flower(-0.55, -0.7, WHITE)
    anchor("GraveTop", (0, 0, 0.2))
    stand("GraveStand", 0, 1.4)


def mower():
    with node("Mower", collider="box"):
        ball((0, 0, 0.22), (0.33, 0.45, 0.13), f"shiny_{RED}", 0.5, 12)
        lathe((0, 0.03, 0.32), [(0.19, 0), (0.19, 0.13), (0.12, 0.2)], IRON, 10, 1)
        ball((0, -0.52, 0.3), (0.25, 0.22, 0.17), "4f8a5a", 0.6, 8)
        tube([(-0.26, -0.3, 0.3), (-0.26, -0.95, 1.0), (0.26, -0.95, 1.0), (0.26, -0.3, 0.3)], 0.022, STEEL, 5, 1)
        for y in (-0.28, 0.3):
            tube([(-0.38, y, 0.12), (0.38, y, 0.12)], 0.12, IRON, 10)
            tube([(-0.39, y, 0.12), (0.39, y, 0.12)], 0.05, YELLOW)
    stand("MowerStand", 0, -1.5, "north")


def lounger(name, paint):
    """Its origin is under the sitter's hips, and its feet point along +Y. Its front right leg can come off."""
    with node(name):
        for side in (-1, 1):
            tube([(side * 0.36, 1.3, 0.37), (side * 0.36, -0.22, 0.37), (side * 0.36, -0.88, 1.0)], 0.035, WHITE, 5, 1)
            tube([(side * 0.36, -0.5, 0), (side * 0.36, -0.45, 0.58)], 0.035, WHITE, 5)
        tube([(-0.36, 1.05, 0), (-0.36, 1.0, 0.37)], 0.035, WHITE, 5)
        with at((0.36, 1.0, 0.37)), node(f"{name}Leg", "part", collider="box"):
            tube([(0, 0.05, -0.37), (0, 0, 0)], 0.035, WHITE, 5)
        for index, x in enumerate(np.linspace(-0.28, 0.28, 5)):
            stripe = WHITE if index % 2 else paint
            box((x, 0.53, SEAT - 0.05), (0.145, 1.56, 0.1), stripe, 0.03)
            with at((x, -0.18, SEAT - 0.05), rx=-45):
                box((0, -0.45, 0), (0.145, 0.95, 0.1), stripe, 0.03)
        solid(about(0.6), (-0.9, 1.3), (0, SEAT))
    anchor(f"{name}Seat")
    anchor(f"{name}Cushion", (0, 0.3, SEAT))
    stand(f"{name}Stand", 0.9, 0.3, "west")


def parasol(paint):
    lathe((0, 0, 0), [(0.22, 0), (0.2, 0.08), (0.03, 0.1), (0.03, 2.9)], WHITE, 6, 1)
    for profile, colour in (([(1.45, 2.35), (0.8, 2.68), (0.03, 2.85)], paint),
                            ([(0.03, 2.8), (1.45, 2.35)], mix(paint, "ffffff", 0.35)),
                            ([(1.46, 2.22), (1.45, 2.36)], WHITE), ([(1.44, 2.36), (1.45, 2.22)], WHITE)):
        lathe((0, 0, 0), profile, colour, 10, 1, caps=False)
    solid_post(0.1, 2.2)


def lamp_post(height=2.4):
    lathe((0, 0, 0), [(0.14, 0), (0.1, 0.4), (0.045, 0.5), (0.04, height)], IRON, 6, 1)
    with at((0, 0, height + 0.05), scale=1.5):
        ornaments.lantern_head(2.0)
    solid_post(0.13, height)


def gnome():
    lathe((0, 0, 0), [(0.15, 0), (0.17, 0.15), (0.09, 0.34)], BLUE, 8)
    ball((0, 0, 0.4), 0.1, "f2bf98", sides=8)
    ball((0, 0.1, 0.4), 0.03, "e88a80", sides=5)
    lathe((0, 0.09, 0.18), [(0.01, 0), (0.09, 0.19)], WHITE, 6, 1)
    lathe((0, 0, 0.44), [(0.115, 0), (0.005, 0.3)], RED, 8, 1)


def bird_bath():
    lathe((0, 0, 0), [(0.3, 0), (0.1, 0.15), (0.14, 0.45), (0.08, 0.7), (0.48, 0.88), (0.48, 0.93)], STONE, 12, 1)
    cylinder((0, 0, 0.92), 0.41, 0.016, "7fd4f0", 12)
    solid_post(0.4, 0.935)
    anchor("BirdBathTop", (0, 0, 0.935))


def mailbox():
    cylinder((0, 0, 0), 0.05, 1.05, DARK, 6)
    ball((0, 0, 1.18), (0.17, 0.28, 0.17), RED, 0.5)
    box((0.18, 0.05, 1.36), (0.015, 0.14, 0.1), GOLD, 0)
    solid_post(0.2, 1.35)
    anchor("MailboxTop", (0, 0, 1.35))


def dustbin(name):
    lathe((0, 0, 0), [(0.27, 0), (0.33, 0.85)], "8fa0b0", 20, 1, pleat=0.025, pleats=10)
    lathe((0, 0, 0.85), [(0.36, 0), (0.36, 0.05), (0.2, 0.1)], STEEL, 12, 1)
    solid_post(0.34, 0.95)
    anchor(f"{name}Top", (0, 0, 0.95))


def washing_line(length, paints):
    for x in about(length):
        cylinder((x, 0, 0), 0.05, 2.6, WHITE, 6)
        solid_post(0.08, 2.6, x)
    tube([(-length / 2, 0, 2.52), (length / 2, 0, 2.52)], 0.008, WHITE, 3)
    for x, paint in zip(np.linspace(-0.3, 0.3, len(paints)) * length, paints):
        drop = random.uniform(0.45, 0.7)
        box((x, 0, 2.53 - drop / 2), (0.6, 0.03, drop), paint)
    anchor("WashingLine", (0, 0, 2.5))


def car(paint="e878a8"):
    """`CarBody` is the paintwork alone, so that it can be recoloured."""
    with node("Car"):
        with node("CarBody"):
            car_shape.paintwork(ball, tube, paint)
        car_shape.fittings(ball, tube)
        for hub in car_shape.WHEELS:
            car_shape.wheel(lathe, hub)
        solid(about(1.95), about(4.1), (0, 1.05))
        solid(about(1.4), (-1.25, 0.75), (1.05, 1.68))
    anchor("CarBonnet", (0, 1.35, 1.06))
    anchor("CarSeat", (-0.35, -0.2, 0.1))
    stand("CarStand", -1.55, 0, "east")
    stand("CarFront", 0, 3.0)
