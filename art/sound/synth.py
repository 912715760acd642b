"""Signals as numpy arrays. Lengths are in seconds and frequencies in hertz."""

import numpy as np
from scipy import signal

RATE = 32000
dice = np.random.default_rng()


def reseed(seed):
    dice.bit_generator.state = np.random.default_rng(seed).bit_generator.state


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(count(seconds)) / RATE


def unit(sound):
    return sound / max(abs(sound).max(), 1e-9)


def curve(seconds, *values):
    """Runs through the values at even intervals."""
    return np.interp(np.linspace(0, 1, count(seconds)), np.linspace(0, 1, len(values)), values)


def shaped(sound, *levels):
    return sound * curve(len(sound) / RATE, *levels)


def struck(sound, attack=0.002):
    """Rises at once and dies away by the sound's end."""
    along = np.linspace(0, 1, len(sound))
    return sound * np.exp(-5 * along) * (1 - along**4) * np.minimum(1, np.arange(len(sound)) / (attack * RATE))


def faded(sound, seconds=0.02):
    ramp = np.minimum(1, np.arange(len(sound)) / (seconds * RATE))
    return (sound.T * ramp * ramp[::-1]).T


def wander(seconds, rate):
    """A smooth random drift of about -1..1 that turns `rate` times a second."""
    return curve(seconds, *dice.uniform(-1, 1, int(seconds * rate) + 2))


def wave(seconds, rate):
    return np.sin(2 * np.pi * rate * times(seconds))


def tone(frequencies, harmonics=(1,)):
    """Follows an array of frequencies, with the given strength of each harmonic."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return unit(sum(level * np.sin(n * phase) * (n * frequencies < RATE * 0.45)
                    for n, level in enumerate(harmonics, 1)))


def buzz(frequencies):
    return tone(frequencies, 1 / np.arange(1, 30))


def band(sound, low, high, order=2):
    return unit(signal.sosfilt(signal.butter(order, (low, high), "bandpass", fs=RATE, output="sos"), sound))


def hiss(seconds, low, high):
    return band(dice.normal(size=count(seconds)), low, high)


def resonate(sound, frequencies, sharpness):
    return unit(sum(signal.lfilter(*signal.iirpeak(frequency, sharpness, RATE), sound) for frequency in frequencies))


def coloured_noise(seconds, spectrum):
    """Noise whose strength is spectrum(frequency, time), given a column of frequencies and a row of times."""
    frequencies, moments, frames = signal.stft(dice.normal(size=count(seconds)), RATE, nperseg=256, noverlap=192)
    return signal.istft(frames * spectrum(frequencies[:, None] + 1, moments), RATE, nperseg=256,
                        noverlap=192)[1][:count(seconds)]


def sweep(seconds, centres, octaves=0.6):
    """A band of noise whose centre runs through `centres`."""

    def spectrum(frequency, time):
        centre = np.interp(time, np.linspace(0, seconds, len(centres)), centres)
        return np.exp(-0.5 * (np.log2(frequency / centre) / octaves) ** 2)

    return unit(coloured_noise(seconds, spectrum))


def mix(*layers):
    """Each layer is a sound, or (start, sound)."""
    placed = [(count(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def repeated(make, number, gap, looseness=0.0):
    """`number` fresh sounds from make(), `gap` apart give or take the fraction `looseness`."""
    return mix(*(((index + dice.uniform(0, looseness)) * gap, make() * dice.uniform(1 - looseness / 2, 1))
                 for index in range(number)))


def strewn(make, number, seconds):
    return unit(mix(*((dice.uniform(0, seconds), make() * dice.uniform(0.2, 1)) for _ in range(number))))


def in_room(sound, seconds=0.3, wetness=0.18):
    tail = struck(hiss(seconds, 150, 4500), 0.012)
    return mix(sound, signal.fftconvolve(sound, tail / np.sqrt((tail**2).sum())) * wetness)


def wrapped(sound, seconds):
    """Folds whatever rings on past `seconds` back onto the start, so that the sound loops."""
    length = count(seconds)
    padded = np.concatenate([sound, np.zeros((-len(sound) % length, *sound.shape[1:]))])
    return padded.reshape(-1, length, *sound.shape[1:]).sum(0)


def seamless(sound, overlap=0.3):
    """Makes a loop of a steady sound by fading its end into its start. It becomes `overlap` shorter."""
    ramp = np.minimum(1, np.arange(len(sound)) / count(overlap))
    return wrapped(sound * np.sqrt(ramp * ramp[::-1]), len(sound) / RATE - overlap)
