"""The primitives. Each makes one object, placed by the current `at` and coloured by a paint (materials.py)."""

import itertools
from math import cos, sin

import bmesh
import bpy
from mathutils import Vector

from kit import geometry
from kit.materials import repaint
from kit.objects import apply_modifiers, join, new_object
from kit.placement import current_frame

UV_LAYER = "UV"
WHOLE_PICTURE = [(0, 0), (1, 0), (1, 1), (0, 1)]
CREASE_ANGLE = 1.2  # Radians. Edges sharper than this stay sharp.


def mesh(vertices, faces, paint, smooth=True, uvs=None, tile=1, bevel=0, bevel_steps=2, closed=True):
    """A closed surface is turned outwards; an open one keeps its winding (anticlockwise from the front).

    Without `uvs` (one for each vertex), a texture is projected along the nearest axis and repeats every `tile` metres.
    """
    frame = current_frame()
    editable = bmesh.new()
    points = [editable.verts.new(frame @ Vector(vertex)) for vertex in vertices]
    for face in faces:
        editable.faces.new([points[index] for index in (reversed(face) if frame.is_negative else face)])
    if closed:
        bmesh.ops.recalc_face_normals(editable, faces=editable.faces)
    editable.normal_update()
    if bevel:
        corners = [edge for edge in editable.edges if edge.calc_face_angle(0) > 0.6]
        bmesh.ops.bevel(editable, geom=corners, offset=bevel * frame.median_scale, segments=bevel_steps, profile=0.5,
                        affect="EDGES", clamp_overlap=True)
        editable.normal_update()

    editable.verts.index_update()
    layer = editable.loops.layers.uv.new(UV_LAYER)
    for face in editable.faces:
        face.smooth = smooth
        facing = max(range(3), key=lambda axis: abs(face.normal[axis]))
        for corner in face.loops:
            projected = [value / tile for axis, value in enumerate(corner.vert.co) if axis != facing]
            corner[layer].uv = uvs[corner.vert.index] if uvs else projected

    data = bpy.data.meshes.new("Shape")
    editable.to_mesh(data)
    editable.free()
    return repaint(new_object("Shape", data), paint)


def _flat(thing):
    """Marks a shape of large flat faces, which takes a lightmap better than vertex light."""
    thing["flat"] = 1
    return thing


def box(centre, size, paint, radius=0.015, tile=1, steps=2):
    """A box with rounded edges: 108 triangles, 44 with one step, 12 with no radius. See also crisp()."""
    corners = [[c + side * s / 2 for c, side, s in zip(centre, sides, size)]
               for sides in itertools.product((-1, 1), repeat=3)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    radius = min(radius, min(size) * 0.45)
    return _flat(mesh(corners, faces, paint, smooth=radius > 0, tile=tile, bevel=radius, bevel_steps=steps))


def ball(centre, radii, paint, exponent=1, sides=16):
    """A superellipsoid of one radius or three. Exponent 1 is an egg; 0.3 to 0.65 is upholstery."""
    return mesh(*geometry.ball_surface(centre, radii, exponent, sides), paint)


def lathe(centre, profile, paint, sides=16, steps=3, depth=1, pleat=0, pleats=8, caps=True):
    """Turns a spline through (radius, height) points about Z. Without caps, a rising profile faces outwards.

    `depth` squeezes it along Y; `pleat` is the depth of its `pleats` folds, as a fraction of the radius.
    """
    return mesh(*geometry.lathe_surface(centre, profile, sides, steps, depth, pleat, pleats, caps), paint, closed=caps)


def cylinder(base, radius, height, paint, sides=12):
    return lathe(base, [(radius, 0), (radius, height)], paint, sides, steps=1)


def tube(path, paint, sides=8, steps=3):
    """A spline through (x, y, z, radius) points."""
    return mesh(*geometry.tube_surface(path, sides, steps), paint)


def torus(centre, radius, thickness, paint, sides=16, tube_sides=6):
    """A ring that lies flat. `thickness` is the radius of its wire."""
    profile = [(radius + thickness * cos(a), thickness * sin(a)) for a in geometry.circle(tube_sides)]
    vertices, faces = geometry.lathe_surface(centre, profile + profile[:1], sides, steps=1, caps=False)
    count = len(vertices) - sides
    return mesh(vertices[:count], [[index % count for index in face] for face in faces], paint)


def extrusion(outline, thickness, paint, radius=0, tile=1):
    """An outline of (x, z) points, which may be concave, standing upright and `thickness` deep about y = 0."""
    rings = [[(x, y, z) for x, z in outline] for y in (-thickness / 2, thickness / 2)]
    return _flat(mesh(*geometry.loft(rings), paint, smooth=radius > 0, tile=tile, bevel=radius))


def polygon(corners, paint, uvs=None, tile=1):
    """One face, seen from where its corners run anticlockwise. `uvs=WHOLE_PICTURE` fits a texture to four."""
    return _flat(mesh(corners, [range(len(corners))], paint, smooth=False, uvs=uvs, tile=tile, closed=False))


def fuse(parts, paint, voxel, smoothing, triangles):
    """Melts overlapping blobs into one smooth skin of about so many triangles: heads, hands, dough."""
    blob = join(parts, "Shape")
    remesh = blob.modifiers.new("Remesh", "REMESH")
    remesh.voxel_size, remesh.use_smooth_shade = voxel, True
    smooth = blob.modifiers.new("Smooth", "SMOOTH")
    smooth.iterations, smooth.factor = smoothing, 1
    apply_modifiers(blob)
    blob.modifiers.new("Decimate", "DECIMATE").ratio = min(1, triangles / (2 * len(blob.data.polygons)))
    apply_modifiers(blob)
    blob.data.uv_layers.new(name=UV_LAYER)
    return repaint(blob, paint)


def crisp(thing):
    """Keeps flat faces flat and sharp edges sharp. Call it on a joined object of boxes and lathes."""
    thing.data.use_auto_smooth, thing.data.auto_smooth_angle = True, CREASE_ANGLE
    thing.modifiers.new("Normals", "WEIGHTED_NORMAL").keep_sharp = True
    return apply_modifiers(thing)
