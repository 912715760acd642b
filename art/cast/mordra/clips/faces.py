"""The face layer's clips. Only their morphs and eyes show."""

from cast.mordra.poses import STAND
from cast.rig.clip import Repertoire
from cast.rig.pose import changed

clips = Repertoire()


def _face(name, expression, **more):
    @clips.add(name, changed(STAND, face=expression, **more), loop=True, fade=0.15)
    def write(c):
        c.to(0.7, face={expression: 0.88})
        c.home(0.7)


_face("IdleFace", "Idle")
_face("AngryFace", "Angry")
_face("HappyFace", "Happy")
_face("ScaredFace", "Scared", pop=0.25)
_face("ShockedFace", "Shocked", pop=0.7)
_face("PainFace", "Pain")
_face("LowHitOnFace", "LowHit", cross=8)
