"""A *paint* says how a shape looks. It is a colour, a finish and a colour, or a texture's name:

    "c4473f"            matte               "glass_a8d8f0"    see-through and shiny
    "shiny_c4473f"      with a highlight    "sheet_c4473f"    matte, seen from both sides
    "glow_ffd84a"       unlit               "boards", "boards_ffd0d0"    made by textured("boards", ...), and tinted

The colour goes into the vertices, so all colours of one finish share a material and a draw call.
"""

import re

import bpy
import numpy as np

from kit.colours import linear

COLOUR_LAYER = "Colour"
FINISHES = {
    "matte": {},
    "shiny": {"shiny": 1.0},
    "glow": {"glow": 1.7},
    "glass": {"shiny": 1.0, "alpha": 0.35},
    "sheet": {"double_sided": True},
}


def finish(name, glow=0.0, shiny=0.0, alpha=1.0, double_sided=False):
    """Makes a white material, after which "name_rrggbb" is a paint."""
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    material.use_backface_culling = not double_sided
    nodes = material.node_tree.nodes
    surface = nodes["Principled BSDF"]
    surface.inputs["Specular"].default_value = 0
    surface.inputs["Base Color"].default_value = (1, 1, 1, 1)
    surface.inputs["Alpha"].default_value = alpha
    colour = nodes.new("ShaderNodeVertexColor")
    colour.name, colour.layer_name = "Colour", COLOUR_LAYER
    material.node_tree.links.new(colour.outputs["Color"], surface.inputs["Base Color"])
    if alpha < 1:
        material.blend_method = "BLEND"
    if glow:
        material["glow"] = float(glow)
    if shiny:
        material["shiny"] = float(shiny)
    return material


def textured(name, pixels, clip=False, **options):
    """Makes `name` a paint. `pixels` is a (height, width, 3 or 4) sRGB array in 0..1, bottom row first.

    A fourth channel blends, or cuts out with `clip`. The other options are those of finish().
    """
    height, width, channels = pixels.shape
    image = bpy.data.images.new(name, width, height, alpha=channels == 4)
    rgba = pixels if channels == 4 else np.dstack([pixels, np.ones((height, width))])
    image.pixels.foreach_set(rgba.clip(0, 1).astype("f").ravel())
    image.pack()

    material = finish(name, **options)
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    surface = nodes["Principled BSDF"]
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image
    tint = nodes.new("ShaderNodeMixRGB")
    tint.blend_type = "MULTIPLY"
    tint.inputs["Fac"].default_value = 1
    link(texture.outputs["Color"], tint.inputs["Color1"])
    link(nodes["Colour"].outputs["Color"], tint.inputs["Color2"])
    link(tint.outputs["Color"], surface.inputs["Base Color"])
    if channels == 4:
        link(texture.outputs["Alpha"], surface.inputs["Alpha"])
        material.blend_method = "CLIP" if clip else "BLEND"
    return material


def resolve(paint):
    """Returns the paint's material and its linear colour."""
    coloured = re.fullmatch(r"(?:(.+)_)?([0-9a-f]{6})", paint)
    name, colour = (coloured[1] or "matte", coloured[2]) if coloured else (paint, "ffffff")
    if name not in bpy.data.materials:
        if name not in FINISHES:
            raise ValueError(f"{paint} is neither a colour, a finish nor a texture")
        finish(name, **FINISHES[name])
    return bpy.data.materials[name], linear(colour)


def is_textured(material):
    return any(node.type == "TEX_IMAGE" for node in material.node_tree.nodes)


def vertex_colours(thing):
    """The linear colours of an object's vertices, as an (n, 3) array."""
    values = np.zeros(len(thing.data.vertices) * 4, "f")
    thing.data.color_attributes[COLOUR_LAYER].data.foreach_get("color", values)
    return values.reshape(-1, 4)[:, :3]


def set_vertex_colours(thing, colours):
    """`colours` is one linear colour, or one for each vertex."""
    layers = thing.data.color_attributes
    layer = layers.get(COLOUR_LAYER) or layers.new(COLOUR_LAYER, "FLOAT_COLOR", "POINT")
    rgba = np.ones((len(thing.data.vertices), 4), "f")
    rgba[:, :3] = colours
    layer.data.foreach_set("color", rgba.ravel())
    layers.render_color_index = layers.active_color_index = layers.find(COLOUR_LAYER)


def repaint(thing, paint):
    material, colour = resolve(paint)
    thing.data.materials.clear()
    thing.data.materials.append(material)
    set_vertex_colours(thing, colour)
    return thing


def tint(thing, colour, amount):
    """Blends towards `colour` by `amount(position)`, for blushes, gradients and stripes."""
    amounts = np.array([amount(vertex.co) for vertex in thing.data.vertices]).clip(0, 1)[:, None]
    set_vertex_colours(thing, vertex_colours(thing) * (1 - amounts) + linear(colour) * amounts)
    return thing
