"""The whole child, 1.55 m to the top of the cap."""

from math import cos, exp, pi, sin

from mathutils import Vector

from cast.rig import limbs
from cast.rig.biped import SIDES, Biped, Build, add_grips, sided
from cast.rig.face import Face, Features
from cast.rig.figure import weighted
from kit.materials import finish, tint
from kit.placement import at, current_frame
from kit.shapes import ball, box, fuse, lathe, torus, tube

SKIN, HAIR, CAP, PEAK, WHITE = "f6c39c", "7a4020", "e5403f", "a21f2e", "fff8ec"
JUMPER, RIBBING, SHORTS, SATCHEL = "ffc63a", "f0962a", "3a62b0", "2fb0a0"

HEAD_CENTRE, HEAD_SCALE = Vector((0, 0.01, 1.3)), 1.4
EYE = (0.05, 0.089, 0.0)
BUILD = Build(pelvis="Pelvis", spine=0.78, chest=0.9, neck=1.08, head=1.15, hip=(0.075, 0, 0.68),
              knee=(0.075, 0.012, 0.39),
              ankle=(0.075, 0, 0.09), shoulder=(0.15, 0, 1.02), elbow=(0.205, -0.015, 0.82), wrist=(0.245, 0, 0.63),
              eye=HEAD_CENTRE + Vector(EYE) * HEAD_SCALE, hand_size=0.85)
FEATURES = Features(eye=EYE, eye_radius=0.033, iris="a0622c", iris_size=0.62, lid=0.7, lid_colour=SKIN,
                    brow=((0.022, 0.05, 0.005), (0.045, 0.058, 0.007), (0.066, 0.056, 0.006), (0.08, 0.047, 0.003)),
                    brow_colour=HAIR, mouth_height=-0.07, mouth_width=0.034, resting_smile=0.9, lip_colour="c8705c",
                    lip_thickness=0.0026, cheek=(0.075, 0.08, -0.05), skin=SKIN)


def _head():
    blobs = [ball((0, 0, 0.01), (0.125, 0.118, 0.12), SKIN, sides=24),
             ball((0, 0.022, -0.045), (0.113, 0.098, 0.082), SKIN, sides=24),
             ball((0, 0.124, -0.03), (0.02, 0.02, 0.016), SKIN)]
    blobs += [ball((sign * 0.13, 0, -0.015), (0.022, 0.016, 0.03), SKIN) for _, sign in SIDES]
    skull = fuse(blobs, SKIN, 0.004, 12, 1500)
    to_head = current_frame().inverted()
    return tint(skull, "f08a70", lambda point: 0.7 * sum(
        exp(-(to_head @ point - sided((0.078, 0.085, -0.045), sign)).length_squared / 0.0007) for _, sign in SIDES))


def _hair_and_cap():
    ball((0, -0.025, 0.02), (0.128, 0.11, 0.11), HAIR, sides=14)
    for tuft in range(13):
        angle = tuft * 2 * pi / 13 + 0.1
        x, y, tip = sin(angle), cos(angle), 0.068 if cos(angle) > 0.6 else 0.02 if cos(angle) > -0.2 else -0.05
        tube([(0.085 * x, 0.078 * y, 0.1, 0.026), (0.112 * x, 0.104 * y, (0.1 + tip) / 2, 0.023),
              (0.135 * x + 0.015, 0.125 * y, tip, 0.003)], HAIR, 6, 2)
    with at((0, -0.012, 0.075), rx=15, rz=-22):
        lathe((0, 0, 0), [(0.134, 0), (0.125, 0.045), (0.08, 0.092), (0.005, 0.105)], CAP, 18)
        ball((0, 0.135, 0.012), (0.098, 0.09, 0.009), PEAK, sides=14)
        ball((0, 0, 0.107), 0.014, WHITE, sides=8)
        with at((0, 0.115, 0.055), rx=28):
            ball((0, 0, 0), (0.028, 0.006, 0.024), WHITE, sides=10)


def _trunk():
    lathe((0, 0, 0), [(0.1, 0.6), (0.145, 0.66), (0.138, 0.75)], SHORTS, 16, 2, 0.75)
    lathe((0, 0, 0), [(0.146, 0.72), (0.15, 0.76)], RIBBING, 16, 1, 0.78)
    lathe((0, 0, 0), [(0.15, 0.755), (0.155, 0.83), (0.145, 0.98), (0.115, 1.06), (0.04, 1.095)], JUMPER, 16, 2, 0.78)
    lathe((0, 0, 0), [(0.155, 0.88), (0.152, 0.925)], WHITE, 16, 1, 0.79, caps=False)
    torus((0, 0, 1.09), 0.055, 0.02, RIBBING, 12)
    tube([(0, 0, 1.07, 0.04), (0, 0, 1.2, 0.04)], SKIN, 8, 2)


def _satchel():
    ball((0, -0.175, 0.92), (0.125, 0.075, 0.15), SATCHEL, 0.55)
    box((0, -0.25, 0.87), (0.16, 0.04, 0.11), "238a80", 0.018)
    tube([(0.06, -0.18, 1.0, 0.012), (0.09, -0.19, 1.17, 0.012)], "c98f52", 4, 1)  # A ruler.
    for _, sign in SIDES:
        tube([(sign * x, y, z, 0.016) for x, y, z in ((0.07, -0.13, 1.03), (0.085, -0.02, 1.078), (0.09, 0.075, 1.03),
                                                      (0.11, 0.088, 0.92), (0.145, 0.0, 0.85), (0.1, -0.13, 0.83))],
             "238a80", 5, 2)


def sleeve(build, sign, sides=10):
    shoulder, elbow, wrist = (sided(point, sign) for point in (build.shoulder, build.elbow, build.wrist))
    ball(shoulder, 0.056, JUMPER, sides=sides)
    tube([(*shoulder, 0.054), (*shoulder.lerp(elbow, 0.75), 0.046), (*elbow, 0.046), (*elbow.lerp(wrist, 0.3), 0.045),
          (*elbow.lerp(wrist, 0.8), 0.04)], JUMPER, sides, 2)
    tube([(*elbow.lerp(wrist, 0.78), 0.035), (*elbow.lerp(wrist, 0.98), 0.031)], RIBBING, sides, 1)


def _leg(sign):
    with at((sign * BUILD.hip[0], 0, 0)):
        lathe((0, 0.005, 0), [(0.068, 0.46), (0.072, 0.56), (0.072, 0.68), (0.03, 0.73)], SHORTS, 12, 1)
        tube([(0, 0.008, 0.5, 0.044), (0, 0.012, 0.43, 0.04), (0, 0.014, 0.39, 0.042), (0, 0.008, 0.34, 0.038),
              (0, 0, 0.2, 0.032)], SKIN, 10, 1)
        lathe((0, 0, 0), [(0.036, 0.08), (0.036, 0.15), (0.041, 0.24)], WHITE, 10, 1)
        lathe((0, 0, 0), [(0.041, 0.2), (0.042, 0.22)], CAP, 10, 1, caps=False)
        ball((0, 0.04, 0.055), (0.052, 0.108, 0.05), CAP, 0.75, 12)
        ball((0, 0.105, 0.042), (0.047, 0.052, 0.036), WHITE, sides=10)
        ball((0, 0.045, 0.016), (0.058, 0.118, 0.017), WHITE, 0.5, 12)


def make_intruder():
    figure = Biped("Intruder", BUILD)
    with weighted(limbs.trunk_weights(BUILD)) as body:
        _trunk()
    with weighted("Chest") as satchel:
        _satchel()
    for side, sign in SIDES:
        with weighted(limbs.arm_weights(BUILD, side)) as arm:
            sleeve(BUILD, sign)
        with weighted(limbs.leg_weights(BUILD, side)) as leg:
            _leg(sign)
        body += arm + leg + limbs.hand(BUILD, side, sign, SKIN, 500, plump=1.2)
    with at(HEAD_CENTRE, scale=HEAD_SCALE):
        with weighted("Head") as skin:
            face = Face(_head(), FEATURES)
            face.add_features()
        face.add_eyes(figure)
        with weighted("Head") as hair:
            _hair_and_cap()
    limbs.shade_creases(body + satchel + hair + skin[:1], reach=0.04)
    face.add_morphs()
    for name, parts in (("Body", body + satchel + hair), ("Face", skin)):
        figure.add_skin(parts, name).data.materials[0] = finish(name)
    add_grips(figure)
    figure.socket("Carried", "Chest", (0, 0.3, 0.85))
    return figure
