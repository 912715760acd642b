"""Her meals and treats, before and after."""

from interface.svg import fill, star
from items.bottles import BUBBLES, brand, jam_jar, tin
from items.food import CAKE_TOP, candle, cereal_bowl, heart_outline, iced_cake
from items.forms import (BLUE, CHOCOLATE, CREAM, GOLD, GREEN, INK, IRON, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, WOOD,
                         YELLOW, around, bead, block, dish, puck, rod, scattered, slab, turned, wire)
from items.model import ABOVE, FRONT, TOP, model
from items.prints import label
from kit.placement import at
from kit.shapes import ball, box, tube
from props.messes import fried_egg, splash


@model()
def breakfast():
    box((0, 0, 0.008), (0.56, 0.34, 0.016), WOOD, 0.006)
    with at((0.12, 0, 0.016)):
        dish(0.145)
        with at((0.035, 0.03, 0.016)):
            fried_egg(0.07)
        for y in (-0.045, -0.075):
            wire([(0.06, y, 0.034), (0, y - 0.01, 0.034), (-0.06, y + 0.01, 0.034)], 0.014, "b5502c")
        block((-0.065, 0.035, 0.03), (0.075, 0.085, 0.016), "dd9c4a")
    with at((-0.15, 0, 0.016)):
        cereal_bowl()


def birthday_cake(paint):
    iced_cake()
    for _ in around(3, 0.06, CAKE_TOP):
        candle(paint)


@model(None)
def cake_blue_candles():
    birthday_cake(BLUE)


@model(None)
def cake_brown_candles():
    birthday_cake("96562a")


@model(None)
def cake_green_candles():
    birthday_cake(GREEN)


@model(None)
def cake_burst():
    dish(0.2, GOLD)
    with at((0, 0, 0.022)):
        splash(0.18, PINK)
        splash(0.07, INK, 2.2)
    for index, (x, y) in enumerate(scattered(10, 0.27)[2:]):
        with at((x, y, 0.045 if index < 3 else 0.022), rz=index * 50, rx=index * 40):
            block((0, 0, 0), (0.06, 0.045, 0.04), ("f2c27a", CHOCOLATE, PINK)[index % 3])


def chilli_pod():
    tube([(0, -0.055, 0, 0.008), (0, -0.045, 0, 0.018), (0.005, 0.02, 0, 0.015), (0.035, 0.075, 0, 0.002)], "e0261c", 7,
         2)
    tube([(0, -0.044, 0, 0.0215), (0, -0.054, 0, 0.018), (0, -0.064, 0, 0.006), (0.014, -0.085, 0, 0.004)], GREEN, 6, 1)


@model(ABOVE, shiny=True)
def chilli():
    chilli_pod()


def baked_pizza(crust, cheese, topping, herb):
    puck((0, 0, 0), 0.2, 0.008, STEEL, 20)
    turned([(0.18, 0.008), (0.19, 0.022), (0.175, 0.034), (0.155, 0.02)], crust, 20)
    puck((0, 0, 0.018), 0.16, 0.004, topping, 20)
    turned([(0.146, 0.02), (0.14, 0.026)], cheese, 28, pleat=0.04, pleats=7)
    for index, (x, y) in enumerate(scattered(15, 0.13)):
        puck((x, y, 0.026), 0.011 if index % 2 else 0.024, 0.004, herb if index % 2 else topping, 8)


@model(TOP)
def pizza():
    baked_pizza("e8a04c", "ffd95a", "d6402a", GREEN)


@model(None)
def pizza_chilli():
    baked_pizza("e8a04c", "ffb03a", "d6402a", GREEN)
    for _ in around(5, 0.085, 0.04):
        with at(rz=50, scale=0.8):
            chilli_pod()


@model(None)
def pizza_burnt():
    baked_pizza("2e2226", "4d3630", "211a20", "glow_ff5a1f")


@model(TOP, shiny=True)
def chocolates():
    slab(heart_outline(0.15), 0, 0.035, "dd2a52", 0.005)
    slab(heart_outline(0.135), 0.03, 0.037, GOLD)
    for index, (x, y) in enumerate(((-0.08, -0.06), (0.08, -0.06), (-0.03, -0.03), (0.03, -0.03), (-0.075, 0),
                                    (0.075, 0), (-0.028, 0.03), (0.028, 0.03), (0, 0.08))):
        ball((x, y, 0.046), (0.024, 0.024, 0.018), (CHOCOLATE, "9a5a30", CREAM)[index % 3], 0.7, 8)


@model()
def biscuits():
    dish(0.14, RED)
    for x, y, z, tilt in ((0.055, 0.02, 0.02, -8), (-0.05, 0.035, 0.02, 8), (-0.005, -0.055, 0.02, 0), (0, 0, 0.042,
                                                                                                        10)):
        with at((x, y, z), ry=tilt):
            puck((0, 0, 0), 0.052, 0.017, "e3a654", 12)
            for chip in scattered(5, 0.04):
                ball((*chip, 0.017), (0.008, 0.008, 0.005), CHOCOLATE, sides=5)


@model(shiny=True)
def pan():
    turned([(0.11, 0), (0.14, 0.05), (0.133, 0.052)], RED, 18)
    turned([(0.134, 0.053), (0.12, 0.0525), (0.0005, 0.0525)], INK, 18, caps=False)
    turned([(0.14, 0.05), (0.146, 0.066), (0.137, 0.066), (0.125, 0.052)], IRON, 18, caps=False)
    tube([(-0.13, 0, 0.045, 0.01), (-0.19, 0, 0.06, 0.016), (-0.33, 0, 0.075, 0.018)], WOOD)


@model(FRONT, shiny=True)
def bath_salts():
    jam_jar(0.06, 0.17, "c79af0", GOLD)
    label(0.06, 0.02, 0.118, brand("BATH", BUBBLES, WHITE), 100)


@model(FRONT, shiny=True)
def sleeping_pills():
    jam_jar(0.042, 0.125, ORANGE, WHITE)
    label(0.042, 0.014, 0.088, brand("Zzz", [fill("M60 6A45 45 0 1 0 94 62A36 36 0 0 1 60 6z", "yellow")], "b8d8ff"),
          115)
    for x, y, paint in ((0.06, 0.03, BLUE), (0.04, 0.055, PINK)):
        bead((x, y, 0.009), (0.018, 0.009, 0.009), paint)


@model(FRONT, shiny=True)
def wax():
    tin(0.075, 0.09, GREEN)
    turned([(0.066, 0.088), (0.05, 0.105), (0.02, 0.112), (0.004, 0.135)], "7ded3a", 12, 2)
    label(0.075, 0.012, 0.08, brand("WAX", [fill(star(50, 50, 50, 14, 4))], YELLOW), 65)


@model(FRONT, shiny=True)
def flask():
    turned([(0.06, 0), (0.072, 0.014), (0.038, 0.095)], PURPLE)
    turned([(0.038, 0.095), (0.02, 0.135), (0.02, 0.18), (0.028, 0.19)], "cfeaf7")
    rod((0, 0, 0.185), (0, 0, 0.21), 0.018, WOOD)
