"""Writes models as docs/assets.md describes them."""

import json
import re
import struct

import bpy

from kit.materials import COLOUR_LAYER, is_textured
from kit.objects import family, select, triangle_count
from kit.paths import model_path, report

_JSON_CHUNK, _BINARY_CHUNK = 0x4E4F534A, 0x004E4942


def read_glb(path):
    """Returns a file's document and its binary data."""
    content = path.read_bytes()
    (length,) = struct.unpack_from("<I", content, 12)
    return json.loads(content[20:20 + length]), content[28 + length:]


def write_glb(path, document, binary):
    text = json.dumps(document, separators=(",", ":")).encode()
    chunks = [(_JSON_CHUNK, text + b" " * (-len(text) % 4)), (_BINARY_CHUNK, binary + bytes(-len(binary) % 4))]
    body = b"".join(struct.pack("<II", len(data), kind) + data for kind, data in chunks if data)
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body)


def _tidy(document):
    document.pop("extensionsUsed", None)
    for material in document.get("materials", []):
        material.pop("extensions", None)
    # Blender's names are unique in a scene, but ours need only be so among siblings.
    for node in document["nodes"]:
        node["name"] = re.sub(r"\.\d{3,}$", "", node["name"])
        node.get("extras", {}).pop("flat", None)
    for mesh in document.get("meshes", []):
        for primitive in mesh["primitives"]:
            primitive["attributes"] = {re.sub("^_+(?=COLOR_)", "", name): accessor
                                       for name, accessor in primitive["attributes"].items()}


def export_glb(root, name, **options):
    """Writes `root` and all under it to assets/models/`name`.glb. `options` go to Blender's exporter.

    Colour layers called "_COLOR_1" and "_COLOR_2" become COLOR_1 and COLOR_2. Meshes that need no texture
    coordinates lose them.
    """
    things = family(root)
    for mesh in [thing.data for thing in things if thing.type == "MESH"]:
        mesh.color_attributes.render_color_index = mesh.color_attributes.find(COLOUR_LAYER)
        if len(mesh.uv_layers) == 1 and not any(material and is_textured(material) for material in mesh.materials):
            mesh.uv_layers.remove(mesh.uv_layers[0])
    select(*things)
    path = model_path(name)
    bpy.ops.export_scene.gltf(filepath=str(path), use_selection=True, export_extras=True, export_attributes=True,
                              **options)
    document, binary = read_glb(path)
    _tidy(document)
    write_glb(path, document, binary)
    report(f"{name}: {triangle_count(things)} triangles, {path.stat().st_size // 1024} KiB")
    return path
