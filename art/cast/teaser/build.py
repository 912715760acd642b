"""The teaser's model and state machine."""

from cast.mordra.body import HEAD_CENTRE, HEAD_SCALE
from cast.mordra.figure import make_mordra
from cast.rig.animator import flow_list, states, write_animator
from cast.rig.biped import add_grips
from cast.rig.gltf import export_figure
from cast.teaser import face_paints
from cast.teaser.overlays import add_overlays
from cast.teaser.shows import clips as CLIPS

# In the order of TeaserModeAnimations, which starts at 1.
STATES = """IDLE SlapFromLeft SlapFromRight PunchOnFace PunchOnBelly LeftFootLowHit LeftFootHighHit RightFootLowHit
RightFootHighHit ChalkOnFace ChalkOnBody PaperOnFace PaperOnBody EggOnFace EggOnBody CakeOnFace CakeOnBody BombReaction
DefibrillatorReaction CockroachReaction Fall YourTimeIsOver SeeingNails Yawn IceBucketReaction Dance1 Dance2 Dance3
RatReaction FacePaintReaction GiftBoxRection HoneyBeeReaction SlingShotReactionOnFace RevolvingChairReaction
SlingShotReactionOnBody Knock""".split()


def dressed():
    figure, face = make_mordra(detail=1.5)
    # Paint goes on the skin, whose vertices come first; lids, lips and teeth read a blank corner.
    skin = figure.skins[1]
    points = [(vertex.co - HEAD_CENTRE) / HEAD_SCALE for vertex in skin.data.vertices]
    skin["picture_uvs"] = [value for index, point in enumerate(points)
                           for value in (face_paints.place(point.x, point.z) if index < face.skull_vertices
                                         else (0.02, 0.02))]
    add_overlays(figure, face)
    add_grips(figure)
    return figure


def build():
    export_figure(dressed(), CLIPS.values(), "teaser/mordra")
    write_animator("mordra_teaser", "teaser", f"""
# TeaserAnimationEvents takes the events.
model: teaser/mordra
parameters: {{State: Int, RotateRight: Trigger, RotateLeft: Trigger, Dizzy: Trigger, Stand: Trigger}}
layers:
  - start: IDLE
    select:
      by: State
      states: {flow_list(["~", *STATES])}
    transitions:
      - {{from: [RevolvingChairReaction, ChairDoze], to: ChairSpinRight, when: RotateRight}}
      - {{from: [RevolvingChairReaction, ChairDoze], to: ChairSpinLeft, when: RotateLeft}}
      - {{from: [ChairSpinRight, ChairSpinLeft], to: ChairDizzy, when: Dizzy}}
      - {{from: [ChairDoze, ChairDizzy], to: ChairStand, when: Stand}}
    states:{states(CLIPS.values())}

  - {{name: Effects, start: Effects}}
""")
