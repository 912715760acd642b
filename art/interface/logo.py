"""The game's name in hand-drawn tubes, under her glare, with the failing grade that she gives everyone."""

from .svg import CREAM, PLUM, WHITE, circle, ellipse, fill, flat, line, placed, render, sticker, transformed
from .tokens import MORDRA

# Each letter's advance and its stroke, 100 units tall.
LETTERS = {
    "F": (80, "M0 100V0H50M0 48H38"),
    "R": (90, "M0 100V0H22C64 0 64 54 22 54H2M24 56L54 100"),
    "I": (38, "M0 0V100"),
    "G": (98, "M56 10C-18 -30 -22 104 34 100Q62 98 62 58H38"),
    "H": (84, "M0 0V100M52 0V100M0 52H52"),
    "T": (94, "M0 0H62M31 0V100"),
    "M": (112, "M0 100L4 0L39 62L74 0L78 100"),
    "A": (102, "M0 100L33 0L66 100M12 70H54"),
    "K": (84, "M0 0V100M52 0L4 52L56 100"),
}


def word():
    """Every letter's stroke and place, bouncing along a shallow arch."""
    x = 92
    for index, letter in enumerate("FRIGHTMARK"):
        advance, path = LETTERS[letter]
        away = (x - 480) / 480
        bounce = (-1) ** index
        yield index, path, f"translate({x} {222 + 46 * away * away + 5 * bounce}) rotate({away * 9 + 2 * bounce} 30 50)"
        x += advance


def logo():
    spine = "M110 322Q512 228 920 322"  # Fills the gaps between the letters.
    halo, rim, lower, upper = [line(spine, 112, CREAM)], [line(spine, 92, PLUM)], [], []
    for index, path, place in word():
        dark, middle = ("#d9700f", "#ffc933") if index < 6 else ("#a21f2e", "#ff5a48")
        halo += transformed([line(path, 64, CREAM)], f"translate(0 4) {place}")
        rim += transformed([line(path, 46, PLUM)], place)
        lower += transformed([line(path, 29, dark)], f"translate(0 6) {place}")
        upper += transformed([line(path, 28, middle)], place) + transformed([line(path, 6, WHITE, 0.5)],
                                                                            f"translate(-5 -5) {place}")
    head = sticker(placed(MORDRA, 512, 112, 2.1), 3.5, 0)
    hands = sticker([fill(ellipse(x + finger * 15, 206, 9, 17), "#f6c39c") for x in (385, 610) for finger in range(3)],
                    4, 0)
    grade = [
        fill(circle(0, 0, 58), CREAM),
        line(circle(0, 0, 47), 6, "#e63f3b"),
        line("M-22 28V-26H8M-22 0H0M14 6H32", 10, "#e63f3b")
    ]
    stamp = sticker(transformed(grade, "translate(880 150) rotate(14)"), 6, 3)
    return render(
        flat(halo) + head + stamp + flat(transformed(rim, "translate(0 7)") + rim + lower + upper) + hands, 1040, 420)


def pictures():
    yield "ui/logo", logo(), None
