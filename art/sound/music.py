"""The music that loops."""

from sound import score as gm
from sound.master import sound
from sound.score import Score
from sound.synth import band

THEME = ("D4:.5 r F4 r A4 G#4 A4:1 | Bb4:.5 A4 G4 F4 A4:1 r | G4:.5 r Bb4 r D5 C#5 D5:1 | E5:.5 D5 C#5 Bb4 A4:1 r |"
         "D5:.5 r A4 r F4 E4 D4:1 | G4:.5 A4 Bb4 D5 G5:1 r | F5:.5 E5 D5 Bb4 A4 G4 E4 C#4 | D4:1 A3 D4 r")
THEME_CHORDS = "Dm Dm Gm A7 Dm Gm A7 Dm"


@sound("music", loops=True)
def menu():
    bridge = ("C5:1.5 A4:.5 F4:1 A4 | G4:.5 A4 Bb4 C5 E5:2 | D5:1.5 Bb4:.5 G4:1 Bb4 | A4:.5 Bb4 C5 D5 F5:2 |"
              "F5:1 D5:.5 Bb4 F5:1 D5 | D5:1 Bb4:.5 G4 D5:1 Bb4 | G#4:.5 B4 D5 E5 G#5:1 E5 | A5:.5 r E5 r C#5 Bb4 A4:1")
    chords = f"{THEME_CHORDS} F C7 Gm F Bb Gm E7 A7 {THEME_CHORDS}"
    score = Score(118, 0.12)
    score.tune(gm.CLARINET, THEME, 0, 92, held=0.75)
    score.tune(gm.MUTED_TRUMPET, bridge, 8, 88)
    score.tune(gm.CELESTA, bridge, 8, 62, 12)
    score.tune(gm.XYLOPHONE, THEME, 16, 112, 12)
    score.tune(gm.BASSOON, THEME, 16, 88, -12, 0.7)
    score.accompany(gm.TUBA, chords, "1.5.", 33, volume=68, held=0.6)
    score.accompany(gm.PIZZICATO, chords, ".c.c", 55, volume=72)
    score.accompany(gm.HARPSICHORD, THEME_CHORDS, ".358.358", 57, 16, 72)
    score.drum(gm.HAT, "x.xxx.xx", 24, volume=58)
    score.drum(gm.RIM, ".x.x", 16, 8, 55)
    return score.loop(24)


@sound("music", trim=-4, loops=True)
def sneak():
    tiptoe = "E2:.5 r G2 r A2 r Bb2 B2 | r:1 B2:.5 r G2 r F#2 r | E2:.5 r G2 r A2 r C3 B2 | r:1 F#2:.5 r B1 r D#2 r"
    peek = ("r:2 B3:.5 E4 G4 F#4 | E4:.5 r r:3 | r:2 E4:.5 G4 C5 B4 | A#4:.5 B4 r:3 |"
            "r:1 E5:.5 r D#5 r D5 r | C#5:.5 r C5 r B4:1 r | r:1 A4:.5 G4 F#4 r C5 r | B4:.5 r D#4 r F#4:1 r")
    score = Score(100, 0.15)
    for bar in range(0, 24, 4):
        score.tune(gm.UPRIGHT_BASS, tiptoe, bar, 74)
        score.tune(gm.PIZZICATO, tiptoe, bar, 90, 12)
    score.tune(gm.BASSOON, peek, 4, 80, -12, 0.6)
    score.tune(gm.VIBRAPHONE, "G4+B4+F#5:4 | r | G4+C5+E5 | F#4+A4+D#5", 12, 58)
    score.tune(gm.CLARINET, peek, 16, 70, held=0.6)
    score.tune(gm.CELESTA, "r:3 B5:.5 E6 | r:4 | r:3 C6:.5 B5 | r:4", 0, 55)
    score.drum(gm.HAT, "..x...xx", 24, volume=52)
    score.drum(gm.LOW_BLOCK, ".......x", 8, 8, 40)
    return score.loop(24)


@sound("music", loops=True)
def chase():
    run = (
        "E5:.5 D#5 E5 B4 G4 B4 E5 G5 | F#5 E5 D#5 E5 B4:1 r | E5:.5 D#5 E5 C5 A4 C5 E5 A5 | G5 F#5 E5 D#5 B4:1 r |"
        "G5:.5 G5 F#5 F#5 F5 F5 E5 E5 | E5 G5 C6 G5 E5 C5 G4 C5 | A#4 C#5 E5 F#5 A#5 F#5 E5 C#5 |"
        "B4 C5 C#5 D5 D#5 F#5 B5:1"
    )
    chords = "Em Em Am B7 Em C F#7 B7 " * 2
    score = Score(172)
    score.tune(gm.XYLOPHONE, run, 0, 120)
    score.tune(gm.CLARINET, run, 0, 92, -12)
    score.tune(gm.XYLOPHONE, run, 8, 116)
    score.tune(gm.TRUMPET, run, 8, 88, -12, 0.7)
    score.accompany(gm.TUBA, chords, "1515", 34, volume=74, held=0.55)
    score.accompany(gm.PIZZICATO, chords, ".c.c.c.c", 55, volume=76)
    score.accompany(gm.TREMOLO, chords, "c", 52, volume=62, held=1)
    score.accompany(gm.TIMPANI, chords, "1......1", 40, volume=82)
    score.drum(gm.KICK, "xxxx", 16, volume=70)
    score.drum(gm.SNARE, ".x.x.x.x", 16, volume=52)
    for bar in (0, 8):
        score.drum(gm.CRASH, "x", 1, bar, 66)
    return score.loop(16)


@sound("music", trim=-3, loops=True)
def teaser():
    polka = ("G4:.5 E4 G4 C5 E5:1 C5 | D5:.5 C#5 D5 B4 G4:1 r | F4:.5 D4 F4 B4 D5:1 B4 | C5:.5 B4 C5 G4 E4:1 r |"
             "A4:.5 G#4 A4 C5 F5:1 A4 | G4:.5 F#4 G4 C5 E5:1 G4 | F4:.5 G4 B4 D5 F5 E5 D5 B4 | C5:1 G4 C5 r")
    chords = "C G7 G7 C F C G7 C " * 2
    score = Score(132)
    score.tune(gm.BASSOON, polka, 0, 92, -12, 0.6)
    score.tune(gm.FLUTE, polka, 8, 78, 12, 0.6)
    score.tune(gm.MARIMBA, polka, 8, 84)
    score.accompany(gm.TUBA, chords, "1.5.", 34, volume=68, held=0.5)
    score.accompany(gm.ACCORDION, chords, ".c.c", 55, volume=58, held=0.35)
    score.drum(gm.HIGH_BLOCK, "..x...xx", 16, volume=44)
    return score.loop(16)


@sound("music", loops=True)
def dance_1():
    """Disco."""
    hook = "A5:.75 G5 E5:.5 r G5 A5:1 | F#5:.75 E5 D5:.5 r:2 | A5:.75 G5 E5:.5 r G5 C6:1 | B5:.5 A5 F#5 D5 E5:1 r"
    chords = "Am7 D7 " * 4
    score = Score(122)
    score.tune(gm.STRINGS, hook, 0, 100)
    score.tune(gm.BRASS, hook, 4, 94, -12)
    score.accompany(gm.SLAP_BASS, chords, "18181818", 31, volume=90, held=0.6)
    score.accompany(gm.CLAVINET, chords, "..c..c.c..c.c..c", 57, volume=66)
    score.drum(gm.KICK, "xxxx", 8, volume=100)
    score.drum(gm.CLAP, ".x.x", 8, volume=80)
    score.drum(gm.OPEN_HAT, ".x.x.x.x", 8, volume=56)
    return score.loop(8)


@sound("music", loops=True)
def dance_2():
    """Rock and roll."""
    riff = "G4:.5 A4 C5 A4 Eb5 E5 C5:1 | r:.5 C5 A4 G4 Bb4:1 G4"
    chords = "C7 C7 F7 F7 C7 C7 G7 G7"
    score = Score(156, 0.15)
    for bar, shift in ((0, 0), (2, 5), (4, 0), (6, 7)):
        score.tune(gm.SAXOPHONE, riff, bar, 98, shift)
    score.accompany(gm.UPRIGHT_BASS, chords, "1358", 36, volume=88)
    score.accompany(gm.PIANO, chords, "cccccccc", 60, volume=62, held=0.5)
    score.drum(gm.KICK, "x.x.", 8, volume=88)
    score.drum(gm.SNARE, "..xx..x.", 8, volume=78)
    score.drum(gm.RIDE, "x.xxx.xx", 8, volume=56)
    return score.loop(8)


@sound("music", loops=True)
def dance_3():
    """Mambo."""
    call = "G4:.5 r Bb4 D5 r D5 C5 Bb4 | C5:1 Eb5:.5 G5 r:2 | F#5:.5 r D5 C5 r A4 C5 Eb5 | D5:.5 r Bb4 G4 r:1 G5:.5 r"
    chords = "Gm Cm D7 Gm " * 2
    score = Score(140)
    score.tune(gm.TRUMPET, call, 0, 96, held=0.7)
    score.tune(gm.BRASS, call, 4, 96, held=0.7)
    score.tune(gm.FLUTE, call, 4, 80, 12, 0.7)
    score.accompany(gm.UPRIGHT_BASS, chords, "1..5..8.", 36, volume=88, held=1.8)
    score.accompany(gm.PIANO, chords, "8c.c.c.c", 58, volume=72)
    score.drum(gm.COWBELL, "x.x.x.xx", 8, volume=54)
    score.drum(gm.CONGA, "..x...xx", 8, volume=84)
    score.drum(gm.MARACAS, "xxxxxxxx", 8, volume=56)
    return score.loop(8)


@sound(trim=-1, loops=True)
def radio():
    """A dance band through a small loudspeaker."""
    croon = ("A4:1 C5:.5 D5 r F5:1.5 | F#5:1 D5:.5 C5 r A4:1.5 | B4:1 D5:.5 F5 r E5 D5:1 | C5:.5 Bb4 G4 E4 G4:1 r |"
             "A4:1 C5:.5 F5 r A5:1.5 | G5:.5 F5 D5 Bb4 D5:2 | E5:.5 G5 E5 C5 Bb4:1 G4 | F4:2 r")
    chords = "F D7 G7 C7 F Bb C7 F"
    score = Score(138, 0.16)
    score.tune(gm.MUTED_TRUMPET, croon, volume=100)
    score.accompany(gm.UPRIGHT_BASS, chords, "1353", 40, volume=82)
    score.accompany(gm.GUITAR, chords, "cccc", 55, volume=54, held=0.45)
    score.drum(gm.RIDE, "x.xxx.xx", 8, volume=52)
    return band(score.loop(8).mean(1), 260, 3800)


@sound(trim=-1, loops=True)
def piano_tune():
    score = Score(126)
    score.tune(gm.PIANO, THEME, volume=92, shift=12)
    score.accompany(gm.PIANO, THEME_CHORDS, "15351535", 45, volume=62)
    return score.loop(8).mean(1)


@sound(trim=-1, loops=True)
def piano_haunted():
    score = Score(76)
    score.tune(gm.PIANO, "D6:1 A5 G#5 A5 | F6:1.5 E6:.5 C#6:2 | D6:1 Bb5 A5 G#5 | A5:1 Eb5 D5+G#5:2", volume=78,
               held=1.5)
    score.accompany(gm.PIANO, "Dm Bbm Gm Ddim", "15851585", 31, volume=68, held=2)
    return score.loop(4).mean(1)
