"""Writes state machines (docs/animation.md), so that their events cannot fall out of step with the clips."""

import textwrap
from collections import defaultdict

from kit.paths import ROOT, writable

STATE_INDENT = " " * 6


def states(clips, events=True):
    """A layer's `states`, each with its clip's looping, fade and events."""
    lines = []
    for clip in clips:
        settings = [f"fade: {clip.fade}",
                    *([f"next: {clip.then}"] if clip.then else [] if clip.loop else ["once: true"])]
        moments = defaultdict(list)
        for time, name in sorted(clip.events if events else (), key=lambda event: event[0]):
            moments[round(time, 2)].append(name)
        if moments:
            lines += [f"{clip.name}:", *(f"  {setting}" for setting in settings), "  events:",
                      *(f"    {time:g}: [{', '.join(names)}]" for time, names in moments.items())]
        else:
            lines.append(f"{clip.name}: {{{', '.join(settings)}}}")
    return "\n" + textwrap.indent("\n".join(lines), STATE_INDENT)


def flow_list(names):
    return "[" + f"\n{STATE_INDENT}  ".join(textwrap.wrap(", ".join(names), 100)) + "]"


def write_animator(name, source, text):
    """`source` is the folder under art/cast/ that a change belongs in."""
    writable(ROOT / "content" / "animators" / f"{name}.yaml").write_text(f"# Made by art/cast/{source}; change it there.{text}")
