"""Writes a figure and its clips as binary glTF.

Blender's exporter would turn the bones and take minutes over so many clips, which are plain numbers already.
"""

import re

import numpy as np
from mathutils import Matrix

from cast.rig.figure import morph_offsets, positions, weight_table
from kit.export import write_glb
from kit.materials import vertex_colours
from kit.objects import triangle_count
from kit.paths import model_path, report

EFFECTS_CLIP, EFFECTS_SECONDS = "Effects", 2.0  # Keeps the stars circling and the steam puffing.
SHARP_ANGLE = 1.0  # Radians; for the attachments.
_COMPONENTS = {"float32": 5126, "uint16": 5123, "int16": 5122, "uint8": 5121}
_SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_TO_Y_UP = {
    "translation": lambda values: np.array(values)[..., [0, 2, 1]] * (1, 1, -1),
    "rotation": lambda values: np.array(values)[..., [1, 3, 2, 0]] * (1, 1, -1, 1),
    "scale": lambda values: np.array(values)[..., [0, 2, 1]],
}
_points = _TO_Y_UP["translation"]


class _Writer:
    def __init__(self, figure):
        self.figure = figure
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [], "meshes": [],
                         "materials": [], "accessors": [], "animations": []}
        self.binary = bytearray()
        self.accessors, self.materials, self.nodes = {}, {}, {}

    def append(self, kind, entry):
        self.document[kind].append(entry)
        return len(self.document[kind]) - 1

    def accessor(self, values, kind="float32", bounded=False, **more):
        values = np.ascontiguousarray(values, kind).reshape(len(values), -1)
        key = (values.tobytes(), values.shape, bounded)
        if key not in self.accessors:
            if bounded:
                more.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
            self.accessors[key] = self.append("accessors", {
                "bufferView": 0, "byteOffset": len(self.binary), "componentType": _COMPONENTS[kind],
                "count": len(values), "type": _SHAPES[values.shape[1]], **more})
            self.binary += key[0] + bytes(-len(key[0]) % 4)
        return self.accessors[key]

    def material(self, material):
        if material not in self.materials:
            alpha = material.node_tree.nodes["Principled BSDF"].inputs["Alpha"].default_value
            self.materials[material] = self.append("materials", {
                "name": material.name, "alphaMode": "BLEND" if material.blend_method == "BLEND" else "OPAQUE",
                "doubleSided": not material.use_backface_culling,
                "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, alpha], "metallicFactor": 0},
                "extras": {key: value for key, value in material.items() if isinstance(value, float)}})
        return self.materials[material]

    def mesh(self, thing):
        data, skinned = thing.data, thing in self.figure.skins
        data.use_auto_smooth, data.auto_smooth_angle = not skinned, SHARP_ANGLE
        data.calc_loop_triangles()
        data.calc_normals_split()
        corners = np.array([(loop.vertex_index, *loop.normal) for loop in data.loops]).round(3)
        points, morphs = positions(data.vertices), morph_offsets(thing)
        colours = np.column_stack([vertex_colours(thing).clip(0, 1), np.ones(len(points))]) * 65535
        primitives = []
        for slot, material in enumerate(data.materials):
            loops = [loop for face in data.loop_triangles if face.material_index == slot for loop in face.loops]
            if not loops:
                continue
            distinct, indices = np.unique(corners[loops], axis=0, return_inverse=True)
            used = distinct[:, 0].astype(int)
            normals = distinct[:, 1:] + (0, 0, 1e-6)
            attributes = {"POSITION": self.accessor(_points(points[used]), bounded=True),
                          "NORMAL": self.accessor(_points(normals / np.linalg.norm(normals, axis=1, keepdims=True))),
                          "COLOR_0": self.accessor(colours[used], "uint16", normalized=True)}
            if "picture_uvs" in thing:
                attributes["TEXCOORD_0"] = self.accessor(np.array(thing["picture_uvs"]).reshape(-1, 2)[used])
            if skinned:
                attributes.update(self.weights(thing, used))
            primitives.append({"attributes": attributes, "indices": self.accessor(indices, "uint16"),
                               "material": self.material(material)})
            if morphs:
                primitives[-1]["targets"] = [{"POSITION": self.accessor(_points(offsets[used]), bounded=True)}
                                             for offsets in morphs.values()]
        morphing = {"weights": [0] * len(morphs), "extras": {"targetNames": list(morphs)}} if morphs else {}
        return self.append("meshes", {"name": thing.name, "primitives": primitives, **morphing})

    def weights(self, skin, used):
        table = np.pad(weight_table(skin)[used], ((0, 0), (0, 3)))
        joints = np.array([list(self.figure.parents).index(group.name) for group in skin.vertex_groups] + [0] * 3)
        strongest = np.argsort(-table, axis=1, kind="stable")[:, :4]
        weights = np.take_along_axis(table, strongest, axis=1)
        return {"JOINTS_0": self.accessor(joints[strongest] * (weights > 0), "uint8"),
                "WEIGHTS_0": self.accessor(weights / weights.sum(axis=1, keepdims=True))}

    def node(self, key, name, parent, matrix=Matrix(), **more):
        pose = {path: convert(value).round(6).tolist() for (path, convert),
                value in zip(_TO_Y_UP.items(), matrix.decompose())}
        self.nodes[key] = self.append("nodes", {"name": re.sub(r"\.\d+$", "", name), **pose, **more})
        if key is not None:
            self.document["nodes"][self.nodes[parent]].setdefault("children", []).append(self.nodes[key])

    @staticmethod
    def extras(thing):
        extras = {key: thing[key] for key in ("inactive", "tag") if key in thing}
        return {"extras": extras} if extras else {}

    def attachment(self, thing, parent):
        more = {"mesh": self.mesh(thing)} if thing.type == "MESH" else {}
        self.node(thing, thing.name, parent, thing.matrix_basis, **more, **self.extras(thing))
        for child in thing.children:
            self.attachment(child, thing)

    def bone(self, bone):
        figure, parent = self.figure, self.figure.parents[bone]
        self.node(bone, bone, parent, Matrix.Translation(figure.joints[bone] - figure.joints[parent]))
        # Attachments come before the further bones: the game takes a hand's first child for what is stuck on it.
        for thing in figure.attachments:
            if thing["bone"] == bone:
                self.attachment(thing, bone)

    def skeleton(self):
        figure = self.figure
        self.node(None, figure.name, None)
        for bone in figure.parents:
            self.bone(bone)
        for thing in figure.attachments:
            if not thing["bone"]:
                self.attachment(thing, None)
        unbind = [np.array(Matrix.Translation(-_points(figure.joints[bone]))).T.ravel() for bone in figure.parents]
        self.document["skins"] = [{"joints": [self.nodes[bone] for bone in figure.parents],
                                   "inverseBindMatrices": self.accessor(unbind)}]
        for skin in figure.skins:
            self.node(skin, skin.name, None, mesh=self.mesh(skin), skin=0, **self.extras(skin))

    def animation(self, name, times, tracks):
        """`tracks` lists (node's key, path, a value for each time)."""
        samplers, channels = [], []
        for key, path, values in tracks:
            values = np.array(values) if path == "weights" else _TO_Y_UP[path](values)
            if path == "rotation":
                flips = np.cumprod(np.where((values[1:] * values[:-1]).sum(axis=1) < 0, -1, 1))
                values[1:] *= flips[:, None]
            kept = _enough_frames(values, 0.01 if path == "weights" else 0.002)
            if path == "rotation":
                output = self.accessor((values[kept] * 32767).round(), "int16", normalized=True)
            elif path == "weights":
                output = self.accessor((values[kept].ravel() * 255).round(), "uint8", normalized=True)
            else:
                output = self.accessor(values[kept].round(4) + 0.0)
            channels.append({"sampler": len(samplers), "target": {"node": self.nodes[key], "path": path}})
            samplers.append({"input": self.accessor(times[kept], bounded=True), "output": output})
        self.append("animations", {"name": name, "samplers": samplers, "channels": channels})

    def clips(self, clips):
        sampled = {clip.name: self.figure.perform(clip) for clip in clips}

        def values(postures, bone, index):
            return np.array([posture.local[bone][index][:] for posture in postures])

        # Every clip drives all that any clip moves, so that nothing is left as another state had it.
        everything = [posture for _, postures in sampled.values() for posture in postures[::2]]
        moving = [(bone, index, path) for bone in self.figure.parents for index, path in enumerate(_TO_Y_UP)
                  if path == "rotation" or np.ptp(values(everything, bone, index), axis=0).max() > 0.001]
        for name, (times, postures) in sampled.items():
            tracks = [(bone, path, values(postures, bone, index)) for bone, index, path in moving]
            tracks += [(skin, "weights", [posture.morphs for posture in postures])
                       for skin in self.figure.skins if skin.data.shape_keys]
            self.animation(name, times, tracks)

    def effects(self):
        phases = np.linspace(0, 1, 49)
        tracks = []
        for thing, motion in self.figure.motions.items():
            position, rotation, _ = thing.matrix_basis.decompose()
            frames = [(position + rotation @ offset, rotation @ spin, (scale,) * 3)
                      for offset, spin, scale in map(motion, phases)]
            tracks += [(thing, path, [frame[index][:] for frame in frames]) for index, path in enumerate(_TO_Y_UP)]
        if tracks:
            self.animation(EFFECTS_CLIP, phases * EFFECTS_SECONDS, tracks)


def _enough_frames(values, tolerance):
    """The sparsest even choice of frames between which straight lines stay within the tolerance."""
    frames = np.arange(len(values))
    for step in (len(values) - 1, 4, 2):
        kept = frames[::step]
        if all(np.abs(np.interp(frames, kept, column[kept]) - column).max() < tolerance for column in values.T):
            return kept
    return frames


def export_figure(figure, clips, name):
    writer = _Writer(figure)
    writer.skeleton()
    writer.clips(clips)
    writer.effects()
    writer.document.update(buffers=[{"byteLength": len(writer.binary)}],
                           bufferViews=[{"buffer": 0, "byteLength": len(writer.binary)}])
    path = model_path(name)
    write_glb(path, writer.document, bytes(writer.binary))
    shown = figure.skins + [thing for thing in figure.attachments if not thing.get("inactive")]
    report(f"{name}: {triangle_count(shown)} triangles, {len(figure.parents)} bones, {len(clips)} clips, "
           f"{path.stat().st_size // 1024} KiB")
