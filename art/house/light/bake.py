"""Lights one model: a room by itself, or a part of the grounds among the other parts."""

import json

import numpy as np

from house.light import transport
from house.light.atlas import LIFT, Atlas
from house.light.rays import Tracer
from house.model import Node

TOWARDS_SUN = np.array((-0.5, -0.36, 0.79))
INDOOR_TEXEL, OUTDOOR_TEXEL = 0.055, 0.13  # Metres.
INDOOR_LAMP_LEVEL = 0.7  # Each room's lamps are scaled until its middling surface gets this much.
ROUND_BOOST = 1.12  # Vertices sit in creases more often than not, which would leave furniture duller than walls.
NEIGHBOUR_RADIANCE = (0.15, 0.15, 0.15, 0.3, 0.27, 0.22)  # What comes through a doorway.
LAWN_RADIANCE = (0.36, 0.4, 0.27, 0, 0, 0)  # What the other parts of the grounds send back.
UNLIT = ("glow", "screen", "glass")
GRID_NORMALS = np.array([(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1)], float)


def _casters(node):
    if node.properties.get("moves") or node.properties.get("inactive"):
        return []
    own = [shape for shape in node.shapes if shape.material not in UNLIT]
    return own + [shape for child in node.children for shape in _casters(child)]


def _sort_shapes(model, name):
    """Moves the room's own shapes into one child for each way of lighting. Returns the flat and the round ones."""
    root, groups = model.root, {"Flat": [], "Round": [], "Glow": []}
    for shape in root.shapes:
        groups["Glow" if shape.material in UNLIT else "Flat" if shape.chart else "Round"].append(shape)
    root.shapes = []
    for node in root.family():
        if node.shapes and not node.roams:
            node.properties["vertexLight"] = 1
    properties = {"Flat": {"lightmap": name}, "Round": {"vertexLight": 1}, "Glow": {}}
    root.children += [Node(root.name + group, root.frame, properties[group], "part", shapes=shapes)
                      for group, shapes in groups.items() if shapes]
    return groups["Flat"], [shape for node in root.family() if "vertexLight" in node.properties
                            for shape in node.shapes]


class _Scene:
    """All that casts shadows, and which sample holds the light of any point on it.

    Samples are the lightmap's texels, then the round shapes' vertices; two more stand for "elsewhere" and "nothing".
    """

    def __init__(self, model, others, atlas, rounded):
        starts = np.cumsum([len(atlas.points)] + [len(shape.points) for shape in rounded])
        first_sample = {id(shape): start for shape, start in zip(rounded, starts)}
        self.atlas, self.elsewhere, self.nothing = atlas, starts[-1], starts[-1] + 1
        points, triangles, samples, uvs, count = [], [], [], [], 0

        def add(vertices, faces, sample, lightmap_uvs=None):
            nonlocal count
            points.append(vertices)
            triangles.append(faces + count)
            samples.append(np.broadcast_to(sample, len(faces)))
            uvs.append(np.zeros((len(vertices), 2)) if lightmap_uvs is None else lightmap_uvs)
            count += len(vertices)

        for shape in _casters(model.root):
            if shape.lightmap_uvs is not None:
                add(shape.points, shape.triangles, -1, shape.lightmap_uvs)
            elif id(shape) in first_sample:
                add(shape.points, shape.triangles, first_sample[id(shape)] + shape.triangles[:, 0])
        for shape in [shape for other in others for shape in _casters(other.root)]:
            add(shape.points, shape.triangles, self.elsewhere)
        for corners in model.doorways:
            add(corners, np.array([(0, 1, 2), (0, 2, 3)]), self.elsewhere)
        self.tracer = Tracer(np.vstack(points), np.vstack(triangles))
        self.samples = np.concatenate([*samples, [self.nothing]]).astype("int32")
        self.texels = (np.vstack(uvs) * atlas.used.shape[::-1])[np.vstack(triangles)].astype("float32")

    def samples_hit(self, hits):
        samples = self.samples[hits["triangle"]]
        mapped = np.flatnonzero(samples < 0)
        a, b, c = self.texels[hits["triangle"][mapped]].transpose(1, 0, 2)
        uv = hits["uv"][mapped]
        x, y = (a + (b - a) * uv[:, :1] + (c - a) * uv[:, 1:]).astype(int).T
        samples[mapped] = self.atlas.sample_at[y, x]
        return samples


class _Samples:
    """Points at which light is measured."""

    def __init__(self, scene, model, lamps, points, normals, outdoors, quality):
        points, normals, tracer = points.astype("float32"), normals.astype("float32"), scene.tracer
        self.around = transport.Surroundings(scene, points, normals, 24 * quality)
        self.valid = self.around.valid
        openness = self.around.openness[:, None] ** 1.5
        lamp = transport.lamplight(tracer, points, normals, lamps, 3 * quality)
        if outdoors:
            day = transport.sunlight(tracer, points, normals, TOWARDS_SUN, 4 * quality) * 1.3
            sky = self.around.sky[:, None] * transport.SKY_COLOUR * 0.42 + openness * (0.32, 0.3, 0.34)
            self.ambient = np.hstack([sky, np.zeros_like(sky)])
        else:
            day = transport.window_light(tracer, points, normals, model.windows, 3 * quality) * 0.75
            for inward in sorted({tuple(inward.round()) for _, inward, _ in model.windows}):
                day += transport.sunlight(tracer, points, normals, _sun_through(np.array(inward)), 4 * quality) * 3
            # Ceilings get a cool light from below, without which the floor's bounce turns them muddy.
            uplight = np.clip(-normals[:, 2:], 0, 1) * (0.02, 0.04, 0.07)
            self.ambient = np.hstack([openness * ((0.15, 0.15, 0.18) + uplight),
                                      openness * ((0.15, 0.135, 0.13) + uplight)])
        self.direct = np.hstack([day, lamp])

    def indirect(self, radiance):
        return self.ambient + self.around.bounce(radiance)


def _sun_through(inward):
    """Every room gets its patch of sun, whichever way it looks."""
    direction = -inward + np.cross(inward, (0, 0, 0.35)) + (0, 0, 0.62)
    return direction / np.linalg.norm(direction)


def _albedo(shape, averages):
    """Paler than the true colour, so that a red rug tints a room without drowning it."""
    colour = shape.colour * averages.get(shape.material, 1)
    return (colour * 0.6 + colour.mean() * 0.4) * 0.75


def _smooth_vertices(shapes, values, valid):
    """Averages along edges. Buried vertices take the light of the rest of their shape."""
    counts = [len(shape.points) for shape in shapes]
    starts = np.cumsum([0] + counts)
    owner = np.repeat(np.arange(len(shapes)), counts)
    weight = np.where(valid, 1, 1e-3)[:, None]
    sums = np.add.reduceat(np.hstack([values * weight, weight]), starts[:-1])
    values = np.where(valid[:, None], values, (sums[:, :-1] / sums[:, -1:])[owner] * 0.75)
    triangles = np.vstack([shape.triangles + start for shape, start in zip(shapes, starts)])
    total, count = values * 6, np.full((len(values), 1), 6.0)
    for shift in (1, 2):
        np.add.at(total, triangles, values[np.roll(triangles, shift, 1)])
        np.add.at(count, triangles, 1)
    return total / count


def _grid_points(area, outdoors):
    west, east, south, north = area.inset(0.6)
    spacing = 2.0 if outdoors else 1.2
    xs, ys = (np.linspace(a, b, max(2, round((b - a) / spacing) + 1)) for a, b in ((west, east), (south, north)))
    zs = area.floor + np.array((0.5, 1.3, 2.1))
    layout = {"box": [round(value, 2) for value in (west, zs[0], south, east, zs[-1], north)],
              "size": [len(xs), len(zs), len(ys)]}
    return layout, np.array([(x, y, z) for y in ys for z in zs for x in xs])


def _light_grid(layout, light, valid):
    light, valid = light.reshape(-1, len(GRID_NORMALS), 6).mean(1), valid.reshape(-1, len(GRID_NORMALS)).all(1)
    usual = np.median(light[valid], axis=0)
    # Drawn towards the room's usual light, so that a figure does not flicker as it passes lamps and furniture.
    light = np.where(valid[:, None], light * 0.6 + usual * 0.4, usual).astype(float).round(2)
    return json.dumps({**layout, "day": light[:, :3].ravel().tolist(), "lamp": light[:, 3:].ravel().tolist()},
                      separators=(",", ":"))


def bake(model, name, area, others=()):
    """Lights the model's shapes in place, and returns its day and lamp lightmaps."""
    outdoors = bool(others)
    flat, rounded = _sort_shapes(model, name)
    atlas = Atlas(flat, OUTDOOR_TEXEL if outdoors else INDOOR_TEXEL)
    scene = _Scene(model, others, atlas, rounded)
    lamps = [lamp for each in (model, *others) for lamp in each.lamps]

    layout, grid_points = _grid_points(area, outdoors)
    normals = np.vstack([shape.normals for shape in rounded])
    texels = _Samples(scene, model, lamps, atlas.points, atlas.normals, outdoors, 1)
    vertices = _Samples(scene, model, lamps, np.vstack([shape.points for shape in rounded]) + normals * LIFT, normals,
                        outdoors, 3)
    grid = _Samples(scene, model, lamps, np.repeat(grid_points, len(GRID_NORMALS), 0),
                    np.tile(GRID_NORMALS, (len(grid_points), 1)), outdoors, 3)

    averages = {material: (pixels**2.2).mean((0, 1)) for material, pixels in model.textures.items()}
    albedo = np.tile(np.vstack([np.array([_albedo(shape, averages) for shape in flat])[atlas.owner[atlas.used]],
                                *[np.tile(_albedo(shape, averages), (len(shape.points), 1)) for shape in rounded]]), 2)
    beyond = [LAWN_RADIANCE if outdoors else NEIGHBOUR_RADIANCE, np.zeros(6)]
    light = np.vstack([texels.direct + texels.ambient, vertices.direct + vertices.ambient])
    for _ in range(2):
        radiance = np.vstack([light * albedo, beyond]).astype("float32")
        indirect = texels.indirect(radiance), vertices.indirect(radiance)
        light = np.vstack([texels.direct + indirect[0], vertices.direct + indirect[1]])

    mapped = atlas.smooth(texels.direct, texels.valid, 2, 0.4) + atlas.smooth(indirect[0], texels.valid, 4, 0.8)
    exposure = np.ones(6)
    if not outdoors:
        exposure[3:] = INDOOR_LAMP_LEVEL / np.percentile(mapped[texels.valid, 3:].mean(1), 65)
    vertex_light = _smooth_vertices(rounded, light[len(mapped):], vertices.valid) * exposure * ROUND_BOOST
    for shape, values in zip(rounded, np.split(vertex_light, np.cumsum([len(shape.points) for shape in rounded]))):
        shape.light = values
    model.root.properties["lightGrid"] = _light_grid(layout, (grid.direct + grid.indirect(radiance)) * exposure,
                                                     grid.valid)
    pixels = np.sqrt(atlas.image(mapped * exposure) / 4)
    return pixels[..., :3], pixels[..., 3:]
