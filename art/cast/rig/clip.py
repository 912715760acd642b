"""Clips are written as key poses in order. Arcs, overshoot and breathing are added when they are sampled."""

from dataclasses import dataclass, field
from math import ceil, pi, sin

import numpy as np

from cast.rig.pose import PLACES, changed, mirrored, moved

FRAMES_PER_SECOND = 24
LEAST_FRAMES = 24

EASINGS = {
    "smooth": lambda t: t * t * (3 - 2 * t),
    "snap": lambda t: 1 - (1 - t) ** 3,  # A blow, a start, the way up of a jump.
    "drop": lambda t: t * t,  # A fall, a stamp.
    "steady": lambda t: t,
}

# Channels that trail their keys on a spring: (frequency in hertz, damping). The looser, the more follow-through.
SPRINGS = {"spine": (5, 0.5), "head": (4.2, 0.42), "left": (5.5, 0.6), "right": (5.8, 0.6), "neck": (5, 0.3),
           "squash": (6, 0.25), "flare": (3, 0.35)}


@dataclass
class Key:
    time: float
    pose: dict
    easing: str = "smooth"


@dataclass
class Clip:
    name: str
    keys: list
    loop: bool = False
    fade: float = 0.25  # Seconds in which the state blends in.
    then: str = ""  # The state that follows when the clip ends.
    props: tuple = ()  # What she holds meanwhile, for the contact sheets.
    events: list = field(default_factory=list)
    overlays: list = field(default_factory=list)  # Functions (time, pose) that change the pose.

    @property
    def length(self):
        return self.keys[-1].time

    @property
    def pose(self):
        return self.keys[-1].pose

    def to(self, seconds, *poses, easing="smooth", **channels):
        """The next key: the last one with these changes."""
        self.keys.append(Key(self.length + seconds, changed(self.pose, *poses, **channels), easing))

    def snap(self, seconds, *poses, **channels):
        self.to(seconds, *poses, easing="snap", **channels)

    def drop(self, seconds, *poses, **channels):
        self.to(seconds, *poses, easing="drop", **channels)

    def hold(self, seconds):
        self.to(seconds)

    def home(self, seconds):
        """Back to the first pose."""
        self.to(seconds, self.keys[0].pose)

    def alternate(self, times, seconds, first, second):
        for _ in range(times):
            self.to(seconds, first)
            self.to(seconds, second)

    def other_side(self, seconds):
        self.to(seconds, mirrored(self.pose))

    def tremble(self, seconds, hertz=7, **amplitudes):
        """Holds the pose while the channels quiver by so much."""
        start = self.length
        self.hold(seconds)

        def overlay(time, pose):
            if start < time < start + seconds:
                strength = min(1, (time - start) / 0.08, (start + seconds - time) / 0.15)
                for index, (channel, amplitude) in enumerate(amplitudes.items()):
                    wave = sin(2 * pi * hertz * (time - start) + index * 1.3)
                    pose[channel] = pose[channel] + np.array(amplitude) * wave * strength

        self.overlays.append(overlay)

    def event(self, *names):
        """Calls these on her components at the last key."""
        self.events += [(self.length, name) for name in names]

    def mirror(self):
        """Swaps left and right in all the keys so far."""
        self.keys = [Key(key.time, mirrored(key.pose), key.easing) for key in self.keys]

    def sample(self):
        """The times of the frames, and the pose at each."""
        times = np.linspace(0, self.length, max(LEAST_FRAMES, 4 * ceil(self.length * FRAMES_PER_SECOND / 4)) + 1)
        poses = [self._between_keys(time) for time in times]
        for channel in SPRINGS.keys() & poses[0].keys():
            trailed = spring([pose[channel] for pose in poses], times[1], *SPRINGS[channel], self.loop)
            for pose, value in zip(poses, trailed):
                pose[channel] = value
        for time, pose in zip(times, poses):
            for overlay in (*self.overlays, self._live):
                overlay(time, pose)
        return times, poses

    def _between_keys(self, time):
        after = next((key for key in self.keys[1:] if key.time >= time), self.keys[-1])
        before = self.keys[[key is after for key in self.keys].index(True) - 1]
        t = EASINGS[after.easing](min(1, (time - before.time) / (after.time - before.time)))
        pose = {channel: value + (after.pose[channel] - value) * t for channel, value in before.pose.items()}
        arc = sin(pi * t)
        for side in pose.keys() & {"left", "right"}:
            start, end = (key.pose[side][PLACES].reshape(-1, 4).sum(axis=0) for key in (before, after))
            pose[side] = moved(pose[side], forward=arc * 0.3 * max(0, np.linalg.norm(end - start) - 0.2))
        for side in pose.keys() & {"left_foot", "right_foot"}:
            start, end = before.pose[side], after.pose[side]
            if max(start[2], end[2]) < 0.02 and after.easing != "steady":
                pose[side][2] += arc * min(0.1, 0.4 * np.linalg.norm(end[:2] - start[:2]))
        return pose

    def _live(self, time, pose):
        """A figure at rest still breathes."""
        if self.length < 1.5 or "stretch" not in pose:
            return
        pose["stretch"] = pose["stretch"] + 0.004 * sin(2 * pi * time / self.length * max(1, round(self.length / 2.6)))


def spring(targets, step, frequency, damping, loop):
    """Where a weight on a spring is, frame by frame, as its other end goes through `targets`."""
    substeps = 6
    position, velocity = targets[0] * 1.0, targets[0] * 0.0
    rate, tick = 2 * pi * frequency, step / substeps
    for _ in range(3 if loop else 1):
        followed = [position]
        for previous, target in zip(targets, targets[1:]):
            for substep in range(1, substeps + 1):
                pull = previous + (target - previous) * substep / substeps - position
                velocity = velocity + (rate * rate * pull - 2 * damping * rate * velocity) * tick
                position = position + velocity * tick
            followed.append(position)
    return followed


class Repertoire(dict):
    """Clips by name. `@repertoire.add("Yawn", start)` marks a function that writes the keys into a new clip."""

    def add(self, name, start, **options):
        def write(author):
            clip = self[name] = Clip(name, [Key(0, start)], **options)
            author(clip)
            return author

        return write
