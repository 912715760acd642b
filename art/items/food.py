"""Food and crockery."""

from items.forms import (BLUE, CHOCOLATE, CREAM, DARK_WOOD, GOLD, GREEN, ORANGE, PINK, RED, STEEL, TEAL, WHITE, YELLOW,
                         around, bead, bow, dish, hoop, puck, rod, scattered, slab, smooth_outline, turned)
from items.model import FRONT, TOP, model
from kit.materials import tint
from kit.placement import at
from kit.shapes import ball, box, torus, tube

CAKE_TOP = 0.14


def iced_cake():
    dish(0.2, GOLD)
    puck((0, 0, 0.02), 0.14, 0.1, "f2c27a", 18)
    turned([(0.141, 0.05), (0.146, 0.058), (0.141, 0.066)], CHOCOLATE, 18, caps=False)
    puck((0, 0, 0.105), 0.147, CAKE_TOP - 0.105, PINK, 18)
    for index in around(10, 0.138, 0.108):
        bead((0, 0, 0), (0.03, 0.013, 0.02 + index % 2 * 0.012), PINK)
    for _ in around(8, 0.112, CAKE_TOP):
        turned([(0.018, 0), (0.023, 0.01), (0.011, 0.024), (0.002, 0.036)], WHITE, 7)


def candle(paint):
    puck((0, 0, 0), 0.013, 0.1, paint, 8)
    for z in (0.02, 0.047, 0.074):
        with at((0, 0, z), rx=20):
            turned([(0.0142, -0.004), (0.0142, 0.004)], WHITE, 8, caps=False)
    turned([(0.003, 0.1), (0.011, 0.115), (0.007, 0.13), (0.001, 0.148)], "glow_ffb52e", 6)


def cherry(centre, radius):
    x, y, z = centre
    bead(centre, radius, "d81f3a")
    rod(centre, (x + radius * 0.6, y, z + radius * 2.4), radius * 0.14, GREEN, 4)


@model()
def cake():
    iced_cake()
    cherry((0, 0, CAKE_TOP + 0.02), 0.026)


@model(FRONT)
def bluecandle():
    candle(BLUE)


@model(FRONT)
def browncandle():
    candle("96562a")


@model(FRONT)
def greencandle():
    candle(GREEN)


def ribbon(paint):
    with at(rx=62):
        bow(0.09, paint)


@model(TOP, shiny=True)
def blueribbon():
    ribbon(BLUE)


@model(TOP, shiny=True)
def brownribbon():
    ribbon("96562a")


@model(TOP, shiny=True)
def greenribbon():
    ribbon(GREEN)


@model((0.3, 1, 0.45))
def burger():
    turned([(0.06, 0), (0.08, 0.012), (0.078, 0.028)], "e8a04c", 16, 2)
    turned([(0.075, 0.027), (0.086, 0.038), (0.075, 0.052)], CHOCOLATE, 16, 2)
    box((0, 0, 0.054), (0.145, 0.145, 0.006), YELLOW, 0)
    puck((0, 0, 0.056), 0.078, 0.013, RED, 16)
    turned([(0.07, 0.068), (0.088, 0.068), (0.07, 0.08)], "6fcf3a", 24, pleat=0.09)
    turned([(0.076, 0.076), (0.082, 0.09), (0.06, 0.122), (0.008, 0.135)], "e8953c", 16, 2)
    for x, y in scattered(9, 0.056):
        ball((x, y, 0.136 - (x * x + y * y) * 3.6), (0.007, 0.004, 0.003), CREAM, sides=5)


@model(FRONT, shiny=True)
def fruit():
    apple = turned([(0.008, 0.006), (0.03, 0), (0.056, 0.04), (0.057, 0.078), (0.032, 0.102), (0.004, 0.09)], RED, 16,
                   3)
    tint(apple, YELLOW, lambda point: 0.35 - point.z * 7)
    tube([(0, 0, 0.088, 0.004), (0.003, 0, 0.115, 0.004), (0.012, 0, 0.13, 0.006)], DARK_WOOD, 6)
    with at((-0.024, 0, 0.12), ry=25):
        bead((0, 0, 0), (0.027, 0.006, 0.013), GREEN)


@model(shiny=True)
def jello():
    dish(0.125, PINK)
    turned([(0.085, 0.012), (0.08, 0.055), (0.064, 0.066), (0.06, 0.1), (0.04, 0.115), (0.01, 0.117)], "5fdc4a", 32, 2,
           pleat=0.07)
    cherry((0, 0, 0.13), 0.018)


def cereal_bowl():
    turned([(0.05, 0), (0.055, 0.012), (0.095, 0.04), (0.11, 0.085), (0.1, 0.084), (0.095, 0.06)], BLUE, 16, 2)
    puck((0, 0, 0.06), 0.098, 0.012, WHITE, 16)
    for index, (x, y) in enumerate(scattered(12, 0.082)):
        with at((x, y, 0.077), rx=index * 37 % 40 - 20):
            torus((0, 0, 0), 0.013, 0.0065, (ORANGE, YELLOW, PINK)[index % 3], 7, 4)
    tube([(-0.03, -0.02, 0.07, 0.005), (-0.11, -0.06, 0.125, 0.007), (-0.135, -0.072, 0.14, 0.01)], STEEL, 6, 1)


@model()
def bowl_with_cereals():
    cereal_bowl()


@model(TOP, shiny=True)
def plate():
    dish(0.13)
    for _ in around(6, 0.024, 0.013):
        bead((0, 0, 0), (0.011, 0.02, 0.002), BLUE)


@model(shiny=True)
def coffecup():
    dish(0.085, TEAL)
    turned([(0.028, 0.008), (0.048, 0.035), (0.056, 0.09), (0.05, 0.09), (0.047, 0.07)], TEAL, 16, 2)
    puck((0, 0, 0.07), 0.05, 0.01, CHOCOLATE, 16)
    hoop((-0.062, 0, 0.056), 0.022, 0.007, WHITE, 12)


@model(FRONT, shiny=True)
def vineglass():
    turned([(0.042, 0), (0.038, 0.006), (0.007, 0.014), (0.006, 0.08), (0.016, 0.092)], "cfeaf7")
    turned([(0.012, 0.088), (0.042, 0.108), (0.052, 0.15)], "a81c4a", 14, 3)
    turned([(0.052, 0.15), (0.043, 0.2), (0.04, 0.2), (0.048, 0.151)], "cfeaf7", caps=False)


@model(FRONT, shiny=True)
def kitchenglass():
    turned([(0.034, 0), (0.036, 0.014)], "cfeaf7")
    turned([(0.036, 0.014), (0.044, 0.105)], "ffa62b")
    turned([(0.044, 0.105), (0.047, 0.135), (0.043, 0.135), (0.041, 0.106)], "cfeaf7", caps=False)
    tube([(0, 0, 0.1, 0.005), (0.022, 0, 0.175, 0.005), (0.058, 0, 0.19, 0.005)], RED, 6, 1)


def heart_outline(size):
    half = [(0.55, 0.45), (0.98, -0.15), (0.85, -0.7), (0.4, -0.82)]
    return [(x * size, y * size)
            for x, y in smooth_outline([(0, 0.95), *half, (0, -0.45), *[(-x, y) for x, y in half[::-1]]])]


@model(TOP, shiny=True)
def sweetbox():
    slab(heart_outline(0.125), 0, 0.04, GOLD)
    slab(heart_outline(0.133), 0.028, 0.06, "dd2a52", 0.006)
    with at((0, 0, 0.068), rx=85):
        bow(0.06, GOLD)
