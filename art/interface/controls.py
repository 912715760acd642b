"""The joystick, crosshairs, tutorial marks, switches and the fortune wheel."""

from .glyphs import ARROW, POINTER
from .svg import (CREAM, PLUM, TONES, WHITE, circle, ellipse, fill, flat, icon, line, polar, rect, render, sector, star,
                  sticker, turned)

WHEEL_COLOURS = ("red", "yellow", "teal", "purple", "orange", "blue", "pink", "green")


def square(markup, size):
    return render(markup, size, size, "0 0 100 100")


def joystick_base():
    shapes = [fill(circle(50, 50, 47), "#2c0f35", 0.38), line(circle(50, 50, 47), 2.4, CREAM, 0.9)]
    for quarter in range(4):
        shapes += turned([line("M44 16L50 10L56 16", 3.2, CREAM, 0.9)], quarter * 90)
    return square(flat(shapes), 256)


def joystick_knob():
    shapes = [
        fill(circle(50, 48, 44), CREAM),
        fill(circle(50, 48, 38), "orange"),
        line(circle(50, 48, 22), 3, "#c25e14", 0.35)
    ]
    return square(sticker(shapes + [fill(ellipse(50, 25, 20, 9), WHITE, 0.35)], 2.5, 2), 128)


def wheel():
    """Slice 0 is centred at the top, and the others follow clockwise."""
    shapes = [
        fill(circle(50, 50, 48.5), "#c25e14"),
        fill(circle(50, 50, 47.3), "#ffc526"),
        fill(circle(50, 50, 43.8), PLUM)
    ]
    for index, colour in enumerate(WHEEL_COLOURS):
        start, end = index * 45 - 22.5, index * 45 + 22.5
        shapes += [
            fill(sector(50, 50, 43, start, end), TONES[colour][1]),
            fill(sector(50, 50, 40, start, end), TONES[colour][0], 0.45)
        ]
    for index in range(8):
        x, y = polar(50, 50, 45.5, index * 45 + 22.5)
        shapes += [line(f"M50 50L{x} {y}", 0.9, CREAM), fill(circle(x, y, 2.1), PLUM), fill(circle(x, y, 1.5), CREAM)]
        shapes.append(fill(circle(*polar(50, 50, 45.6, index * 45), 1), WHITE))
    shapes += [fill(circle(50, 50, 8.5), PLUM), fill(circle(50, 50, 7.5), "orange"), fill(star(50, 50.3, 6, 3), CREAM)]
    return square(sticker(shapes, 1.1, 0), 640)


def switch(on):
    shapes = [fill(rect(5, 5, 118, 52, 26), "green" if on else "#8d8299"), fill(circle(97 if on else 31, 31, 24), PLUM)]
    return render(sticker(shapes + [fill(circle(97 if on else 31, 31, 21), "cream")], 3.5, 2), 128, 64)


def pictures():
    ticks = [shape for quarter in range(4) for shape in turned([line("M50 8V26", 7)], quarter * 90)]
    spokes = [fill(circle(*polar(50, 50, 37, i * 36), 4 + i * 0.55), WHITE, 0.2 + i * 0.088) for i in range(10)]
    needle = [fill("M50 94L28 38A24 24 0 1 1 72 38z", "red"), fill(circle(50, 29, 9), CREAM)]
    gold_arrow = [fill(ARROW[0].path, "yellow")]
    for name, picture in {
            "joystick_base": joystick_base(),
            "joystick_knob": joystick_knob(),
            "crosshair_dot": square(sticker([fill(circle(50, 50, 30))], 12, 0), 32),
            "crosshair_ring": square(sticker([line(circle(50, 50, 40), 7)], 2.5, 0), 96),
            "crosshair_ticks": square(sticker(ticks, 2.5, 0), 96),
            "tutorial_hand": icon(turned(POINTER + [fill(rect(42, 86, 36, 11, 4), "orange")], -18), 192),
            "tutorial_arrow": icon(turned(gold_arrow, 90), 160),
            "focus_ring": square(sticker([line(circle(50, 50, 44), 5, "#ffe14d")], 1.5, 0), 256),
            "spinner": square(flat(spokes), 128),
            "circle": square(flat([fill(circle(50, 50, 49.5))]), 256),
            "ring": square(flat([line(circle(50, 50, 43), 12)]), 256),
            "white": square(flat([fill(rect(0, 0, 100, 100))]), 8),
            "badge": icon([fill(star(50, 50, 48, 39, 12, 0.3), "red")]),
            "switch_on": switch(True),
            "switch_off": switch(False),
            "wheel": wheel(),
            "wheel_needle": icon(needle),
            "wheel_highlight": square(
                flat([fill(sector(50, 50, 43, -22.5, 22.5), WHITE, 0.5),
                      line(sector(50, 50, 43, -22.5, 22.5), 1.4)]), 640),
    }.items():
        yield f"ui/{name}", picture, None
