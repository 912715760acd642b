"""Short phrases that mark a moment."""

from sound import score as gm
from sound.master import add, sound
from sound.score import Score


@sound("music", trim=1)
def win():
    fanfare = "G4:.33 C5 E5:.34 G5:.75 E5:.25 F5:.33 A5 B5:.34 C6:2.5"
    score = Score(140)
    score.tune(gm.TRUMPET, fanfare, volume=104)
    score.tune(gm.GLOCKENSPIEL, fanfare, volume=72, shift=12)
    score.tune(gm.BRASS, "r:1 C4+E4+G4 D4+F4+B4 E4+G4+C5:2.5", volume=90)
    score.tune(gm.TIMPANI, "r:1 C3 G2:.5 G2 C3:2", volume=100)
    score.drum(gm.CRASH, "...x", 1, volume=80)
    return score.render()


@sound("music", trim=1)
def fail():
    droop = "F3:.5 Ab3 G3:1 Gb3:.5 F3 E3:1 Db3:.5 C3:2"
    score = Score(126)
    score.tune(gm.TROMBONE, droop, volume=104)
    score.tune(gm.BASSOON, droop, volume=84, shift=-12)
    score.tune(gm.TIMPANI, "r:4.5 F2:2", volume=100)
    return score.render()


@sound("music")
def splash():
    score = Score(132, 0.12)
    score.tune(gm.PIZZICATO, "D3:.5 F3 A3 G#3 A3:1 A2:.5 D3:1", volume=104)
    score.tune(gm.XYLOPHONE, "D5:.5 F5 A5 G#5 A5:1 C#6:.5 D6:1", volume=84)
    return score.render()


@sound(trim=1)
def spotted():
    stab = "C4+F#4+C5:.3 C#4+G4+C#5:1.5"
    score = Score(120)
    score.tune(gm.BRASS, stab, volume=120)
    score.tune(gm.TREMOLO, stab, volume=110, shift=12)
    score.tune(gm.TIMPANI, "F#2:.3 G2:1.5", volume=120)
    return score.mono()


@sound(trim=1)
def caught():
    score = Score(110)
    score.tune(gm.ORGAN, "D3+D4+F4+A4:.5 C#3+C#4+F4+G#4 D2+G#3+D4+F4+B4:2.5", volume=110)
    score.tune(gm.TIMPANI, "D3:.5 C#3 D2:2", volume=116)
    return score.mono()


@sound(trim=-2)
def suspense():
    score = Score(90)
    score.tune(gm.TREMOLO, "E4+Bb4:1 F4+B4 F#4+C5:1.5", volume=90, held=1)
    return score.mono()


@sound()
def reward():
    score = Score(150)
    score.tune(gm.HARP, "C4:.125 E4 G4 C5 E5 G5 C6 E6", volume=100, held=4)
    score.tune(gm.BRASS, "r:1 F4+A4+C5:.4 G4+C5+E5:1.8", volume=96)
    score.tune(gm.GLOCKENSPIEL, "r:1 C6:.4 E6+G6:1.8", volume=80)
    return score.mono()


@sound()
def versus():
    score = Score(130)
    score.drum(gm.SNARE, "x" * 16 + "." * 16, 1, volume=72)
    score.tune(gm.BRASS, "r:2 D4+A4+D5:1.5", volume=116)
    score.tune(gm.TIMPANI, "r:2 D2+D3:1.5", volume=116)
    score.drum(gm.CRASH, "..x.", 1, volume=84)
    return score.mono()


def _piano(phrase):
    score = Score(130)
    score.tune(gm.PIANO, phrase, volume=100, held=1.2)
    return score.mono()


add("effects/piano_1", lambda: _piano("C4:.25 E4 G4 C5 E5 G5 C5+C6:1.5"))
add("effects/piano_2", lambda: _piano("F4+G4:.5 F4+G4 E4+G4 E4+G4 D4+B4 C#4+D4+C5:1.5"))
add("effects/piano_3", lambda: _piano("C2+C#2+G2+F#3:1 B1+C2+F2+F#2:2"))
