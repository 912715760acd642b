"""The kit's primitives as arrays, with charts for the lightmap, and collision shapes.

A paint is "c4473f", a finish and a colour ("glow_ffd84a", "shiny_...", "glass_..."), or a texture from
`patterns.texture`, which a colour may follow as a tint.
"""

import itertools

import numpy as np
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from house.model import Chart, Shape, current_model, current_node, to_world
from kit import geometry
from kit.colours import linear

_SIGNS = np.array(list(itertools.product((-1, 1), repeat=3)))
_BOX_FACES = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]


def _unit(vectors):
    return vectors / (np.linalg.norm(vectors, axis=-1, keepdims=True) + 1e-12)


def _fan(faces):
    return np.array([(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)])


def face_normals(points, triangles):
    """As long as twice each triangle's area."""
    a, b, c = points[triangles.T]
    return np.cross(b - a, c - a)


def _outwards(points, triangles):
    volume = np.sum(face_normals(points, triangles) * (points[triangles[:, 0]] - points.mean(0)))
    return triangles if volume >= 0 else triangles[:, ::-1]


def _add(points, normals, triangles, paint, **more):
    material, _, colour = paint.partition("_")
    if not colour:
        material, colour = (paint, "ffffff") if paint in current_model().textures else ("matte", paint)
    current_node().shapes.append(Shape(points, normals, triangles, material, linear(colour), **more))


def surface(vertices, faces, paint, closed=True):
    """A smooth surface. A closed one is turned outwards."""
    points, triangles = to_world(vertices), _fan(faces)
    triangles = triangles[np.linalg.norm(face_normals(points, triangles), axis=1) > 1e-10]
    if closed:
        triangles = _outwards(points, triangles)
    normals = np.zeros_like(points)
    np.add.at(normals, triangles, _unit(face_normals(points, triangles))[:, None])
    used, triangles = np.unique(triangles, return_inverse=True)
    _add(points[used], _unit(normals[used]), triangles.reshape(-1, 3), paint)


def _flat(points, triangles, paint, normal, tile, uvs=None, normals=None, across=None):
    """Adds a shape that lies in one plane, or nearly, and charts it."""
    if across is None:
        across = _unit(np.cross((0, 0, 1), normal)) if abs(normal[2]) < 0.999 else np.array((1.0, 0, 0))
    up = np.cross(normal, across)
    planar = np.stack([points @ across, points @ up], 1)
    least, size = planar.min(0), np.maximum(np.ptp(planar, axis=0), 1e-4)
    corner = across * least[0] + up * least[1] + normal * (points @ normal).max()
    chart = Chart(corner, across * size[0], up * size[1], (planar - least) / size, normals is not None)
    _add(points, np.tile(normal, (len(points), 1)) if normals is None else normals, triangles, paint,
         uvs=planar / tile if uvs is None else np.array(uvs, float), chart=chart)


def polygons(outlines, paint, tile=1, uvs=None):
    """Faces in one plane, seen from where their corners run anticlockwise. They may be concave."""
    points, triangles = to_world([corner for outline in outlines for corner in outline]), []
    first = points[:len(outlines[0])]
    normal = _unit(np.cross(first, np.roll(first, -1, 0)).sum(0))
    for start, outline in zip(itertools.accumulate(map(len, outlines), initial=0), outlines):
        triangles += [np.add(corners, start) for corners in tessellate_polygon([[Vector(p) for p in outline]])]
    triangles = np.array(triangles)
    backwards = face_normals(points, triangles) @ normal < 0
    triangles[backwards] = triangles[backwards, ::-1]
    _flat(points, triangles, paint, normal, tile, uvs)


def polygon(corners, paint, tile=1, uvs=None):
    polygons([corners], paint, tile, uvs)


def upright(rectangles, y, paint, tile=1, uvs=None):
    """(x0, x1, z0, z1) rectangles that face +Y."""
    polygons([[(x1, y, z0), (x0, y, z0), (x0, y, z1), (x1, y, z1)] for x0, x1, z0, z1 in rectangles], paint, tile, uvs)


def level(rectangles, z, paint, tile=1, down=False):
    """(x0, x1, y0, y1) rectangles that face up, or down."""
    outlines = [[(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)] for x0, x1, y0, y1 in rectangles]
    polygons([outline[::-1] if down else outline for outline in outlines], paint, tile)


def disc(centre, radii, paint, sides=24, scallop=0, tile=1):
    rx, ry = np.broadcast_to(radii, 2)
    polygon([np.add(centre, np.array((rx * np.cos(a), ry * np.sin(a), 0)) * (1 - scallop * (i % 2)))
             for i, a in enumerate(geometry.circle(sides))], paint, tile)


def _chamfer_faces():
    """Vertex 3 * corner + axis lies on the face that looks along that axis."""
    faces = [[3 * corner + index // 2 for corner in face] for index, face in enumerate(_BOX_FACES)]
    faces += [[3 * corner, 3 * corner + 1, 3 * corner + 2] for corner in range(8)]
    for a, b in itertools.combinations(range(8), 2):
        shared = np.flatnonzero(_SIGNS[a] == _SIGNS[b])
        if len(shared) == 2:
            faces.append([3 * a + shared[0], 3 * b + shared[0], 3 * b + shared[1], 3 * a + shared[1]])
    return faces


def _box_template(faces, inset):
    """A box's vertices as signs and normals, its triangles, and those again side by side."""
    signs, normals = np.repeat(_SIGNS, 3, 0), np.repeat(_SIGNS, 3, 0) * np.tile(np.eye(3), (8, 1))
    points, triangles = signs - inset * (signs - normals), _fan(faces)
    inward = np.sum(face_normals(points, triangles) * points[triangles[:, 0]], 1) < 0
    triangles[inward] = triangles[inward, ::-1]
    directions = np.vstack([np.eye(3), -np.eye(3)])
    nearest = np.argmax(_unit(face_normals(points, triangles)) @ directions.T * np.tile((1, 1.01, 1.02), 2), 1)
    sides = [(direction, *np.unique(triangles[nearest == index], return_inverse=True))
             for index, direction in enumerate(directions)]
    return signs, normals, triangles, sides


_SHARP, _CHAMFERED = _box_template(_chamfer_faces()[:6], 0), _box_template(_chamfer_faces(), 0.1)


def box(centre, size, paint, radius=0.015, tile=1):
    """44 triangles, or 12 with no radius. Large ones take the lightmap."""
    radius = min(radius, min(size) * 0.45)
    signs, normals, triangles, sides = _CHAMFERED if radius else _SHARP
    points = to_world(np.add(centre, signs * np.divide(size, 2) - radius * (signs - normals)))
    axes = _unit(to_world(np.eye(3)) - to_world([(0, 0, 0)]))
    _, middle, longest = sorted(size)
    if longest < 0.9 and middle < 0.3 and paint.partition("_")[0] not in current_model().textures:
        _add(points, normals @ axes, triangles, paint)
        return
    for direction, used, corners in sides:
        normal = direction @ axes
        across = axes[0] if direction[2] else _unit(np.cross(axes[2], normal))
        _flat(points[used], corners.reshape(-1, 3), paint, normal, tile,
              normals=normals[used] @ axes if radius else None, across=across)


def _centre_and_size(x, y, z):
    return [sum(span) / 2 for span in (x, y, z)], [abs(span[1] - span[0]) for span in (x, y, z)]


def block(x, y, z, paint, radius=0.015, tile=1):
    """A box given by its (from, to) on each axis."""
    box(*_centre_and_size(x, y, z), paint, radius, tile)


def prism(outline, y, paint, tile=1):
    """An outline of (x, z) points, drawn out over the span `y`."""
    if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, [*outline[1:], outline[0]])) < 0:
        outline = outline[::-1]
    back, front = ([(x, depth, z) for x, z in outline] for depth in sorted(y))
    polygon(back, paint, tile)
    polygon(front[::-1], paint, tile)
    for i in range(len(outline)):
        polygon([back[i - 1], front[i - 1], front[i], back[i]], paint, tile)


def ball(centre, radii, paint, exponent=1, sides=10):
    surface(*geometry.ball_surface(centre, radii, exponent, sides), paint)


def _with_sharp_caps(vertices, faces):
    for cap in (-2, -1):
        copies = [vertices[index] for index in faces[cap]]
        faces[cap] = range(len(vertices), len(vertices) + len(copies))
        vertices += copies
    return vertices, faces


def lathe(centre, profile, paint, sides=10, steps=2, depth=1, pleat=0, pleats=8, caps=True):
    """With one step the profile's corners stay sharp. Without caps, a rising profile faces outwards."""
    if steps == 1:
        profile = [profile[0], *[point for point in profile[1:-1] for _ in range(2)], profile[-1]]
    mesh = geometry.lathe_surface(centre, profile, sides, steps, depth, pleat, pleats, caps)
    surface(*(_with_sharp_caps(*mesh) if caps else mesh), paint, closed=caps)


def cylinder(base, radius, height, paint, sides=10):
    lathe(base, [(radius, 0), (radius, height)], paint, sides, steps=1)


def tube(path, radius, paint, sides=6, steps=2):
    """A spline through points. A fourth number on a point scales the radius there."""
    points = [(*point[:3], radius * (point[3] if len(point) > 3 else 1)) for point in path]
    surface(*_with_sharp_caps(*geometry.tube_surface(points, sides, 1 if len(path) == 2 else steps)), paint)


def _solid(vertices, faces):
    points = to_world(vertices)
    current_node().solids.append((points, _outwards(points, _fan(faces))))


def solid(x, y, z):
    """Collision: a box given by its (from, to) on each axis."""
    _solid(list(itertools.product(x, y, z)), _BOX_FACES)


def solid_post(radius, height, x=0, y=0):
    _solid(*geometry.lathe_surface((x, y, 0), [(radius, 0), (radius, height)], 8, 1))


def solid_wedge(x, outline):
    """Collision: a convex outline of (y, z) points, drawn out over the span `x`."""
    _solid(*geometry.loft([[(side, y, z) for y, z in outline] for side in x]))


def solid_block(x, y, z, paint, radius=0.015, tile=1):
    block(x, y, z, paint, radius, tile)
    solid(x, y, z)


def about(width, centre=0):
    """The span of that width."""
    return centre - width / 2, centre + width / 2


def without(rectangle, holes):
    """Covers an (x0, x1, y0, y1) rectangle with smaller ones that leave the holes open."""
    pieces = [rectangle]
    for left, right, bottom, top in holes:
        cut = []
        for x0, x1, y0, y1 in pieces:
            if left >= x1 or right <= x0 or bottom >= y1 or top <= y0:
                cut.append((x0, x1, y0, y1))
                continue
            inner = max(x0, left), min(x1, right)
            cut += [(x0, left, y0, y1), (right, x1, y0, y1), (*inner, y0, bottom), (*inner, top, y1)]
        pieces = [piece for piece in cut if piece[1] - piece[0] > 1e-4 and piece[3] - piece[2] > 1e-4]
    return pieces
