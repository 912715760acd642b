"""Coloured icons: money, rewards and the things that they buy, each drawn in a 100-unit square."""

from .glyphs import GLYPHS
from .svg import CREAM, PLUM, TONES, WHITE, circle, ellipse, fill, line, placed, polygon, rect, sector, star, turned

BOLT = polygon([(62, 2), (16, 58), (45, 58), (36, 98), (86, 38), (55, 38)], 0.08)
HEART = "M50 90C-22 42 22 -12 50 27C78 -12 122 42 50 90z"
DROP = "M50 6Q80 48 80 64A30 30 0 0 1 20 64Q20 48 50 6z"

COIN = [
    fill(circle(50, 50, 47), PLUM),
    fill(circle(50, 50, 44), "#e8930c"),
    fill(ellipse(50, 48, 43, 42), "yellow"),
    fill(circle(50, 49, 32), "#f2a415"),
    fill("M50 37C24 24 22 70 44 71Q50 68 56 71C78 70 76 24 50 37z", "#fff2a6"),
    line("M50 36Q50 27 57 24", 4, "#fff2a6"),
    line("M17 36Q23 18 40 12", 4, WHITE, 0.8),
]
STAR = [
    fill(star(50, 54, 53, 26), "yellow"),
    fill(star(50, 54, 32, 16), "#fff7bd", 0.75),
    line("M43 27L49 15", 4, WHITE, 0.9)
]
DRINK = [
    fill(rect(29, 6, 42, 88, 7), "grey"),
    fill(rect(24, 15, 52, 70, 9), "blue"),
    line("M31 24V74", 4, WHITE, 0.55),
    *placed([line(BOLT, 12, PLUM), fill(BOLT, "yellow")], 52, 50, 0.52),
]
SACK = [
    fill("M38 30Q4 56 12 80Q18 94 50 94Q82 94 88 80Q96 56 62 30L72 8Q60 14 50 7Q40 14 28 8z", "brown"),
    line("M36 30H64", 7, "#e63f3b"),
    *placed(COIN, 50, 64, 0.44),
]


def heap(shapes, places, scale):
    return [shape for x, y in places for shape in placed(shapes, x, y, scale)]


def padlock(shackle):
    return [
        line(shackle, 11, "#d5d2e0"),
        fill(rect(16, 42, 68, 51, 12), "yellow"),
        fill(circle(50, 62, 8), PLUM),
        line("M50 64V78", 7, PLUM),
    ]


def gift(box, band):
    return [
        line("M50 28C20 30 22 -6 50 28C78 -6 80 30 50 28", 8, TONES[band][1]),
        fill(rect(15, 44, 70, 49, 6), box),
        fill(rect(15, 44, 70, 11), TONES[box][2]),
        fill(rect(8, 29, 84, 20, 5), box),
        fill(rect(42, 29, 16, 64), band),
    ]


def wheel():
    colours = ("#e63f3b", "#ffc526", "#2f8ce6", "#48b43a")
    slices = [fill(sector(50, 53, 35, i * 45, i * 45 + 45), colours[i % 4]) for i in range(8)]
    return [
        fill(circle(50, 53, 42), CREAM), *slices,
        fill(circle(50, 53, 8), CREAM),
        fill("M39 4H61L50 28z", PLUM),
        fill("M44 7H56L50 20z")
    ]


def face(skin, hair, features):
    return [*hair[:1], fill(ellipse(50, 59, 32, 35), skin), *hair[1:], *features]


MORDRA = face(
    "#f6c39c",
    [
        fill(ellipse(50, 15, 17, 12), "#c4b5d8"),
        fill("M14 58Q8 20 50 20Q92 20 86 58Q72 50 50 33Q28 50 14 58z", "#c4b5d8")
    ],
    [
        line("M38 22H62", 5, "#8a2a7e"),
        *(shape for x in (36, 64) for shape in (fill(circle(x, 60, 9)), fill(circle(x, 61, 4), "#1c6b60"),
                                                line(circle(x, 60, 10), 2.5, "#8a4a1c"))),
        line("M25 47L45 55M75 47L55 55", 5, PLUM),
        fill("M50 60L56 75H44z", "#e59a78"),
        line("M40 85Q50 77 60 85", 4.5, "#c0264d"),
    ],
)
CHILD = face(
    "#f6c39c",
    [
        fill(ellipse(50, 62, 39, 9), "#f6c39c"),
        fill("M17 56Q14 30 50 30Q86 30 83 56L70 44L60 50L50 43L36 50L30 44z", "#7a4020")
    ],
    [
        fill("M17 38Q18 8 50 8Q82 8 83 38z", "red"),
        line("M16 38H92", 8, "#a21f2e"),
        *(shape for x in (37, 63) for shape in (fill(ellipse(x, 61, 7, 8)), fill(circle(x + 2, 62, 4), PLUM))),
        fill("M36 76Q52 80 66 73Q62 89 50 88Q40 87 36 76z", PLUM),
        line("M41 79Q52 81 61 78", 3),
    ],
)

TOKENS = {
    "coin": COIN,
    "coins": heap(COIN, [(50, 32), (28, 66), (72, 66)], 0.56),
    "coin_sack": SACK,
    "star": STAR,
    "stars": heap([line(STAR[0].path, 9, PLUM)] + STAR, [(24, 62), (76, 62)], 0.48) +
    placed([line(STAR[0].path, 9, PLUM)] + STAR, 50, 44, 0.72),
    "star_empty": [fill(STAR[0].path, "#7b5a84")],
    "energy": [fill(BOLT, "yellow"), line("M50 24L31 49", 4, WHITE, 0.8)],
    "energy_drink": turned(DRINK, 10),
    "energy_drinks": placed(turned(DRINK, -14), 25, 54, 0.7) + placed(turned(DRINK, 14), 75, 54, 0.7) +
    placed([fill(rect(20, 3, 60, 95, 12), PLUM)] + DRINK, 50, 52, 0.9),
    "gift": gift("red", "yellow"),
    "gift_blue": gift("blue", "pink"),
    "lock": padlock("M31 46V29A19 19 0 0 1 69 29V46"),
    "unlock": padlock("M31 46V25A19 19 0 0 1 68 20"),
    "key": turned([line(circle(50, 22, 15), 11, "#ffc526"),
                   line("M50 40V94M52 72H66M52 90H68", 11, "#ffc526")], -40),
    "video": [
        fill(rect(7, 18, 86, 66, 12), "purple"),
        *(fill(rect(x, y, 10, 7, 2), CREAM) for x in (17, 36, 55, 74) for y in (22, 73)),
        fill(polygon([(38, 32), (70, 51), (38, 70)], 0.15)),
    ],
    "hint": [
        fill(rect(37, 68, 26, 25, 8), "grey"),
        fill("M36 72Q35 62 26 52A30 30 0 1 1 74 52Q65 62 64 72z", "yellow"),
        line("M44 70L41 44L50 50L59 44L56 70", 3.5, "#d98a0b"),
        line("M31 32Q33 19 45 15M39 82H61", 4, WHITE, 0.8),
    ],
    "stun_gun": [
        fill(polygon([(14, 46), (42, 46), (35, 90), (6, 90)], 0.2), "#6d657c"),
        line("M38 66Q54 68 53 50", 5, "#6d657c"),
        fill(rect(8, 24, 58, 30, 11), "yellow"),
        fill(rect(58, 21, 14, 36, 5), "red"),
        line("M20 33V45M30 33V45M40 33V45", 4, PLUM),
        line("M77 31L85 20L87 32L96 22M77 47L86 44L85 57L96 52", 4.5, "#8fe6ff"),
    ],
    "heart": [fill(HEART, "red"), line("M20 36Q21 24 32 23", 5, WHITE, 0.7)],
    "clock": [
        line("M40 7H60M50 8V18", 8, "#e63f3b"),
        fill(circle(50, 56, 38), "red"),
        fill(circle(50, 56, 29), CREAM),
        line("M50 37V56L63 64", 6, PLUM),
    ],
    "calendar": [
        fill(rect(10, 16, 80, 76, 11), CREAM),
        fill("M10 40V27Q10 16 21 16H79Q90 16 90 27V40z", "red"),
        line("M31 9V24M69 9V24", 8, "#dcd7e2"),
        fill(star(50, 67, 23, 11), "orange"),
    ],
    "wheel": wheel(),
    "trophy": [
        line("M26 20H9Q8 48 34 50M74 20H91Q92 48 66 50M50 60V78", 8, "#f2a415"),
        fill("M24 8H76Q80 62 50 64Q20 62 24 8z", "yellow"),
        fill(rect(27, 77, 46, 16, 5), "brown"),
        fill(star(50, 33, 16, 8)),
    ],
    "backpack": [
        line("M38 18Q50 -2 62 18", 6, "#126b75"),
        fill(rect(8, 52, 84, 34, 9), "#126b75"),
        fill("M18 84V44Q18 15 50 15Q82 15 82 44V84Q82 93 72 93H28Q18 93 18 84z", "teal"),
        fill(rect(30, 56, 40, 28, 7), "orange"),
        line("M36 65H64M30 42H70", 3.5, PLUM),
    ],
    "warning": [
        fill(polygon([(50, 0), (104, 92), (-4, 92)], 0.13), "yellow"),
        line("M50 34V59", 11, PLUM),
        fill(circle(50, 77, 6.5), PLUM)
    ],
    "alert": [fill(polygon([(33, 5), (67, 5), (58, 66), (42, 66)], 0.2), "red"),
              fill(circle(50, 85, 10), "red")],
    "done": [fill(circle(50, 50, 44), "green"), *placed(GLYPHS["tick"], 50, 50, 0.6)],
    "failed": [fill(circle(50, 50, 44), "red"), *placed(GLYPHS["close"], 50, 50, 0.58)],
    "ghost": [
        fill("M17 88V42A33 35 0 0 1 83 42V88Q75 98 67 84Q58 100 50 85Q42 100 33 84Q25 98 17 88z", "#eaf6ff"),
        *(fill(ellipse(*oval), PLUM) for oval in ((38, 40, 5, 8), (62, 40, 5, 8), (50, 61, 7, 8))),
    ],
    "trap": [
        fill(ellipse(50, 78, 44, 13), "#6d657c"),
        fill("M6 76L8 30L20 46L27 20L37 42L44 76z", "grey"),
        fill("M94 76L92 30L80 46L73 20L63 42L56 76z", "grey"),
        fill(ellipse(50, 78, 15, 7), "red"),
    ],
    "versus": [
        fill(star(50, 50, 50, 36, 10, 0.1), "red"),
        line("M23 36L34 66L45 36M75 39C54 28 52 49 65 51C80 54 76 73 55 63", 8)
    ],
    "mordra": MORDRA,
    "child": CHILD,
}
