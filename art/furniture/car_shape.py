"""Her car, which is both a part of the driveway and a prop. Each brings its own kind of `ball`, `tube` and `lathe`."""

from furniture.palette import RED, STEEL, WHITE
from kit.placement import at

WHEELS = [(x * 0.78, y, 0.36) for x in (-1, 1) for y in (-1.2, 1.2)]


def paintwork(ball, tube, paint):
    gloss = f"shiny_{paint}"
    ball((0, 0, 0.68), (0.86, 2.0, 0.4), gloss, 0.55, 20)
    ball((0, -0.25, 1.56), (0.7, 0.92, 0.14), gloss, 0.65, 16)
    for x in (-1, 1):
        for y in (-1.2, 1.2):
            ball((x * 0.74, y, 0.6), (0.26, 0.62, 0.36), gloss, 0.8, 12)
        for low, high in ((0.78, 0.48), (-0.25, -0.25), (-1.28, -0.98)):
            tube([(x * (0.76 if low == high else 0.64), low, 0.95),
                  (x * (0.7 if low == high else 0.56), high, 1.55)], 0.055, gloss)


def fittings(ball, tube):
    ball((0, -0.25, 1.1), (0.73, 1.06, 0.5), "shiny_8fc8ec", 0.6, 16)
    for x in (-1, 1):
        ball((x * 0.66, 1.76, 0.8), (0.15, 0.13, 0.15), "shiny_fff2b8", sides=8)
        ball((x * 0.62, -1.85, 0.78), 0.09, f"shiny_{RED}", sides=6)
        tube([(-0.85, x * 1.85, 0.42), (-0.55, x * 2.03, 0.42), (0.55, x * 2.03, 0.42), (0.85, x * 1.85, 0.42)],
             0.07, f"shiny_{STEEL}")
    ball((0, 1.96, 0.68), (0.35, 0.06, 0.14), f"shiny_{STEEL}", 0.6, 8)


def wheel(lathe, hub):
    with at(hub, ry=90 if hub[0] > 0 else -90):
        lathe((0, 0, 0), [(0.36, 0), (0.36, 0.2), (0.29, 0.25)], "35303c", 14, 1)
        lathe((0, 0, 0.24), [(0.23, 0), (0.21, 0.025), (0.13, 0.03), (0.03, 0.07)], f"shiny_{WHITE}", 12, 1)
