"""Writes a lit model as docs/assets.md describes it."""

import io

import numpy as np
from mathutils import Matrix
from PIL import Image

from house.model import Node
from kit.export import write_glb
from kit.materials import FINISHES
from kit.paths import model_path, report

_TO_GLTF = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, -1, 0, 0), (0, 0, 0, 1)))
_COMPONENTS = {"float32": 5126, "uint16": 5123, "uint32": 5125}
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}


def png(pixels):
    """`pixels` run from 0 to 1, bottom row first."""
    data = io.BytesIO()
    Image.fromarray(np.round(pixels[::-1].clip(0, 1) * 255).astype("uint8")).save(data, "PNG", optimize=True)
    return data.getvalue()


def _colours(values):
    return np.round(np.hstack([values.clip(0, 1), np.ones((len(values), 1))]) * 65535).astype("uint16")


def _top_down(uvs):
    return (uvs * (1, -1) + (0, 1)).astype("float32")


class _Writer:
    def __init__(self, model):
        self.model = model
        self.binary = bytearray()
        self.triangles = 0
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]}

    def append(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def view(self, data):
        start = len(self.binary)
        self.binary += data + bytes(-len(data) % 4)
        return self.append("bufferViews", {"buffer": 0, "byteOffset": start, "byteLength": len(data)})

    def accessor(self, values, **more):
        return self.append("accessors", {"bufferView": self.view(values.tobytes()), "count": len(values),
                                         "componentType": _COMPONENTS[values.dtype.name],
                                         "type": _TYPES[values.shape[1]], **more})

    def material(self, name):
        known = [material["name"] for material in self.document.get("materials", [])]
        if name in known:
            return known.index(name)
        finish = FINISHES.get(name, {})
        surface = {"metallicFactor": 0, "baseColorFactor": [1, 1, 1, finish.get("alpha", 1)]}
        if name in self.model.textures:
            image = self.append("images", {"bufferView": self.view(png(self.model.textures[name])),
                                           "mimeType": "image/png"})
            surface["baseColorTexture"] = {"index": self.append("textures", {"source": image})}
        extras = {"glow": 1.3} if name == "screen" else {key: finish[key] for key in ("glow", "shiny") if key in finish}
        return self.append("materials", {"name": name, "pbrMetallicRoughness": surface, "extras": extras,
                                         "alphaMode": "BLEND" if "alpha" in finish else "OPAQUE"})

    def geometry(self, pieces, to_node):
        """`pieces` are (points, triangles)."""
        points = (np.vstack([points for points, _ in pieces]) @ to_node[:3, :3].T + to_node[:3, 3]).astype("float32")
        starts = np.cumsum([0] + [len(points) for points, _ in pieces])
        indices = np.vstack([triangles + start for (_, triangles), start in zip(pieces, starts)]).reshape(-1, 1)
        position = self.accessor(points, min=points.min(0).tolist(), max=points.max(0).tolist())
        return {"attributes": {"POSITION": position},
                "indices": self.accessor(indices.astype("uint16" if len(points) < 65535 else "uint32"))}

    def primitive(self, shapes, to_node, properties):
        def gather(values):
            return np.vstack([np.broadcast_to(values(shape), (len(shape.points), np.shape(values(shape))[-1]))
                              for shape in shapes])

        primitive = self.geometry([(shape.points, shape.triangles) for shape in shapes], to_node)
        primitive["material"] = self.material(shapes[0].material)
        attributes = primitive["attributes"]
        attributes["NORMAL"] = self.accessor((gather(lambda shape: shape.normals) @ to_node[:3,
                                                                                            :3].T).astype("float32"))
        attributes["COLOR_0"] = self.accessor(_colours(gather(lambda shape: shape.colour)), normalized=True)
        if shapes[0].material in self.model.textures or "lightmap" in properties:
            # A shape's coordinates are in widths of its texture, which may have grown taller since it was made.
            height, width = self.model.textures.get(shapes[0].material, np.ones((1, 1))).shape[:2]
            attributes["TEXCOORD_0"] = self.accessor(_top_down(gather(lambda shape: shape.uvs) * (1, width / height)))
        if "lightmap" in properties:
            attributes["TEXCOORD_1"] = self.accessor(_top_down(gather(lambda shape: shape.lightmap_uvs)))
        if "vertexLight" in properties:
            light = gather(lambda shape: shape.light) / 4
            attributes["COLOR_1"] = self.accessor(_colours(light[:, :3]), normalized=True)
            attributes["COLOR_2"] = self.accessor(_colours(light[:, 3:]), normalized=True)
        self.triangles += sum(len(shape.triangles) for shape in shapes)
        return primitive

    def node(self, node, parent_frame):
        entry = {"name": node.name}
        index = self.append("nodes", entry)
        position, rotation, _ = (_TO_GLTF @ parent_frame.inverted() @ node.frame @ _TO_GLTF.inverted()).decompose()
        if position.length > 1e-5:
            entry["translation"] = [round(value, 4) for value in position]
        if abs(rotation.w) < 0.9999999:
            entry["rotation"] = [round(value, 7) for value in (rotation.x, rotation.y, rotation.z, rotation.w)]

        to_node = np.array(_TO_GLTF @ node.frame.inverted())
        properties, children = dict(node.properties), list(node.children)
        if node.shapes:
            materials = sorted({shape.material for shape in node.shapes})
            entry["mesh"] = self.append("meshes", {"primitives": [
                self.primitive([shape for shape in node.shapes if shape.material == name], to_node, properties)
                for name in materials]})
        if node.solids and (node.shapes or node.children):
            moves = {key: value for key, value in properties.items() if key == "moves"}
            children.append(Node(f"{node.name}Collision", node.frame, moves, solids=node.solids))
        elif node.solids:
            entry["mesh"] = self.append("meshes", {"primitives": [self.geometry(node.solids, to_node)]})
            properties = {"hidden": 1, "collider": "mesh", **properties}
        if properties:
            entry["extras"] = properties
        if children:
            entry["children"] = [self.node(child, node.frame) for child in children]
        return index


def export(model, name, folder="house"):
    writer = _Writer(model)
    writer.node(model.root, Matrix())
    writer.document["buffers"] = [{"byteLength": len(writer.binary)}]
    path = model_path(f"{folder}/{name}")
    write_glb(path, writer.document, bytes(writer.binary))
    materials = len(writer.document["materials"])
    report(f"{writer.triangles} triangles, {materials} materials, {path.stat().st_size // 1024} KiB")
