"""Colours are written as six hexadecimal digits in sRGB, such as "853a78"."""

import numpy as np


def srgb(colour):
    return np.array([int(colour[i:i + 2], 16) / 255 for i in (0, 2, 4)])


def linear(colour):
    return srgb(colour) ** 2.2


def mix(first, second, fraction):
    blend = srgb(first) * (1 - fraction) + srgb(second) * fraction
    return "".join(f"{round(channel * 255):02x}" for channel in blend)


def smoothstep(start, end, value):
    """0 at `start`, 1 at `end`, and eased between. Either may be the greater."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)
