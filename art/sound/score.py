"""Writes tunes and accompaniments as MIDI, and has FluidSynth play them. Every bar has four beats."""

import re
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from sound.synth import RATE, dice, wrapped

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
TICKS = 480
DRUM_CHANNEL = 9

# General MIDI programs.
PIANO, ELECTRIC_PIANO, HARPSICHORD, CLAVINET, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE = 0, 4, 6, 7, 8, 9, 10, 11
MARIMBA, XYLOPHONE, ORGAN, ACCORDION, GUITAR, UPRIGHT_BASS, SLAP_BASS, SYNTH_BASS = 12, 13, 19, 21, 26, 32, 36, 38
TREMOLO, PIZZICATO, HARP, TIMPANI, STRINGS, TRUMPET, TROMBONE, TUBA = 44, 45, 46, 47, 48, 56, 57, 58
MUTED_TRUMPET, BRASS, SAXOPHONE, BASSOON, CLARINET, FLUTE = 59, 61, 65, 70, 71, 73
# General MIDI drums.
KICK, RIM, SNARE, CLAP, HAT, OPEN_HAT, CRASH, RIDE, COWBELL, CONGA, MARACAS, HIGH_BLOCK, LOW_BLOCK = (
    36, 37, 38, 39, 42, 46, 49, 51, 56, 63, 70, 76, 77)

CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "dim": (0, 3, 6)}


def _semitone(letter, accidental):
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def _note(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return _semitone(letter, accidental) + 12 * (int(octave) + 1)


class Score:
    def __init__(self, tempo, swing=0.0):
        """`swing` delays each off-beat by that fraction of a beat."""
        self.tempo, self.swing = tempo, swing
        self.channels, self.events = {}, []

    def _play(self, program, note, beat, length, volume):
        channel = DRUM_CHANNEL if program is None else self.channels.setdefault(program, len(self.channels))
        start, end = (round((time + self.swing * (time % 1 == 0.5)) * TICKS) for time in (beat, beat + length))
        velocity = int(np.clip(volume + 6 * (beat % 2 == 0) + dice.integers(-4, 5), 1, 127))
        self.events += [(start, mido.Message("note_on", channel=channel, note=note, velocity=velocity)),
                        (max(start + 1, end - 4), mido.Message("note_off", channel=channel, note=note))]

    def tune(self, program, text, bar=0, volume=90, shift=0, held=0.9):
        """Notes such as "F#4:.5", chords joined by +, and r for a rest. A length holds until the next is given."""
        beat, length = bar * 4, 1.0
        for measure in text.split("|"):
            for word in measure.split():
                names, _, given = word.partition(":")
                length = float(given or length)
                for name in names.split("+") if names != "r" else []:
                    self._play(program, _note(name) + shift, beat, length * held, volume)
                beat += length
            if "|" in text and abs(beat - round(beat / 4) * 4) > 1e-6:
                raise ValueError(f"This bar is not four beats long: {measure}")

    def accompany(self, program, chords, pattern, lowest, bar=0, volume=75, held=0.8):
        """A chord a bar. The pattern divides each bar: 1, 3, 5 and 8 are notes, c is the chord and . a rest."""
        step = 4 / len(pattern)
        for index, chord in enumerate(chords.split()):
            letter, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
            root, intervals = lowest + (_semitone(letter, accidental) - lowest) % 12, CHORDS[kind]
            notes = {"1": [root], "3": [root + intervals[1]], "5": [root + intervals[2]], "8": [root + 12], ".": [],
                     "c": [lowest + (root + interval - lowest) % 12 for interval in intervals]}
            for position, sign in enumerate(pattern):
                for note in notes[sign]:
                    self._play(program, note, (bar + index) * 4 + position * step, step * held, volume)

    def drum(self, note, pattern, bars, bar=0, volume=70):
        for index in range(bars):
            for position, sign in enumerate(pattern):
                if sign == "x":
                    self._play(None, note, (bar + index) * 4 + position * 4 / len(pattern), 0.1, volume)

    def _midi(self):
        track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self.tempo))])
        for program, channel in self.channels.items():
            track.append(mido.Message("program_change", channel=channel, program=program))
            track.append(
                mido.Message("control_change", channel=channel, control=10,
                             value=64 + (-1)**channel * min(channel * 9, 30)))
            track.append(mido.Message("control_change", channel=channel, control=91, value=45))
        now = 0
        for tick, message in sorted(self.events, key=lambda event: event[0]):
            track.append(message.copy(time=tick - now))
            now = tick
        track.append(mido.MetaMessage("end_of_track", time=TICKS * 4))
        return mido.MidiFile(ticks_per_beat=TICKS, tracks=[track])

    def render(self):
        if not SOUND_FONT.exists():  # FluidSynth would write silence and succeed.
            raise FileNotFoundError(SOUND_FONT)
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            self._midi().save(midi)
            subprocess.run([
                "fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r",
                str(RATE), "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi
            ], check=True, capture_output=True)
            return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)

    def loop(self, bars):
        return wrapped(self.render(), bars * 4 * 60 / self.tempo)

    def mono(self):
        return self.render().mean(1)
