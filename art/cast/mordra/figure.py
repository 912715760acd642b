"""Puts Mordra together."""

from cast.mordra.body import BUILD, SKIRT_BONES, drape_skirt, make_body
from cast.mordra.head import BUN_BONE, in_head, make_head
from cast.rig.biped import SIDES, Biped
from cast.rig.limbs import shade_creases
from kit.materials import finish


def _solve_clothes(posture, pose):
    drape_skirt(posture, pose)
    posture.bend("Bun")


def make_mordra(detail=1):
    """Returns the figure and its face. A `detail` of 1.5 stands a close-up."""
    figure = Biped("Mordra", BUILD, [*SKIRT_BONES, BUN_BONE], _solve_clothes)
    figure.loose = {"Bun": ((0, 0, 0.1), 4.5), **{side + "SkirtHem": ((0, 0, -0.4), 4) for side, _ in SIDES}}
    body = make_body(detail)
    face, skin, hair = make_head(figure, detail)
    shade_creases(body + skin[:1] + hair)
    face.add_morphs()
    for name, parts in (("Body", body + hair), ("Face", skin)):
        figure.add_skin(parts, name).data.materials[0] = finish(name)

    with in_head():
        figure.socket("Mouth", "Head", (0, 0.12, -0.095))
        figure.socket("FaceCentre", "Head", (0, 0.1, 0))
        figure.socket("HeadTop", "Head", (0, 0, 0.33))
    return figure, face
