"""Mordra as she lives in the house and in the match."""

from cast.mordra.animators import write_animators
from cast.mordra.clips import dances, faces, moving, pranks, routine, seated
from cast.mordra.figure import make_mordra
from cast.mordra.overlays import add_overlays
from cast.mordra.props import add_props
from cast.rig.biped import add_grips
from cast.rig.gltf import export_figure

CLIPS = {**moving.clips, **routine.clips, **seated.clips, **dances.clips, **pranks.clips, **faces.clips}


def dressed(detail=1):
    figure, face = make_mordra(detail)
    add_props(figure)
    add_overlays(figure, face)
    add_grips(figure)
    return figure


def build():
    export_figure(dressed(), CLIPS.values(), "cast/mordra")
    write_animators(CLIPS)
