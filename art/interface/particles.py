"""Particle sprites. Most are white, for the emitter to tint."""

import random

from PIL import ImageFilter

from .glyphs import GLYPHS, NOTE
from .overlays import glow
from .svg import PLUM, WHITE, circle, ellipse, fill, flat, icon, line, polar, polygon, rect, render, star, turned
from .tokens import BOLT, DROP, HEART, STAR, TOKENS

CLOUD = ((50, 52, 28), (28, 58, 19), (72, 58, 19), (38, 33, 18), (63, 35, 19), (50, 70, 18))


def splat():
    dice = random.Random(2)
    rim = [
        polar(50, 50,
              dice.uniform(15, 21) if i % 2 else dice.uniform(40, 56), i * 20 + dice.uniform(-4, 4)) for i in range(18)
    ]
    drops = [fill(circle(*polar(50, 50, 43, angle), dice.uniform(2.5, 5))) for angle in (20, 100, 182, 262, 300)]
    return [fill(polygon(rim, 0.5)), fill(circle(50, 50, 26)), *drops]


def sprite(shapes):
    return render(flat(shapes), 128, 128, "0 0 100 100")


def pictures():
    puff = [fill(circle(x, y + 3, r), "#d9d9e2")
            for x, y, r in CLOUD] + [fill(circle(x - 1, y - 1, r - 2)) for x, y, r in CLOUD]
    flame = "M52 3Q56 24 74 42Q92 66 76 86Q50 106 25 86Q8 66 28 38Q31 50 37 52Q34 24 52 3z"
    plain = {
        "puff": puff,
        "spark": [fill(star(50, 50, 50, 9, 4, 0.3))],
        "dot": [fill(circle(50, 50, 46))],
        "drop": [fill(DROP)],
        "bubble": [fill(circle(50, 50, 44), WHITE, 0.22),
                   line(circle(50, 50, 44), 4),
                   line("M22 44Q25 26 42 21", 7)],
        "flame": [fill(flame, "#ff6a1f"),
                  fill("M52 42Q76 70 66 85Q50 98 35 85Q26 68 52 42z", "#ffe14d")],
        "splat": splat(),
        "footprint": [fill("M50 4Q72 6 70 36Q68 52 63 62H38Q28 40 31 24Q35 5 50 4zM38 70H63Q66 96 50 96Q35 96 38 70z")],
        "paw": [fill(ellipse(50, 68, 24, 19))] +
        [fill(ellipse(x, y, 9, 12)) for x, y in ((18, 44), (38, 24), (62, 24), (82, 44))],
        "ring": [line(circle(50, 50, 44), 7)],
        "confetti": [fill(rect(28, 12, 44, 76, 5))],
        "shard": [fill("M20 88L44 6L84 62z")],
        "stink": [line("M50 92Q24 76 50 52T50 8", 10)],
        "feather": turned([fill("M50 3Q82 40 52 82Q18 44 50 3z"),
                           line("M51 30V97", 3, "#d9d9e2")], 25),
        "leaf": turned([fill("M50 6Q96 50 50 94Q4 50 50 6z"),
                        line("M50 22V92", 3, "#cfcfcf")], 30),
        "crack": [
            line(
                "M50 50L38 34L41 20L28 4M50 50L68 40L76 22L94 16M50 50L66 62L82 62L95 78"
                "M50 50L46 70L54 82L48 97M50 50L30 56L20 48L3 58M38 34L68 40L66 62L46 70L30 56z",
                2.2)
        ],
    }
    outlined = {
        "star": STAR,
        "z": [line("M24 20H76L24 80H76", 15)],
        "note": NOTE,
        "heart": [fill(HEART, "red")],
        "bolt": [fill(BOLT, "#fff36b")],
        "question": GLYPHS["question"],
        "exclamation": TOKENS["alert"],
        "anger": [
            shape for quarter in range(4) for shape in turned([line("M38 10Q38 38 10 38", 11, "#f0382f")], quarter * 90)
        ],
        "impact": [fill(star(50, 50, 50, 27, 9, 0.04), "orange"),
                   fill(star(50, 50, 31, 17, 9, 0.04), "#fff7bd")],
        "bee": [
            fill(ellipse(42, 28, 11, 18), "#dff4ff"),
            fill(ellipse(60, 30, 10, 16), "#dff4ff"),
            fill(ellipse(50, 62, 36, 24), "yellow"),
            line("M34 43V81M52 41V83M14 62H5", 8, PLUM),
            fill(circle(72, 57, 4.5), PLUM),
        ],
    }
    for name, shapes in plain.items():
        yield f"effects/{name}", sprite(shapes), None
    for name, shapes in outlined.items():
        yield f"effects/{name}", icon(shapes), None
    yield "effects/glow", glow(128), None
    smoke = glow(128)
    smoke.putalpha(sprite(puff).getchannel("A").filter(ImageFilter.GaussianBlur(6)))
    yield "effects/smoke", smoke, None
