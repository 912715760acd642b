"""The expressions that every face can make. Each becomes a morph; lengths are in the head's own units."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Expression:
    """Everything is a change from the resting face."""
    frown: float = 0  # 1 pulls the brows' inner ends down, -1 lifts them in worry.
    brows: float = 0
    lid: float = 0  # 1 is wide open, -1 shut.
    squint: float = 0  # Lifts the lower lids.
    lopsided: float = 0  # Shuts the left eye, opens the right, and pulls the mouth aside.
    open: float = 0
    wide: float = 0
    smile: float = 0
    teeth: float = 0  # 1 clenches them, filling the mouth.
    cheeks: float = 0


EXPRESSIONS = {
    "Angry": Expression(frown=1.1, lid=0.05, squint=0.45, open=0.42, wide=0.45, smile=-0.6, teeth=1),
    "Happy": Expression(frown=-0.35, brows=0.6, lid=0.4, squint=0.6, open=0.5, wide=0.6, smile=1.8, teeth=0.4),
    "Scared": Expression(frown=-1.2, brows=0.8, lid=1, open=0.75, wide=0.55, smile=-0.9, teeth=0.55),
    "Shocked": Expression(frown=-0.4, brows=1.3, lid=1.1, open=1.3, wide=-0.2, smile=0.2, cheeks=-0.4),
    "Pain": Expression(frown=-0.9, brows=-0.3, lid=-1, squint=1, open=0.55, wide=0.75, smile=-0.7, teeth=1),
    "LowHit": Expression(frown=0.3, lopsided=1, open=0.3, wide=0.1, smile=-0.3, teeth=1, cheeks=0.3),
    "Sad": Expression(frown=-1.4, brows=0.2, lid=0.05, squint=0.3, open=0.15, wide=0.15, smile=-1.1),
    "Yell": Expression(frown=1.2, brows=0.2, lid=0.4, open=1.25, wide=0.5, smile=-0.5, teeth=0.2),
    "Smug": Expression(frown=0.25, brows=0.5, lid=-0.25, squint=0.3, wide=0.3, smile=1.6),
    "Puffed": Expression(frown=-0.6, brows=0.8, lid=0.7, open=0.12, wide=-0.6, smile=0.5, cheeks=1.3),
}
MORPHS = {**EXPRESSIONS, "Blink": Expression(lid=-1, squint=1, brows=-0.15), "Talk": Expression(open=0.7, wide=-0.1)}
