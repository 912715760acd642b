"""Pieces of body that every person has."""

from math import cos, pi, sin, sqrt

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from cast.rig.biped import KNUCKLES, MID_FINGER, sided
from cast.rig.figure import along, positions, weighted
from kit.colours import smoothstep
from kit.materials import set_vertex_colours, vertex_colours
from kit.placement import at
from kit.shapes import ball, fuse, tube


def hand(build, side, sign, skin, triangles, plump=1):
    """A hanging hand, palm inwards, with three fingers that curl together and one that points."""
    wrist = sided(build.wrist, sign)

    def weights(point):
        _, forward, down = (point - wrist) * Vector((1, 1, -1)) / build.hand_size
        thumb = smoothstep(0.04, 0.056, forward) * smoothstep(0.105, 0.095, down - (forward - 0.05) * 0.8)
        finger = "Index" if forward > 0.02 else "Fingers"
        tip = "IndexTip" if forward > 0.02 else "FingerTips"
        chain = along(down, [(KNUCKLES - 0.016, "Hand"), (KNUCKLES + 0.012, finger), (MID_FINGER - 0.01, finger),
                             (MID_FINGER + 0.01, tip)])
        return {side + "Thumb": thumb, **{side + bone: weight * (1 - thumb) for bone, weight in chain.items()}}

    with weighted(weights) as parts, at(wrist, scale=(sign * build.hand_size, build.hand_size, build.hand_size)):
        thick = 0.0105 * plump
        blobs = [ball((0, 0, -0.058), (0.018 * plump, 0.042, 0.05), skin, 0.8),
                 ball((0, 0, -0.005), 0.023 * plump, skin),
                 tube([(0, 0.015, -0.025, 0.018), (-0.006, 0.055, -0.05, thick * 1.2), (-0.01, 0.08, -0.088, thick)],
                      skin)]
        for forward, length in ((0.03, 0.18), (0.008, 0.188), (-0.012, 0.18), (-0.031, 0.162)):
            blobs.append(tube([(0, forward, -0.07, thick * 1.1), (0, forward * 1.18, -0.13, thick),
                               (0, forward * 1.35, -length, thick * 0.9)], skin))
        fuse(blobs, skin, 0.003, 5, triangles)
    return parts


def arm_weights(build, side):
    elbow = build.elbow[2]
    return lambda point: along(point.z, [(elbow - 0.04, side + "Forearm"), (elbow + 0.04, side + "Arm")])


def leg_weights(build, side):
    knee, ankle = build.knee[2], build.ankle[2]
    return lambda point: along(point.z, [(ankle, side + "Foot"), (ankle + 0.06, side + "Shin"),
                                         (knee - 0.05, side + "Shin"), (knee + 0.05, side + "Thigh")])


def trunk_weights(build):
    return lambda point: along(point.z, [(build.spine - 0.04, build.pelvis), (build.spine + 0.07, "Spine"),
                                         (build.chest + 0.06, "Chest"), (build.neck, "Chest"),
                                         (build.neck + 0.05, "Neck"), (build.head + 0.02, "Head")])


def surface_of(things):
    vertices, faces = [], []
    for thing in things:
        faces += [[index + len(vertices) for index in face.vertices] for face in thing.data.polygons]
        vertices += positions(thing.data.vertices).tolist()
    return BVHTree.FromPolygons(vertices, faces)


def shade_creases(things, reach=0.06, rays=32):
    """Darkens vertices, warmly, by how much of the figure stands close over them."""
    surface = surface_of(things)
    spiral = [Vector((sqrt(u) * cos(i * pi * 0.764), sqrt(u) * sin(i * pi * 0.764), sqrt(1 - u)))
              for i, u in enumerate((np.arange(rays) + 0.5) / rays)]
    for thing in things:
        openness = []
        for vertex in thing.data.vertices:
            outwards, start = vertex.normal.to_track_quat("Z", "Y"), vertex.co + vertex.normal * 0.002
            openness.append(sum(surface.ray_cast(start, outwards @ ray, reach)[0] is None for ray in spiral) / rays)
        openness = np.array(openness)
        edges = np.array([edge.vertices[:] for edge in thing.data.edges])
        edges = np.vstack([edges, edges[:, ::-1]])
        for _ in range(2):
            total = openness + np.bincount(edges[:, 0], openness[edges[:, 1]], len(openness))
            openness = total / (1 + np.bincount(edges[:, 0], minlength=len(openness)))
        light = np.minimum(1, openness * 1.15)[:, None]
        set_vertex_colours(thing, vertex_colours(thing) * (light + (1 - light) * (0.55, 0.38, 0.45)))
