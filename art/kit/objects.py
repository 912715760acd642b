"""Making, gathering, joining and arranging Blender objects."""

from contextlib import contextmanager

import bpy
from mathutils import Matrix, Vector

from kit.placement import current_frame

_gatherings = []


def clear_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def new_object(name, data=None):
    thing = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(thing)
    if data is not None and _gatherings:
        _gatherings[-1].append(thing)
    return thing


@contextmanager
def gather():
    """`with gather() as parts:` lists the shapes made inside. An inner gathering keeps its own from an outer."""
    _gatherings.append([])
    try:
        yield _gatherings[-1]
    finally:
        _gatherings.pop()


def _forget(things):
    for gathering in _gatherings:
        gathering[:] = [thing for thing in gathering if thing not in things]


def remove(things):
    things = list(things)
    _forget(things)
    bpy.data.batch_remove(things)


def world_matrix(thing):
    """Unlike `matrix_world`, this is right without waiting for Blender to update the scene."""
    return world_matrix(thing.parent) @ thing.matrix_basis if thing.parent else thing.matrix_basis.copy()


def set_parent(child, parent):
    """The child stays where it is."""
    place = world_matrix(child)
    child.parent = parent
    child.matrix_basis = world_matrix(parent).inverted() @ place if parent else place
    return child


def set_extras(thing, **extras):
    """Custom properties, which the game reads: collider, hidden, moves, inactive and so on (docs/assets.md)."""
    for key, value in extras.items():
        thing[key] = value
    return thing


def empty(name, position=(0, 0, 0), parent=None, **extras):
    """An anchor or a group, placed and turned by the current `at`."""
    thing = new_object(name)
    thing.matrix_basis = current_frame() @ Matrix.Translation(position)
    return set_extras(set_parent(thing, parent), **extras)


def set_origin(thing, matrix):
    """Moves a childless mesh's origin and axes to `matrix`, and leaves its shape where it is."""
    thing.data.transform(matrix.inverted() @ world_matrix(thing), shape_keys=True)
    thing.matrix_basis = world_matrix(thing.parent).inverted() @ matrix if thing.parent else matrix
    return thing


def join(parts, name, parent=None, pivot=None, **extras):
    """Makes one object of the shapes. With `pivot`, its origin is that point of the current `at`, and turned with it."""
    joined, *others = parts
    if others:
        _forget(others)
        with bpy.context.temp_override(active_object=joined, selected_editable_objects=[joined, *others]):
            bpy.ops.object.join()
    joined.name = joined.data.name = name
    if pivot is not None:
        set_origin(joined, current_frame() @ Matrix.Translation(pivot))
    return set_extras(set_parent(joined, parent), **extras)


def select(*things):
    """For Blender's operators. The first becomes the active object."""
    bpy.context.view_layer.update()
    for thing in bpy.context.view_layer.objects:
        thing.select_set(False)
    for thing in things:
        thing.select_set(True)
    bpy.context.view_layer.objects.active = things[0]


def apply_modifiers(thing):
    mesh = bpy.data.meshes.new_from_object(thing.evaluated_get(bpy.context.evaluated_depsgraph_get()))
    thing.modifiers.clear()
    thing.data = mesh
    return thing


def family(root):
    return [root, *root.children_recursive]


def triangle_count(things):
    return sum(len(face.vertices) - 2 for thing in things if thing.type == "MESH" for face in thing.data.polygons)


def bounds(things):
    """The least and the greatest corner of the box around the meshes."""
    points = []
    for thing in things:
        if thing.type == "MESH":
            matrix = world_matrix(thing)
            points += [matrix @ vertex.co for vertex in thing.data.vertices]
    return Vector(map(min, zip(*points))), Vector(map(max, zip(*points)))
