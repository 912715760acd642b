"""White symbols for buttons, each drawn in a 100-unit square."""

from .svg import PLUM, circle, ellipse, fill, line, mirrored, placed, polar, polygon, rect, transformed, turned

ARROW = [fill(polygon([(10, 36), (48, 36), (48, 10), (96, 50), (48, 90), (48, 64), (10, 64)], 0.14))]
CHEVRON = [line("M36 18L68 50L36 82", 18)]
SPEAKER = [fill(polygon([(8, 35), (28, 35), (54, 10), (54, 90), (28, 65), (8, 65)], 0.15))]
NOTE = [
    fill(ellipse(25, 76, 15, 12)),
    fill(ellipse(70, 68, 15, 12)),
    line("M35 74V22L80 13V66", 10),
    line("M36 30L79 21", 12)
]
SLASH = [line("M16 86L84 14", 19, PLUM), line("M16 86L84 14", 10, "#ff5a4a")]
EYE = [fill("M3 50Q50 2 97 50Q50 98 3 50z"), fill(circle(50, 50, 19), PLUM), fill(circle(43, 43, 6))]
HAND = [
    fill("M27 46H78V64Q78 92 53 92Q36 92 27 74z"),
    *(line(finger, 12.5)
      for finger in ("M33 52L29 20", "M47 50L46 12", "M60 50L63 16", "M72 56L79 29", "M36 78L13 55")),
]
POINTER = [
    fill("M32 52H84V68Q84 93 58 93Q42 93 32 76z"),
    *(line(finger, 14) for finger in ("M39 60V11", "M53 56V42", "M66 58V45", "M78 60V50", "M42 80L18 58")),
    line("M46 42V54M60 45V55M72 48V57", 2.5, PLUM),
]
DOOR_FRAME = line("M24 90V12H76V90", 8)
PERSON = [fill(circle(50, 30, 20)), fill("M14 90Q14 56 50 56Q86 56 86 90z")]
SPIN = [line("M78 64A31 31 0 1 1 68 26", 15), fill(polygon([(54, 44), (92, 46), (84, 6)], 0.12))]


def figure(head, body, limbs, *marks):
    return [fill(circle(*head, 11.5)), line(body, 17), line(limbs, 11), *(line(mark, 5) for mark in marks)]


def cog():
    teeth = [
        polar(50, 50, radius, tooth * 45 + turn) for tooth in range(8)
        for turn, radius in ((-15, 33), (-10, 45), (10, 45), (15, 33))
    ]
    return [fill(polygon(teeth, 0.25)), fill(circle(50, 50, 14), PLUM)]


GLYPHS = {
    "jump": figure(
        (52, 17), "M51 36L49 54", "M48 36L30 30L22 14M54 36L72 30L81 14M46 56L30 62L36 77M52 57L68 62L62 77", "M34 94H66"),
    "crouch": figure((64, 27), "M52 45L34 66", "M54 47L64 60L80 57M34 69L56 72L44 89H58M30 70L22 88"),
    "stand": figure((50, 14), "M50 35V56", "M45 34L31 44L29 58M55 34L69 44L71 58M46 58L41 90M54 58L59 90"),
    "sprint": figure(
        (68, 16), "M59 35L48 56", "M58 33L41 30L31 42M61 37L72 49L87 43M49 57L65 69L60 89M46 58L36 75L17 77",
        "M8 28H22M4 56H22"),
    "hand": HAND,
    "pointer": POINTER,
    "eye": EYE,
    "eye_off": EYE + SLASH,
    "throw": placed(turned(HAND, 25), 34, 64, 0.66) +
    [fill(circle(79, 21, 14)), line("M34 20Q44 11 56 11M88 46Q88 58 80 68", 6)],
    "drop": placed(turned(ARROW, 90), 50, 38, 0.72) + [line("M14 68V88H86V68", 11)],
    "place": [fill(rect(32, 8, 36, 32, 7)),
              line("M36 54L50 66L64 54", 10),
              line("M12 86H88", 13)],
    "door_open": [
        DOOR_FRAME,
        fill(polygon([(24, 12), (58, 22), (58, 98), (24, 90)], 0.05)),
        fill(circle(48, 59, 4.5), PLUM)
    ],
    "door_close": [
        fill(rect(21, 8, 58, 85, 7)),
        line(rect(33, 20, 34, 24, 3), 3.5, PLUM),
        fill(circle(67, 59, 5), PLUM)
    ],
    "pause": [fill(rect(20, 14, 22, 72, 8)), fill(rect(58, 14, 22, 72, 8))],
    "play": [fill(polygon([(22, 4), (98, 50), (22, 96)], 0.16))],
    "home": [
        fill(polygon([(50, 4), (100, 52), (82, 52), (82, 90), (18, 90), (18, 52), (0, 52)], 0.12)),
        fill(rect(40, 58, 20, 34, 7), PLUM)
    ],
    "retry": SPIN,
    "next": ARROW,
    "back": mirrored(ARROW),
    "right": CHEVRON,
    "left": mirrored(CHEVRON),
    "up": turned(CHEVRON, -90),
    "down": turned(CHEVRON, 90),
    "skip": [fill(polygon([(x, 14), (x + 44, 50), (x, 86)], 0.14)) for x in (8, 42)] + [line("M86 24V76", 11)],
    "close": [line("M22 22L78 78M78 22L22 78", 20)],
    "tick": [line("M16 54L40 78L85 24", 20)],
    "plus": [line("M50 17V83M17 50H83", 21)],
    "minus": [line("M17 50H83", 21)],
    "settings": cog(),
    "sound": SPEAKER + [line("M67 37Q75 50 67 63M80 24Q98 50 80 76", 8)],
    "sound_off": SPEAKER + [line("M69 38L91 62M91 38L69 62", 9)],
    "music": NOTE,
    "music_off": NOTE + SLASH,
    "shop": [
        line("M7 15H20L33 66H80", 9),
        fill(polygon([(22, 25), (95, 25), (84, 55), (30, 55)], 0.12)),
        fill(circle(38, 85, 9)),
        fill(circle(75, 85, 9))
    ],
    "camera": [
        fill(rect(6, 26, 62, 50, 12)),
        fill(polygon([(62, 51), (95, 24), (95, 78)], 0.15)),
        fill(circle(24, 42, 6), PLUM)
    ],
    "info": [fill(circle(50, 17, 11)), line("M39 44H51V84M36 85H66", 15)],
    "question": [line("M29 31Q30 12 51 12Q72 13 72 31Q72 42 59 48Q50 52 50 61", 15),
                 fill(circle(50, 86, 9.5))],
    "exit": [line("M50 12H14V88H50", 11)] + placed(ARROW, 64, 50, 0.66),
    "power": [line("M29 27A34 34 0 1 0 71 27M50 10V48", 13)],
    "list": [line(f"M38 {y}H88", 13) for y in (22, 50, 78)] + [fill(circle(14, y, 8)) for y in (22, 50, 78)],
    "person": PERSON,
    "people": placed(PERSON, 70, 42, 0.66) +
    placed([fill(circle(50, 30, 26), PLUM), fill("M8 92Q8 50 50 50Q92 50 92 92z", PLUM)] + PERSON, 36, 58, 0.78),
    "download": placed(turned(ARROW, 90), 50, 40, 0.78) + [line("M14 88H86", 12)],
    "wifi": [line("M10 38Q50 2 90 38M26 58Q50 36 74 58", 12),
             fill(circle(50, 79, 11))],
    "shield": [fill("M50 6Q68 18 87 18Q90 72 50 94Q10 72 13 18Q32 18 50 6z"),
               line("M34 48L46 60L67 36", 9, PLUM)],
    "link": [line("M42 18H14V86H82V60M48 52L84 16M62 12H88V38", 11)],
    "mail": [fill(rect(7, 20, 86, 62, 9)), line("M14 29L50 57L86 29", 6, PLUM)],
    "infinity": [line("M50 50C30 18 7 34 7 50S30 82 50 50S93 34 93 50S70 82 50 50z", 11)],
    "look_around": placed(EYE, 50, 34, 0.75) + [line("M12 78H88M23 67L12 78L23 89M77 67L88 78L77 89", 8)],
    "swipe": placed(POINTER, 56, 63, 0.72) + [line("M12 15H88M21 6L12 15L21 24M79 6L88 15L79 24", 7)],
    "ear": [
        fill("M22 40Q22 7 52 7Q82 7 82 38Q82 54 68 66Q62 94 40 93Q24 92 23 76z"),
        line("M38 40Q38 22 53 23Q67 25 66 40M38 42Q54 48 42 64", 6, PLUM)
    ],
    "footsteps": [
        shape for x, y, turn in ((28, 58, -10), (72, 42, 10)) for shape in transformed(
            [fill(ellipse(0, -12, 14, 22)), fill(ellipse(0, 26, 10, 10))], f"translate({x} {y}) rotate({turn})")
    ],
}
