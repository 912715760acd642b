"""Hand tools and cutlery. They lie flat, with the working end towards +Y."""

from items.forms import (BLUE, DARK_WOOD, GOLD, GREEN, INK, IRON, ORANGE, PALE_WOOD, RED, STEEL, TEAL, WOOD, YELLOW,
                         bead, block, both_sides, puck, rod, slab, smooth_outline, turned, wire)
from items.model import ABOVE, CORNER, model
from kit.placement import at
from kit.shapes import ball, box, torus, tube


def handle(start, end, radius, paint):
    """A plump grip along Y."""
    swell = ((0, 0.55), (0.06, 1), (0.45, 1.05), (0.9, 0.8), (1, 0.7))
    tube([(0, start + (end - start) * along, 0, radius * width) for along, width in swell], paint, 10, 2)


@model(ABOVE, shiny=True)
def crowbar():
    wire([(0.02, -0.27, 0), (0, -0.2, 0), (0, 0, 0), (0, 0.2, 0), (-0.03, 0.27, 0), (-0.09, 0.28, 0),
          (-0.125, 0.23, 0)], 0.018, RED, 8)
    for z in (-0.011, 0.011):
        tube([(-0.122, 0.236, z * 0.6, 0.014), (-0.14, 0.19, z, 0.012), (-0.143, 0.15, z * 1.5, 0.003)], STEEL)
    tube([(0.018, -0.265, 0, 0.019), (0.035, -0.3, 0, 0.017), (0.06, -0.34, 0, 0.003)], STEEL)
    handle(-0.17, -0.02, 0.025, INK)


@model(ABOVE, shiny=True)
def hammer():
    handle(-0.1, 0.17, 0.016, PALE_WOOD)
    handle(-0.19, -0.04, 0.024, RED)
    box((0, 0.14, 0), (0.07, 0.055, 0.048), IRON, 0.01)
    with at((0.03, 0.14, 0), ry=90):
        turned([(0.018, 0), (0.018, 0.02), (0.031, 0.028), (0.031, 0.055), (0.025, 0.06)], STEEL)
    for z in (-0.012, 0.012):
        tube([(-0.03, 0.145, z, 0.017), (-0.075, 0.135, z, 0.012), (-0.11, 0.095, z, 0.003)], STEEL, 6)


@model(ABOVE, shiny=True)
def saw():
    teeth = [(0.07 - i * 0.0016 + i % 2 * 0.02, -0.12 + i * 0.018) for i in range(23)]
    slab([(-0.07, -0.12), *teeth, (-0.035, 0.28)], -0.003, 0.003, STEEL)
    slab(smooth_outline([(-0.075, -0.15), (0.06, -0.15), (0.05, -0.1), (-0.01, -0.07), (-0.07, -0.09)]), -0.015, 0.015,
         ORANGE, 0.004)
    wire([(-0.058, -0.13, 0), (-0.062, -0.22, 0), (-0.02, -0.235, 0), (0.05, -0.25, 0), (0.06, -0.21, 0),
          (0.045, -0.13, 0)], 0.018, ORANGE, 8)
    for x in (-0.035, 0.02):
        puck((x, -0.115, 0.014), 0.009, 0.005, GOLD, 8)


def pliers(grip_paint, grip_radius):
    for side in both_sides():
        slab([(0.002, 0.03), (0.03, 0.04), (0.036, 0.075), (0.014, 0.125), (0.01, 0.08)], -0.009, 0.009, STEEL, 0.003)
        wire([(0, 0.04, 0), (0.02, 0, 0), (0.036, -0.04, 0)], 0.009, IRON)
        wire([(0.024, -0.008, 0), (0.044, -0.06, 0), (0.04, -0.13, 0)], grip_radius, grip_paint, 8)
        bead((0.04, -0.13, 0), grip_radius, grip_paint)
    puck((0, 0.035, -0.012), 0.025, 0.024, IRON)
    puck((0, 0.035, 0.01), 0.009, 0.006, GOLD, 8)


@model(ABOVE, shiny=True)
def cutter():
    pliers(STEEL, 0.0095)


@model(ABOVE, shiny=True)
def rubber_coated_cutter():
    pliers(RED, 0.016)
    for _ in both_sides():
        bead((0.027, -0.012, 0), (0.023, 0.012, 0.021), YELLOW)


@model(ABOVE, shiny=True)
def scissor():
    for side in both_sides():
        with at((0, 0, side * 0.003), rz=15):
            slab([(-0.006, -0.03), (0.012, -0.03), (0.018, 0.04), (0.01, 0.11), (-0.006, 0.15)], -0.003, 0.003, STEEL)
            rod((0.003, -0.02, 0), (0.01, -0.055, 0), 0.009, ORANGE)
            with at((0.016, -0.085, 0), scale=(1, 1.3, 1)):
                torus((0, 0, 0), 0.026, 0.009, ORANGE)
    puck((0, 0, -0.008), 0.008, 0.018, GOLD, 8)


@model(ABOVE, shiny=True)
def needle():
    tube([(0, -0.06, 0, 0.005), (0, 0.05, 0, 0.007), (0, 0.13, 0, 0.001)], STEEL)
    with at((0, -0.08, 0), scale=(0.5, 1.1, 1)):
        torus((0, 0, 0), 0.018, 0.006, STEEL)
    wire([(0.05, -0.09, 0), (0, -0.08, 0.008), (-0.04, -0.05, 0), (-0.02, -0.01, 0), (-0.06, 0.02, 0),
          (-0.04, 0.06, 0)], 0.004, RED)


@model(ABOVE, shiny=True)
def lockpick():
    torus((0, -0.095, 0), 0.022, 0.004, GOLD)
    for turn, paint, tip in ((-14, TEAL, [(0, 0.19, 0), (0.018, 0.205, 0)]), (14, BLUE, [(0.008, 0.175, 0),
                                                                                         (-0.006, 0.187, 0),
                                                                                         (0.008, 0.2, 0)])):
        with at((0, -0.085, 0), rz=turn):
            handle(0, 0.1, 0.013, paint)
            wire([(0, 0.09, 0), (0, 0.16, 0), *tip], 0.0045, STEEL, steps=1)


@model(ABOVE, shiny=True)
def fork():
    handle(-0.13, 0.01, 0.013, BLUE)
    slab([(-0.006, 0), (0.006, 0), (0.008, 0.03), (0.027, 0.05), (0.027, 0.066), (-0.027, 0.066), (-0.027, 0.05),
          (-0.008, 0.03)], -0.004, 0.004, STEEL)
    for x in (-0.021, 0, 0.021):
        tube([(x, 0.06, 0, 0.006), (x, 0.1, 0.002, 0.005), (x, 0.13, 0.01, 0.002)], STEEL, 6)


@model(ABOVE, shiny=True)
def spoon():
    handle(-0.13, 0.01, 0.013, BLUE)
    rod((0, 0, 0), (0, 0.05, 0.002), 0.006, STEEL)
    with at((0, 0.085, -0.01)):
        turned([(0.01, 0), (0.026, 0.006), (0.033, 0.017), (0.026, 0.011), (0.008, 0.005)], STEEL, 14, 2, depth=1.35)


@model(ABOVE, shiny=True)
def knife():
    handle(-0.15, -0.03, 0.016, DARK_WOOD)
    block((0.002, -0.03, 0), (0.04, 0.012, 0.022), GOLD)
    slab([(-0.013, -0.03), (0.034, -0.03), (0.036, 0.06), (0.022, 0.12), (-0.013, 0.16)], -0.003, 0.003, STEEL)


@model(ABOVE)
def gloves():
    for side in both_sides():
        with at((0.06, 0, 0), rz=-12):
            ball((0, 0, 0), (0.048, 0.058, 0.02), YELLOW, 0.7, 12)
            for x, length in ((-0.034, 0.105), (-0.012, 0.12), (0.012, 0.113), (0.034, 0.09)):
                tube([(x * 0.9, 0.03, 0, 0.013), (x * 1.15, length - 0.008, 0, 0.012), (x * 1.15, length, 0, 0.006)],
                     YELLOW, 6, 1)
            tube([(0.03, -0.02, 0, 0.016), (0.072, 0.02, 0, 0.013), (0.077, 0.027, 0, 0.006)], YELLOW, 6, 1)
            with at((0, -0.03, 0), rx=90):
                turned([(0.036, 0), (0.038, 0.04), (0.048, 0.09)], YELLOW, 10, depth=0.45)
                turned([(0.047, 0.08), (0.055, 0.09), (0.05, 0.105)], GREEN, 10, depth=0.48)


@model(CORNER)
def ladder():
    for lean in (1, -1):
        with at((0, 0, 1.2), rx=14 * lean):
            for _ in both_sides():
                block((0.22, 0.03 * lean, -0.6), (0.06, 0.06, 1.24), WOOD)
            for step in range(1, 5):
                block((0, 0.03 * lean, -0.25 * step), (0.42, 0.08, 0.045), PALE_WOOD)
    box((0, 0, 1.22), (0.56, 0.24, 0.06), RED, 0.02)
