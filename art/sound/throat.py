"""A cartoon voice: harmonics and breath, shaped by formants that glide through a made-up language.

A line is written as syllables. Numbers after one are its tune, in semitones from the speaker's pitch; each `~` holds it
for another beat; a `.` is a beat of silence. So "ha3 ha7,2~~" is a short syllable and a long, falling one.
"""

import re
from dataclasses import dataclass

import numpy as np
from scipy.ndimage import gaussian_filter1d

from sound.synth import RATE, coloured_noise, count, dice, times, unit, wander, wave

FRAME_RATE = 400
BANDWIDTHS = (110, 130, 190, 260, 320)
UPPER_FORMANTS = (4000, 4900)


@dataclass(frozen=True)
class Manner:
    pitch: float = 250  # Hz.
    beat: float = 0.11  # Seconds that a plain vowel lasts.
    effort: float = 0.5  # 0 is soft and dull, 1 a bright shout.
    rasp: float = 0.15
    breath: float = 0.1
    quaver: float = 0.45  # Semitones.
    size: float = 1.0  # Scales the formants: a child's are higher.


@dataclass(frozen=True)
class Phone:
    formants: tuple = ()  # None of its own: it takes those of its vowel.
    seconds: float = 0  # None of its own: it is a vowel.
    voice: float = 1
    breath: float = 0
    friction: float = 0
    friction_pitch: float = 4000
    muffle: float = 0


def _stop(formants, burst_pitch, voiced):
    closure = Phone(formants, 0.04, 0.12 * voiced, muffle=1)
    burst = Phone(formants, 0.012, 0.4 * voiced, 0, 0.35, burst_pitch)
    return [closure, burst] + ([] if voiced else [Phone((), 0.025, 0, 0.3)])


LIPS, TEETH, PALATE = (300, 900, 2400), (300, 1900, 2900), (300, 2100, 2500)
PHONES = {
    "a": [Phone((900, 1400, 2850))],
    "e": [Phone((590, 2150, 2950), voice=0.9)],
    "i": [Phone((360, 2650, 3300), voice=0.75)],
    "o": [Phone((540, 920, 2800), voice=0.95)],
    "u": [Phone((370, 850, 2650), voice=0.75)],
    "x": [Phone((600, 1500, 2750), voice=0.85)],  # The vowel of "uh".
    "M": [Phone((290, 1200, 2500), voice=0.6, muffle=0.8)],  # A hum.
    "H": [Phone((750, 1400, 2700), voice=0, breath=0.5)],  # A breath.
    "S": [Phone(TEETH, voice=0, friction=0.3, friction_pitch=3600)],  # A long "sh".
    "m": [Phone((290, 1100, 2500), 0.06, 0.45, muffle=1)],
    "n": [Phone((290, 1700, 2800), 0.055, 0.45, muffle=0.9)],
    "l": [Phone((380, 1300, 3000), 0.05, 0.6, muffle=0.3)],
    "r": [Phone((420, 1300, 1800), 0.02, level) for level in (0.6, 0.15, 0.6, 0.2)],
    "w": [Phone((330, 700, 2500), 0.06, 0.55)],
    "y": [Phone((310, 2600, 3300), 0.055, 0.6)],
    "h": [Phone((), 0.06, 0.03, 0.45)],
    "s": [Phone(TEETH, 0.085, 0, 0, 0.2, 7000)],
    "c": [Phone(TEETH, 0.085, 0, 0, 0.26, 3600)],  # "sh".
    "z": [Phone(TEETH, 0.06, 0.3, 0, 0.12, 6000, 0.7)],
    "f": [Phone(LIPS, 0.07, 0, 0.05, 0.09, 5000)],
    "v": [Phone(LIPS, 0.05, 0.35, 0, 0.05, 4500, 0.7)],
    **{
        letter: _stop(place, burst, letter in "bdg")
        for letters, place, burst in (("bp", LIPS, 1000), ("dt", TEETH, 4800), ("gk", PALATE, 2300))
        for letter in letters
    },
}


def _tracks(line, manner):
    """One row a frame: three formants, voice, breath, friction, its pitch, muffle, and the tune."""
    rows = []

    def hold(phone, formants, seconds, tune, swell=(1, 1), glides=False):
        frames = max(2, round(seconds * FRAME_RATE))
        # A vowel that follows a vowel glides slowly out of it.
        start = np.array(rows[-1][:3] if glides else formants)
        shapes = start + np.outer(np.linspace(0, 1.5, frames).clip(0, 1), formants - start)
        rows.extend([
            *shape, phone.voice * level, phone.breath * level, phone.friction *
            level, phone.friction_pitch, phone.muffle, note
        ] for shape, note, level in zip(shapes, np.interp(np.linspace(0, 1, frames), np.linspace(0, 1, len(tune)),
                                                          tune), np.linspace(*swell, frames)))

    def rest(seconds):
        hold(Phone(voice=0), rows[-1][:3], seconds, [rows[-1][-1]])

    for word in line.split():
        if set(word) == {"."}:
            rest(manner.beat * len(word))
            continue
        letters, notes, holds = re.fullmatch(r"([A-Za-z]+)([-\d,]*)(~*)", word).groups()
        tune = [float(note) for note in (notes or "0").split(",")]
        tune = tune if len(tune) > 1 else [tune[0] - 0.4, tune[0] + 0.3, tune[0] - 0.4]
        phones = [phone for letter in letters for phone in PHONES[letter]]
        vowels = [phone for phone in phones if not phone.seconds]
        share = manner.beat * (1 + len(holds)) * dice.uniform(0.92, 1.1) / len(vowels)
        stress = min(1.15, 0.85 + max(tune) * 0.025)
        sung = 0
        for phone in phones:
            along = np.array([sung]) if phone.seconds else np.linspace(sung, sung + 1, 12)
            notes = np.interp(along / len(vowels), np.linspace(0, 1, len(tune)), tune)
            swell = stress * (1 - 0.3 * along[[0, -1]] / len(vowels))
            formants = phone.formants or vowels[min(sung, len(vowels) - 1)].formants
            hold(phone, formants, phone.seconds or share, notes, swell, glides=sung > 0 and not phone.seconds)
            sung += not phone.seconds
    rest(0.08)
    tracks = np.array([[*rows[0][:3], 0, 0, 0, *rows[0][6:]]] * 8 + rows, float)
    smoothing = (0.016, 0.016, 0.016, 0.007, 0.007, 0.003, 0.002, 0.008, 0.018)  # Seconds.
    return [gaussian_filter1d(track, seconds * FRAME_RATE) for track, seconds in zip(tracks.T, smoothing)]


def _tract(frequency, formants, widening=1):
    """The complex response of the throat and mouth."""
    response = 1
    for centre, width in zip(formants, BANDWIDTHS):
        response = response / (1 - (frequency / centre) ** 2 + 1j * frequency * width * widening / centre**2)
    return response


def speak(line, manner):
    *formants, voice, breath, friction, friction_pitch, muffle, tune = _tracks(line, manner)
    frames = np.arange(len(tune)) / FRAME_RATE
    seconds = len(tune) / FRAME_RATE

    def sampled(track):
        return np.interp(times(seconds), frames, track)

    unsteadiness = manner.quaver * wave(seconds, 6.3) + 0.25 * wander(
        seconds, 14) + (0.1 + manner.rasp * 0.45) * wander(seconds, 170)
    pitch = manner.pitch * 2 ** ((sampled(tune) + unsteadiness) / 12)
    frame_pitch = np.interp(frames, times(seconds), pitch)
    # A screaming mouth opens wider, which keeps the first formant above the note.
    formants[0] = np.maximum(formants[0], frame_pitch * 1.05 / manner.size)
    formants = [
        track * manner.size for track in (*formants, *(np.full(len(frames), upper) for upper in UPPER_FORMANTS))
    ]

    numbers = np.arange(1, int(7500 / pitch.min()) + 1)[:, None]
    frequencies = numbers * frame_pitch
    strengths = _tract(frequencies, formants, 1 + frame_pitch / 900) * numbers ** (manner.effort * 0.9 - 1.45)
    strengths *= (frequencies < 7500) * (1 + (frequencies / 2000) ** 2) / (1 + muffle * (frequencies / 650) ** 2)
    strengths *= voice / np.sqrt((abs(strengths) ** 2).sum(0))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    voiced = sum((sampled(strength) * np.exp(1j * number * phase)).real for number, strength in enumerate(strengths, 1))
    # Rasp is every other pulse of the vocal folds coming weaker.
    voiced *= 1 + manner.rasp * (np.sin(phase / 2) * (0.8 + 0.5 * wander(seconds, 25)) + 0.4 * wander(seconds, 90))

    def evened(spectrum):
        return spectrum / np.sqrt((spectrum**2).mean(0))

    def breath_spectrum(frequency, time):
        return evened(
            abs(_tract(frequency, [np.interp(time, frames, track)
                                   for track in formants], 2)) * frequency / (frequency + 900))

    def friction_spectrum(frequency, time):
        return evened(np.exp(-2.5 * np.log2(frequency / np.interp(time, frames, friction_pitch)) ** 2))

    air = sampled(breath) * 0.4 + sampled(voice * (1 - muffle)) * manner.breath * (0.3 + 0.2 * np.cos(phase))
    noise = coloured_noise(seconds, breath_spectrum) * air + coloured_noise(seconds,
                                                                            friction_spectrum) * sampled(friction) * 0.7
    return unit(voiced + noise[:count(seconds)])
