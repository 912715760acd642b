"""The cat's clips and state machine."""

from math import cos, pi, sin

from cast.cat.figure import LEGS, STAND
from cast.cat.figure import make_cat as dressed
from cast.rig.animator import flow_list, states, write_animator
from cast.rig.clip import Repertoire
from cast.rig.gltf import export_figure
from cast.rig.pose import changed


def _legs(end, upper, paw=0):
    return {side + end + part: (angle, 0, 0) for side in ("Left", "Right") for part,
            angle in (("", upper), ("Paw", paw))}


SITTING = changed(STAND, _legs("Front", 42), _legs("Hind", -30, -5), at=(0, 0.03, -0.12), Hips=(-48, 0, 0),
                  Chest=(6, 0, 0),
                  Head=(40, 0, 0), Tail=(25, 40, 0))

CLIPS = Repertoire()


@CLIPS.add("Sit", SITTING, loop=True)
def sit(c):
    c.alternate(2, 0.7, dict(TailTip=(0, 35, 0), Head=(40, 10, 15)), dict(TailTip=(0, -30, 0), Head=(40, -6, -12)))
    c.home(0.6)


@CLIPS.add("Meow", SITTING, loop=True)
def meow(c):
    """Paws at the bars, and cries."""
    c.alternate(3, 0.16, dict(RightFront=(-50, 0, 0), RightFrontPaw=(20, 0, 0)),
                dict(RightFront=(-15, 0, 0), RightFrontPaw=(50, 0, 0)))
    c.to(0.35, SITTING, Head=(12, 8, 0), Jaw=(40, 0, 0), TailTip=(0, 35, 0))
    c.tremble(0.6, Jaw=(5, 0, 0))
    c.home(0.5)
    c.hold(0.6)


def _gait(name, seconds, swing, phases, bound):
    @CLIPS.add(name, STAND, loop=True, fade=0.15)
    def write(c):
        def overlay(time, pose):
            angle = 2 * pi * time / seconds
            for (leg, *_), phase in zip(LEGS, phases):
                pose[leg] = (swing * sin(angle + 2 * pi * phase), 0, 0)
                pose[leg + "Paw"] = (50 * max(0, -cos(angle + 2 * pi * phase)), 0, 0)
            pose.update(at=(0, 0, bound * 0.03 * (1 + sin(angle))), Hips=(-10 * bound * cos(angle), 0, 0),
                        Tail=(-45 * bound, 10 * sin(angle), 0), TailTip=(0, -18 * cos(angle), 0),
                        Head=(3 * sin(2 * angle), 0, 0))

        c.hold(seconds)
        c.overlays.append(overlay)


_gait("Walk", 0.7, 28, (0, 0.5, 0.5, 0), bound=0)
_gait("Run", 0.36, 58, (0, 0.5, 0.08, 0.58), bound=1)


def build():
    export_figure(dressed(), CLIPS.values(), "cast/cat")
    write_animator("cat", "cat", f"""
model: cast/cat
parameters: {{State: Int}}
layers:
  - select: {{by: State, states: {flow_list(CLIPS)}}}
    states:{states(CLIPS.values())}
""")
