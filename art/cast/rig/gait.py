"""Walks and runs on the spot. A planted foot slides back at exactly the ground speed, so that it grips in the game."""

from math import cos, pi, radians, sin

import numpy as np

from cast.rig.pose import foot

TOE_LENGTH = 0.12  # From the ankle to the ball of the foot, about which the heel lifts.


def stride(clip, speed, seconds, planted, lift, bounce, sway, swing=None, footsteps=()):
    """Fills the clip with two steps, left then right.

    `speed` is metres a second and `planted` the share of the cycle that a foot spends on the ground. `lift` and
    `bounce` are metres, `sway` degrees. `swing` is the hand's (backmost, foremost) pose.
    """
    reach = speed * seconds * planted / 2
    running = planted < 0.5

    def foot_at(phase):
        if phase < planted:
            t = phase / planted
            forward, up, toe = reach * (1 - 2 * t), 0, np.interp(t, (0, 0.2, 0.62, 1), (16, 0, 0, -38))
        else:
            t = (phase - planted) / (1 - planted)
            forward = -reach * cos(pi * t) - reach * 0.3 * sin(2 * pi * t)
            up, toe = lift * sin(pi * t**0.8), np.interp(t, (0, 0.25, 0.85, 1), (-38, -55, 14, 16))
        return foot(-0.015, forward - 0.03, up + TOE_LENGTH * sin(radians(max(0, -toe))), toe, 7)

    def overlay(time, pose):
        phase = time / seconds
        angle = 2 * pi * phase
        rise = cos(2 * (angle - pi * planted)) * (-1 if running else 1)  # Highest over the foot, unless in flight.
        pose["left_foot"], pose["right_foot"] = foot_at(phase % 1), foot_at((phase + 0.5) % 1)
        pose["at"] = pose["at"] + (-0.002 * sway * sin(angle), 0, bounce * (rise - 1))
        pose["hips"] = pose["hips"] + (0, 0.5 * sway * sin(angle), sway * cos(angle))
        pose["spine"] = pose["spine"] + (-1.5 * rise, -0.8 * sway * sin(angle), -1.8 * sway * cos(angle))
        pose["head"] = pose["head"] + (2.5 * sin(2 * angle), 0.3 * sway * sin(angle), 0.8 * sway * cos(angle))
        if swing:
            for side, sign in (("right", 1), ("left", -1)):
                pose[side] = swing[0] + (swing[1] - swing[0]) * (0.5 + 0.5 * sign * cos(angle - 0.3))

    clip.hold(seconds)
    clip.overlays.append(overlay)
    clip.events += [(seconds * phase, name) for phase, name in zip((0.04, 0.54), footsteps)]
