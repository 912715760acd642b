"""Buttons, panels, ribbons, slots and bars. Each yields its name, its picture and its nine-slice borders."""

from .svg import CREAM, PLUM, TONES, WHITE, circle, ellipse, fill, flat, line, polygon, rect, render, sticker

BUTTON_COLOURS = ("orange", "green", "blue", "red", "purple", "teal", "grey")


def button(colour, pressed):
    sink = 6 if pressed else 0
    dark = TONES[colour][2]
    shapes = [
        fill(rect(1, 1 + sink, 126, 78 - sink, 27), PLUM),
        fill(rect(4, 4 + sink, 120, 70 - sink, 24), CREAM),
        fill(rect(8, 8 + sink, 112, 62 - sink, 20), dark),
        fill(rect(8, 8 + sink, 112, 55, 20), colour),
        fill(rect(17, 12 + sink, 94, 15, 7.5), WHITE, 0.12 if pressed else 0.35),
    ]
    if pressed:
        shapes.append(fill(rect(8, 14, 112, 56, 20), dark, 0.3))
    return render(flat(shapes), 128, 80)


def round_button(colour, pressed):
    y = 96 if pressed else 93
    radius = 86 if pressed else 90
    shapes = [
        fill(circle(96, 99, radius + 2), PLUM),
        fill(circle(96, y, radius + 2), PLUM),
        fill(circle(96, y, radius - 2), CREAM),
        fill(circle(96, y, radius - 11), TONES[colour][2]),
        fill(ellipse(96, y - 3, radius - 12, radius - 14), colour),
        fill(ellipse(96, y - 46, 46, 22), WHITE, 0.1 if pressed else 0.28),
    ]
    if pressed:
        shapes.append(fill(circle(96, y, radius - 11), TONES[colour][2], 0.35))
    return render(flat(shapes), 192, 192)


def panel(rim, face):
    light, middle, dark = TONES[rim]
    shapes = [
        fill(rect(1, 1, 190, 190, 44), PLUM),
        fill(rect(5, 5, 182, 179, 40), dark),
        fill(rect(5, 5, 182, 173, 40), middle),
        line("M14 42Q16 14 44 11H148Q176 14 178 42", 4, light),
        fill(rect(18, 18, 156, 149, 28), dark),
        fill(rect(20, 22, 152, 143, 26), face),
    ]
    shapes += [fill(circle(x, y, 3.5), "#ffd45e") for x in (21, 171) for y in (22, 164)]
    return render(flat(shapes), 192, 192)


def plate(edge, face, radius=22, rim=4, size=(96, 96), opacity=1):
    width, height = size
    inner = rect(1 + rim, 1 + rim, width - 2 - 2 * rim, height - 2 - 2 * rim, radius - rim)
    shapes = [fill(inner, face, opacity)]
    if rim:
        shapes.append(
            line(rect(1 + rim / 2, 1 + rim / 2, width - 2 - rim, height - 2 - rim, radius - rim / 2), rim + 1, edge))
    return render(flat(shapes), width, height)


def slot(rim, face):
    shapes = [
        fill(rect(1, 1, 126, 126, 28), PLUM),
        fill(rect(4, 4, 120, 118, 25), rim),
        fill(rect(11, 11, 106, 104, 19), "#c98d52"),
        fill(rect(11, 16, 106, 99, 19), face),
    ]
    return render(flat(shapes), 128, 128)


def ribbon(colour):
    dark = TONES[colour][2]
    tails = [
        fill(polygon([(edge, 30), (inner, 30), (inner, 88), (edge, 88), (notch, 59)], 0.1), dark)
        for edge, inner, notch in ((4, 72, 26), (316, 248, 294))
    ]
    folds = [fill("M44 70L72 88V70z", PLUM), fill("M276 70L248 88V70z", PLUM)]
    band = [fill(rect(42, 6, 236, 68, 12), colour)]
    stitches = [line("M54 14H266", 3, WHITE, 0.45), line("M54 66H266", 3, dark, 0.5)]
    return render(sticker(tails, 3.5, 2) + flat(folds) + sticker(band, 3.5, 2) + flat(stitches), 320, 96)


def bar_fill(colour):
    return render(flat([fill(rect(0, 0, 256, 28, 14), colour), fill(rect(10, 4, 236, 7, 3.5), WHITE, 0.45)]), 256, 28)


def bubble():
    body = [fill(rect(6, 6, 180, 92, 30), CREAM), fill("M36 90Q38 108 24 119Q52 116 66 90z", CREAM)]
    return render(sticker(body, 4, 2), 192, 128)


def paper():
    shapes = [fill(rect(6, 6, 180, 178, 10), "#fffaf0"), line("M38 8V182", 2, "#f29a9a")]
    return render(sticker(shapes, 3.5, 3), 192, 192)


def pictures():
    for colour in BUTTON_COLOURS:
        for suffix, pressed in (("", False), ("_pressed", True)):
            yield f"ui/button_{colour}{suffix}", button(colour, pressed), (30, 32, 30, 32)
            yield f"ui/round_{colour}{suffix}", round_button(colour, pressed), None
    for name, rim, face in (
        ("panel", "orange", CREAM),
        ("panel_purple", "purple", CREAM),
        ("panel_dark", "purple", "#3a1546"),
        ("panel_board", "brown", "#23564a"),
    ):
        yield f"ui/{name}", panel(rim, face), (52, 52, 52, 56)
    for name, picture in (
        ("card", plate(PLUM, CREAM)),
        ("inset", plate("#e5bd84", "#f8dfb0")),
        ("glass", plate(CREAM, "#2c0f35", rim=2, opacity=0.72)),
        ("frame", plate(CREAM, WHITE, rim=6, opacity=0)),
        ("rounded", plate(WHITE, WHITE, rim=0)),
    ):
        yield f"ui/{name}", picture, (24, 24, 24, 24)
    yield "ui/pill", plate(CREAM, "#3a1546", 23, 3, (96, 48), 0.9), (24, 23, 24, 23)
    yield "ui/keycap", plate(PLUM, CREAM, 10, 2, (40, 40)), (12, 12, 12, 12)
    yield "ui/slot", slot(CREAM, "#f8dfb0"), (32, 36, 32, 34)
    yield "ui/slot_selected", slot("#7be03c", "#fff6b8"), (32, 36, 32, 34)
    yield "ui/bar", plate(CREAM, "#3a1546", 19, 4, (96, 40)), (20, 19, 20, 19)
    for colour in ("green", "yellow", "red", "blue"):
        yield f"ui/bar_{colour}", bar_fill(colour), (14, 13, 14, 13)
    for colour in ("red", "purple", "green", "blue", "orange"):
        yield f"ui/ribbon_{colour}", ribbon(colour), (80, 0, 80, 0)
    yield "ui/bubble", bubble(), (70, 38, 40, 60)
    yield "ui/paper", paper(), (44, 20, 20, 22)
