"""Quick, noiseless renders in the game's cartoon shading: previews, tray pictures and illustrations."""

from contextlib import contextmanager
from math import radians, sin

import bpy
from mathutils import Vector

from kit.objects import bounds, new_object, remove
from kit.paths import CACHE, writable

SHADE, LIGHT = (0.42, 0.31, 0.42, 1), (1.12, 1.05, 0.96, 1)
TOWARDS_LIGHT = Vector((-0.5, 0.62, 0.6)).normalized()  # As the camera sees it: right, up, back.


def _add_cartoon_output(material, towards_light, towards_eye, occlusion):
    """Gives the material a second output that shines by itself, shaded by its normal."""
    tree = material.node_tree

    def node(kind, inputs, **settings):
        made = tree.nodes.new("ShaderNode" + kind)
        for key, value in settings.items():
            setattr(made, key, value)
        for key, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, made.inputs[key])
            else:
                made.inputs[key].default_value = value
        return made

    def blend(kind, amount, first, second):
        return node("MixRGB", {0: amount, 1: first, 2: second}, blend_type=kind).outputs[0]

    def facing(direction, start, end):
        dot = node("VectorMath", {0: node("NewGeometry", {}).outputs["Normal"], 1: direction}, operation="DOT_PRODUCT")
        return node("MapRange", {0: dot.outputs["Value"], 1: start, 2: end}, interpolation_type="SMOOTHSTEP").outputs[0]

    def surface_input(name):
        socket = tree.nodes["Principled BSDF"].inputs[name]
        return socket.links[0].from_socket if socket.links else socket.default_value

    colour = surface_input("Base Color")
    if "glow" not in material:
        colour = blend("MULTIPLY", 1, colour, blend("MIX", facing(towards_light, -0.35, 0.85), SHADE, LIGHT))
        if occlusion:
            openness = node("AmbientOcclusion", {"Distance": occlusion}, samples=4).outputs["AO"]
            colour = blend("MULTIPLY", 1, colour, blend("MIX", openness, SHADE, (1, 1, 1, 1)))
    if "shiny" in material:
        colour = blend("ADD", facing((towards_light + towards_eye).normalized(), 0.96, 0.99), colour, (0.4,) * 4)
    shader = node("MixShader", {0: surface_input("Alpha"), 1: node("BsdfTransparent", {}).outputs[0],
                                2: node("Emission", {0: colour}).outputs[0]})
    node("OutputMaterial", {0: shader.outputs[0]}, target="CYCLES")


@contextmanager
def _cartoon_materials(rotation, occlusion):
    originals = {material: set(material.node_tree.nodes) for material in bpy.data.materials if material.use_nodes}
    for material in originals:
        _add_cartoon_output(material, rotation @ TOWARDS_LIGHT, rotation @ Vector((0, 0, 1)), occlusion)
    yield
    for material, nodes in originals.items():
        for node in set(material.node_tree.nodes) - nodes:
            material.node_tree.nodes.remove(node)


def render(path, size, eye, target, fov=30, samples=8, occlusion=0, orthographic_width=0):
    """Draws the scene to a PNG with a clear background, leaving out `hidden` and `inactive` objects.

    `fov` is vertical, in degrees. `occlusion` is how far, in metres, corners darken; it wants 16 samples or more.
    """
    scene = bpy.context.scene
    camera = scene.camera = new_object("Camera", bpy.data.cameras.new("Camera"))
    rotation = (Vector(target) - Vector(eye)).to_track_quat("-Z", "Y")
    camera.location, camera.rotation_euler = eye, rotation.to_euler()
    camera.data.sensor_fit, camera.data.clip_start = "VERTICAL", 0.01
    camera.data.angle_y = radians(fov)
    if orthographic_width:
        camera.data.type, camera.data.ortho_scale = "ORTHO", orthographic_width * size[1] / size[0]

    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.filter_width = samples, False, 1.2
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent, scene.render.dither_intensity = True, 0
    scene.view_settings.view_transform = "Standard"
    scene.render.filepath = str(writable(path))
    unseen = [thing for thing in scene.objects if not thing.hide_render and (thing.get("hidden") or _inactive(thing))]
    for thing in unseen:
        thing.hide_render = True
    with _cartoon_materials(rotation, occlusion):
        bpy.ops.render.render(write_still=True)
    for thing in unseen:
        thing.hide_render = False
    remove([camera])
    return path


def _inactive(thing):
    return thing is not None and (thing.get("inactive") or _inactive(thing.parent))


def render_framed(path, things, size=(512, 512), towards_eye=(0.6, 1, 0.55), fov=25, **options):
    """Draws the scene with the camera placed to fit `things`, by default from their front, right and above."""
    least, greatest = bounds(things)
    centre = (least + greatest) / 2
    distance = (greatest - least).length / 2 / sin(radians(fov / 2))
    return render(path, size, centre + Vector(towards_eye).normalized() * distance, centre, fov, **options)


def preview(name, things, **options):
    """A picture for the artist's own eyes, in art/.cache/."""
    return render_framed(CACHE / f"{name}.png", things, **options)
