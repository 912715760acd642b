"""Small things for shelves and table tops. A row fills a shelf along X, between `start` and `end`."""

import random

from furniture.palette import BLUE, BRIGHTS, CREAM, DARK, GOLD, GREEN, ORANGE, RED, WHITE, YELLOW
from house.shapes import ball, box, cylinder, lathe, tube
from kit.placement import at


def books(start, end):
    x = start
    while x < end - 0.1:
        width, height = random.uniform(0.06, 0.11), random.uniform(0.22, 0.33)
        box((x + width / 2, 0, height / 2), (width, 0.22, height), random.choice(BRIGHTS), 0)
        box((x + width / 2, 0.11, height * 0.78), (width * 0.75, 0.006, 0.025), GOLD, 0)
        x += width + 0.008


def book_pile(count=3):
    for index in range(count):
        with at((0, 0, index * 0.06), rz=random.uniform(-20, 20)):
            box((0, 0, 0.03), (0.28, 0.2, 0.058), random.choice(BRIGHTS), 0)
            box((0, 0.006, 0.03), (0.284, 0.196, 0.036), CREAM, 0)


def papers(count=4):
    for index in range(count):
        with at((0, 0, index * 0.045), rz=random.uniform(-12, 12)):
            box((0, 0, 0.022), (0.24, 0.32, 0.043), (WHITE, "efe4c8")[index % 2], 0)
    with at((0, 0, count * 0.045)):
        for centre, size in (((-0.03, 0, 0), (0.018, 0.14, 0.002)), ((0.01, 0.06, 0), (0.08, 0.018, 0.002)),
                             ((0, 0, 0), (0.06, 0.018, 0.002))):
            box(centre, size, RED, 0)


def jar(paint, height=0.2):
    lathe((0, 0, 0), [(0.07, 0), (0.075, height * 0.8), (0.055, height)], paint, 7, 1, caps=False)
    cylinder((0, 0, height), 0.063, 0.03, random.choice((RED, CREAM, GOLD)), 7)
    box((0, 0.068, height * 0.42), (0.07, 0.016, height * 0.35), CREAM, 0)


def bottle(paint, height=0.28):
    lathe((0, 0, 0), [(0.05, 0), (0.052, height * 0.55), (0.018, height * 0.75), (0.02, height)], paint, 6, 1)


def tin(paint, height=0.16):
    cylinder((0, 0, 0), 0.085, height, "b8c4d0", 8)
    lathe((0, 0, 0.025), [(0.088, 0), (0.088, height - 0.05)], paint, 8, 1, caps=False)


def carton(paint, height=0.28):
    box((0, 0, height / 2), (0.16, 0.14, height), paint, 0)
    box((0, 0.07, height * 0.55), (0.11, 0.006, height * 0.4), CREAM, 0)


def row_of(*kinds, paints=(RED, ORANGE, GREEN, YELLOW, "8a3a6a", BLUE)):
    def row(start, end):
        x = start + 0.1
        while x < end - 0.08:
            with at((x, random.uniform(-0.03, 0.03), 0)):
                random.choice(kinds)(random.choice(paints), random.uniform(0.16, 0.28))
            x += random.uniform(0.2, 0.27)

    return row


def plates(start, end):
    count = int((end - start) / 0.3)
    for index in range(count):
        with at((start + (index + 0.5) * (end - start) / count, -0.08, 0.135), rx=-80):
            lathe((0, 0, 0), [(0.09, 0), (0.135, 0.02)], WHITE, 10, 1)
            cylinder((0, 0, 0.01), 0.08, 0.014, (BLUE, RED)[index % 2], 10)


def towels(start, end):
    for index in range(int((end - start) / 0.34)):
        for layer in range(random.randint(2, 3)):
            box((start + 0.18 + index * 0.34, 0, 0.04 + layer * 0.08), (0.29, 0.25, 0.08),
                random.choice(("f09ab0", WHITE, "8fd0d8", YELLOW)), 0.035)


def teapot(paint="6fa8dc"):
    lathe((0, 0, 0), [(0.05, 0), (0.1, 0.06), (0.085, 0.13), (0.02, 0.17), (0.018, 0.2)], paint, 10)
    tube([(0.08, 0, 0.05), (0.14, 0, 0.08, 0.7), (0.18, 0, 0.15, 0.45)], 0.024, paint)
    tube([(-0.08, 0, 0.13), (-0.15, 0, 0.13), (-0.15, 0, 0.07), (-0.09, 0, 0.04)], 0.009, GOLD, 4)


def cup():
    lathe((0, 0, 0), [(0.05, 0), (0.07, 0.01), (0.025, 0.014), (0.047, 0.07)], WHITE, 8, 1)
    cylinder((0, 0, 0.06), 0.038, 0.012, DARK, 8)


def fruit_bowl():
    lathe((0, 0, 0), [(0.08, 0), (0.05, 0.03), (0.16, 0.07), (0.2, 0.13)], BLUE, 10, 1)
    for centre, paint in (((0.08, 0, 0.16), RED), ((-0.06, 0.07, 0.16), ORANGE), ((-0.05, -0.07, 0.16), "9ac84a"),
                          ((0, 0, 0.23), YELLOW)):
        ball(centre, 0.06, paint, sides=8)


def pencil_pot():
    cylinder((0, 0, 0), 0.045, 0.1, DARK, 8)
    for index in range(4):
        with at(rz=index * 90, ry=10):
            cylinder((0, 0, 0.03), 0.007, 0.17, (RED, YELLOW)[index % 2], 4)


def toy_blocks(start, end):
    for index in range(int((end - start) / 0.2)):
        for layer in range(random.randint(1, 2)):
            with at((start + 0.1 + index * 0.2, 0, 0.07 + layer * 0.14), rz=random.uniform(-25, 25)):
                box((0, 0, 0), (0.14, 0.14, 0.14), random.choice((RED, BLUE, YELLOW, GREEN)), 0.02)


def teddy(fur="c8884a"):
    ball((0, 0, 0.14), (0.13, 0.11, 0.15), fur, sides=8)
    ball((0, 0.01, 0.35), (0.115, 0.1, 0.1), fur)
    ball((0, 0.1, 0.33), (0.05, 0.04, 0.04), CREAM, sides=6)
    ball((0, 0.138, 0.345), 0.015, "302020", sides=5)
    for side in (-1, 1):
        ball((side * 0.09, 0, 0.44), (0.045, 0.025, 0.045), fur, sides=6)
        ball((side * 0.045, 0.098, 0.38), 0.013, "302020", sides=5)
        ball((side * 0.14, 0.05, 0.19), (0.045, 0.08, 0.045), fur, sides=6)
        ball((side * 0.09, 0.13, 0.05), (0.055, 0.1, 0.05), fur, sides=6)
        ball((side * 0.035, 0.09, 0.26), (0.04, 0.02, 0.025), RED, sides=5)
