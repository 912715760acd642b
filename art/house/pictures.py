"""Paintings, rugs and signs. All those of a room share one texture."""

import numpy as np

from house.model import current_model
from house.patterns import Drawing
from kit.colours import mix

CELL = 340  # Pixels.
WHOLE = [(0, 0), (1, 0), (1, 1), (0, 1)]


def picture_uvs(subject, corners=WHOLE):
    """Stacks `subject`, a drawing function and its arguments, on the paint "pictures"."""
    model, (draw, *arguments) = current_model(), subject
    if subject not in model.pictures:
        below = model.textures.get("pictures", np.empty((0, CELL, 3)))
        model.textures["pictures"] = np.vstack([below, draw(*arguments).pixels])
        model.pictures.append(subject)
    return np.array(corners) * 0.98 + 0.01 + (0, model.pictures.index(subject))


def round_rug(field, band, gold="f0b95c", cream="f0d9a4"):
    rug = Drawing(mix(field, "401020", 0.25), CELL)
    radius, angle = np.hypot(rug.x - 0.5, rug.y - 0.5), np.arctan2(rug.y - 0.5, rug.x - 0.5)
    rug.fill(0.49 - radius, cream)
    rug.fill(radius - 0.445, band)
    rug.fill(rug.flower(0.5, 0.5, 0.41, 32, 0.034), cream)
    rug.fill(radius - 0.375, field)
    rug.fill(abs(radius - 0.31) - 0.004, gold)
    rug.fill(np.hypot(radius - 0.342, (angle % (np.pi / 12) - np.pi / 24) * 0.34) - 0.012, cream)
    for size, colour in ((0.2, gold), (0.17, band), (0.08, cream)):
        rug.fill(rug.flower(0.5, 0.5, size, 8, 0.23), colour)
    return rug


def carpet(field, band, gold="f0b95c", cream="f0d9a4"):
    rug = Drawing(cream, CELL)
    for half, colour in ((0.485, band), (0.41, gold), (0.395, field)):
        rug.fill(rug.oblong(0.5, 0.5, half, half), colour)
    studs = abs(rug.x * 19 % 1 - 0.5) + abs(rug.y * 19 % 1 - 0.5)
    rug.fill(np.maximum((studs - 0.36) / 19, abs(rug.oblong(0.5, 0.5, 0.447, 0.447)) - 0.024), cream)
    diamond = abs(rug.x - 0.5) + abs(rug.y - 0.5)
    for size, colour in ((0.34, gold), (0.32, band), (0.22, cream), (0.2, field)):
        rug.fill(diamond - size, colour)
    for x, y in ((0.5, 0.5), (0.22, 0.22), (0.78, 0.22), (0.22, 0.78), (0.78, 0.78)):
        rug.fill(rug.flower(x, y, 0.06, 8), gold)
        rug.fill(rug.oval(x, y, 0.022), band)
    return rug


def landscape(sky="ffd890", top="e9806a", far="9a6a9c", near="5c8a62"):
    view = Drawing(sky, CELL, top)
    view.fill(view.oval(0.7, 0.72, 0.07, 0.09), "fff3b8")
    for x, y, radius in ((0.2, 0.72, 0.05), (0.28, 0.75, 0.07), (0.36, 0.72, 0.05)):
        view.fill(view.oval(x, y, radius, radius * 0.8), "ffffff")
    view.fill(view.y - 0.42 - 0.07 * np.sin(view.x * 8), far)
    view.fill(view.y - 0.28 - 0.06 * np.sin(view.x * 6 + 2), near)
    for x, y in ((0.22, 0.42), (0.8, 0.36)):
        view.fill(view.oblong(x, y - 0.1, 0.012, 0.1), "7a4a2a")
        view.fill(view.flower(x, y, 0.085, 9, 0.07), "3f9450")
    return view


def seascape():
    view = Drawing("fdf0c8", CELL, "6cc0f5")
    view.fill(view.oval(0.2, 0.78, 0.07, 0.09), "fff3b8")
    view.fill(np.maximum(abs(view.x - 0.55) - (0.85 - view.y) * 0.36, 0.42 - view.y), "ffffff")
    view.fill(view.oblong(0.55, 0.6, 0.007, 0.27), "7a4a2a")
    view.fill(np.maximum(view.oval(0.55, 0.4, 0.24, 0.16), view.y - 0.39), "c4473f")
    for height, colour in ((0.29, "3f9fc8"), (0.16, "2f7fb0")):
        view.fill(view.y - height - 0.02 * np.sin(view.x * 30 + height * 20), colour)
    return view


def apple(colour="d6423a"):
    view = Drawing("f3e2ba", CELL)
    for x in (0.43, 0.57):
        view.fill(view.oval(x, 0.42, 0.23, 0.24), colour)
    view.fill(view.oval(0.63, 0.75, 0.11, 0.04), "4e9a4a")
    view.fill(view.line((0.5, 0.63), (0.52, 0.77), 0.014), "5a3420")
    view.fill(view.oval(0.35, 0.5, 0.035, 0.06), "ffffff", 0.5)
    return view


def portrait(ground, dress, hair="c4bcd4", bun=True):
    """Mordra, or one of her equally stern forebears."""
    view = Drawing(mix(ground, "000000", 0.3), CELL, ground)
    view.fill(view.oval(0.5, 0.55, 0.42, 0.42), "ffffff", 0.13)
    view.fill(view.oval(0.5, 0, 0.38, 0.27), dress)
    view.fill(view.oblong(0.5, 0.28, 0.07, 0.06), "f7ead0")
    view.fill(view.oval(0.5, 0.235, 0.035, 0.028), "35b5a0")
    view.fill(view.oval(0.5, 0.84, 0.12, 0.09) if bun else view.oblong(0.5, 0.83, 0.17, 0.11),
              hair if bun else "302838")
    view.fill(view.oval(0.5, 0.62, 0.25, 0.17), hair)
    view.fill(view.oval(0.5, 0.51, 0.19, 0.2), "f2bf98")
    for side in (-1, 1):
        x = 0.5 + side * 0.085
        view.fill(view.oval(x + side * 0.03, 0.46, 0.04, 0.028), "e88a80", 0.6)
        view.fill(view.oval(x, 0.55, 0.05, 0.032), "ffffff")
        view.fill(view.oval(x - side * 0.008, 0.548, 0.02, 0.018), "24584f")
        view.fill(abs(view.oval(x, 0.54, 0.07, 0.052)) - 0.004, "8a5a20")
        view.fill(view.line((0.5 + side * 0.03, 0.575), (0.5 + side * 0.15, 0.625), 0.012), "504860")
        view.fill(view.line((0.5, 0.395), (0.5 + side * 0.06, 0.372), 0.011), "b02848")
    view.fill(view.oval(0.5, 0.48, 0.028, 0.05), "e0a078")
    return view


def cat():
    view = Drawing("f5c86a", CELL, "f8e0a0")
    view.fill(view.oval(0.5, 0.12, 0.27, 0.3), "484058")
    view.fill(view.oval(0.5, 0.53, 0.27, 0.19), "484058")
    for side in (-1, 1):
        view.fill(np.maximum(abs(view.x - 0.5 - side * 0.17) - (0.85 - view.y) * 0.4, 0.6 - view.y), "484058")
        view.fill(view.oval(0.5 + side * 0.11, 0.55, 0.06, 0.045), "b8e060")
        view.fill(view.oval(0.5 + side * 0.11, 0.55, 0.015, 0.04), "201828")
        for tilt in (-0.03, 0.02):
            view.fill(view.line((0.5 + side * 0.1, 0.45), (0.5 + side * 0.36, 0.45 + tilt), 0.003), "ffffff")
    view.fill(view.oval(0.5, 0.47, 0.025, 0.016), "f090a0")
    return view


def blackboard():
    """A sum, a triangle and a row of failing marks."""
    board = Drawing("2f5a4c", CELL, "386858")
    strokes = [[(0.08, 0.68), (0.08, 0.86)], [(0.13, 0.77), (0.21, 0.77)], [(0.17, 0.71), (0.17, 0.83)],
               [(0.26, 0.68), (0.26, 0.86)], [(0.31, 0.74), (0.38, 0.74)], [(0.31, 0.8), (0.38, 0.8)],
               [(0.43, 0.83), (0.47, 0.87), (0.5, 0.81), (0.43, 0.68), (0.51, 0.68)],
               [(0.62, 0.5), (0.92, 0.5), (0.92, 0.88), (0.62, 0.5)]]
    for x in (0.1, 0.28, 0.46, 0.64):
        strokes += [[(x, 0.14), (x, 0.38), (x + 0.07, 0.38)], [(x, 0.27), (x + 0.05, 0.27)]]
    for stroke in strokes:
        for start, end in zip(stroke, stroke[1:]):
            board.fill(board.line(start, end, 0.006), "ffb0a8" if start[1] < 0.4 else "f0f4e8", 0.9)
    return board


def world_map():
    chart = Drawing("8fcbd8", CELL)
    for x, y, size, points in ((0.2, 0.68, 0.13, 3), (0.29, 0.32, 0.1, 2), (0.55, 0.42, 0.11, 3), (0.7, 0.7, 0.16, 5),
                               (0.84, 0.25, 0.06, 4)):
        chart.fill(chart.flower(x, y, size + 0.008, points, 0.25), "7a6a40")
        chart.fill(chart.flower(x, y, size, points, 0.25), "e8cf88" if points % 2 else "a8c878")
    return chart


def reflection(low="b5dcea", high="e8f8ff"):
    glass = Drawing(low, CELL, high)
    for offset, width in ((0.1, 0.07), (0.26, 0.02), (-0.35, 0.03)):
        glass.fill(abs(glass.y - glass.x - offset) - width, "ffffff", 0.35)
    return glass


def pane():
    """A window from outside."""
    glass = reflection("4f7fb8", "a5d5f5")
    glass.fill(0.36 - 0.26 * np.clip(glass.y - 0.3, 0, 1) ** 0.7 - abs(glass.x - 0.5) + 0.04, "fbe8d8", 0.75)
    glass.fill(np.minimum(abs(glass.x - 0.5), abs(glass.y - 0.65)) - 0.018, "fff6e4")
    return glass


def dial():
    face = Drawing("fbf0d8", CELL)
    for angle in np.arange(12) * np.pi / 6:
        face.fill(face.oval(0.5 + 0.39 * np.sin(angle), 0.5 + 0.39 * np.cos(angle), 0.028), "5a3420")
    face.fill(face.line((0.5, 0.5), (0.5, 0.82), 0.018), "302020")
    face.fill(face.line((0.5, 0.5), (0.69, 0.38), 0.024), "302020")
    return face


def horror_show():
    screen = Drawing("30206a", CELL, "5a3a9a")
    screen.fill(screen.oval(0.8, 0.76, 0.09, 0.12), "fff3b8")
    screen.fill(screen.y - 0.15 - 0.04 * np.sin(screen.x * 9), "181030")
    body = np.minimum(screen.oval(0.42, 0.6, 0.17, 0.22), screen.oblong(0.42, 0.4, 0.17, 0.2))
    screen.fill(np.maximum(body, 0.27 + 0.035 * np.sin(screen.x * 60) - screen.y), "d8fff0")
    for x, y, height in ((0.36, 0.63, 0.045), (0.48, 0.63, 0.045), (0.42, 0.47, 0.065)):
        screen.fill(screen.oval(x, y, 0.028, height), "201840")
    return screen
