"""The pranks' own gear."""

import random
from math import cos, sin

from interface.tokens import STAR
from items.bottles import FUMES, brand, tin
from items.forms import (CREAM, GOLD, GREEN, INK, IRON, PINK, RED, STEEL, WHITE, YELLOW, bead, eyes, puck, rod,
                         smooth_outline, turned, wire)
from items.household import plug
from items.model import CORNER, FRONT, model
from items.prints import label
from kit import geometry
from kit.materials import finish, tint
from kit.placement import at
from kit.shapes import ball, extrusion, mesh, tube


@model(FRONT)
def paper_ghost():
    finish("moonlit", glow=1)
    half = [(0.15, 0.84), (0.22, 0.66), (0.26, 0.56), (0.42, 0.64), (0.43, 0.52), (0.27, 0.38), (0.3, 0.02),
            (0.19, 0.11), (0.1, 0)]
    extrusion(smooth_outline([(0, 0.9), *half, (0, 0.1), *[(-x, z) for x, z in half[::-1]]]), 0.008, "moonlit_e8f2ff")
    for x, z, width, height in ((0.08, 0.69, 0.042, 0.062), (-0.08, 0.69, 0.042, 0.062), (0, 0.5, 0.06, 0.085)):
        ball((x, 0, z), (width, 0.008, height), INK, sides=12)


@model((0.5, 1, 0.6), shiny=True)
def rubber_snake():
    loops = [((0.17 - i * 0.009) * cos(i * 0.9), (0.17 - i * 0.009) * sin(i * 0.9) * 0.9, 0.025 + i * 0.003,
              min(0.028, 0.006 + i * 0.006)) for i in range(13)]
    body = tube([*loops, (0, -0.03, 0.12, 0.025), (0, -0.03, 0.19, 0.023), (0, 0.02, 0.22, 0.022)], GREEN, 8, 3)
    tint(body, YELLOW, lambda point: sin(point.x * 60 + point.y * 45 + point.z * 70) * 2 - 0.6)
    ball((0, 0.04, 0.222), (0.042, 0.056, 0.028), GREEN, sides=12)
    eyes((0.022, 0.05, 0.246), 0.016)
    for x in (-0.013, 0.013):
        wire([(0, 0.085, 0.213), (0, 0.125, 0.203), (x, 0.145, 0.205)], 0.004, RED, 4, 1)


@model(CORNER)
def stone():
    dice = random.Random(8)
    vertices, faces = geometry.ball_surface((0, 0, 0), (0.075, 0.06, 0.05), 0.85, 8)
    rock = mesh([[value * dice.uniform(0.88, 1.1) for value in vertex] for vertex in vertices], faces, "a39db0",
                smooth=False)
    tint(rock, "6d657c", lambda point: 0.3 - point.z * 12)


@model(FRONT, shiny=True)
def stink_bomb():
    ball((0, 0, 0.07), 0.07, "86bd2c")
    puck((0, 0, 0.13), 0.022, 0.025, IRON)
    wire([(0, 0, 0.15), (0.008, 0, 0.18), (0.04, 0, 0.195)], 0.005, CREAM)
    label(0.07, 0.045, 0.095, brand("POO!", FUMES, YELLOW), 50)


@model(FRONT, shiny=True)
def spray_can():
    tin(0.042, 0.17, PINK)
    turned([(0.038, 0.168), (0.03, 0.19), (0.012, 0.2)], STEEL, steps=2)
    puck((0, 0, 0.198), 0.013, 0.022, WHITE, 8)
    bead((0, 0.012, 0.211), 0.004, INK)
    label(0.042, 0.03, 0.14, brand("GLITTER", STAR, "ffc9e0"), 140)


def flex(points):
    wire([(x, y, 0.012) for x, y in points], 0.012, RED)


@model(None)
def cable():
    flex([(-0.35, 0), (-0.2, 0.05), (0, 0), (0.2, -0.05), (0.33, 0)])
    with at((0.35, 0, 0.015), rz=-90):
        plug()


@model(None)
def cable_cut():
    flex([(-0.35, 0), (-0.2, 0.05), (-0.06, 0.05)])
    flex([(0.06, -0.04), (0.2, -0.05), (0.33, 0)])
    for x, y in ((-0.06, 0.05), (0.06, -0.04)):
        for fray in (-0.02, 0, 0.02):
            rod((x, y, 0.012), (x * 0.3, y + fray, 0.025), 0.003, GOLD, 4)
    with at((0.35, 0, 0.015), rz=-90):
        plug()
