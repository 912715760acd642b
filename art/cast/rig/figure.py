"""A skeleton with its skins and attachments. Every bone rests unrotated, so its axes are the figure's."""

from contextlib import contextmanager

import numpy as np
from mathutils import Matrix, Quaternion, Vector

from cast.rig.clip import spring
from kit.objects import empty, gather, join, new_object, set_extras, world_matrix
from kit.placement import current_frame

MOST_SWING = 0.45  # Radians, roughly, by which a loose bone trails.


class Posture:
    """Where every bone is at one moment, and the weights of the morphs."""

    def __init__(self, figure):
        self.figure = figure
        self.local = {}  # Name -> (position, rotation, scale) under its parent.
        self.world = {None: Matrix()}
        self.morphs = np.zeros(0)

    def bend(self, bone, rotation=Quaternion(), offset=(0, 0, 0), scale=(1, 1, 1)):
        """Poses a bone relative to its rest under its parent, which must be posed already."""
        parent = self.figure.parents[bone]
        position = self.figure.joints[bone] - self.figure.joints[parent] + Vector(offset)
        self.local[bone] = position, rotation, Vector(scale)
        self.world[bone] = self.world[parent] @ Matrix.LocRotScale(*self.local[bone])

    def put(self, bone, position, rotation, scale=(1, 1, 1)):
        """Poses a bone in the figure's space."""
        parent = self.world[self.figure.parents[bone]]
        self.local[bone] = parent.inverted() @ position, parent.to_quaternion().inverted() @ rotation, Vector(scale)
        self.world[bone] = parent @ Matrix.LocRotScale(*self.local[bone])

    def carry(self, bone):
        """The matrix that takes a point of the resting figure along with the bone."""
        return self.world[bone] @ Matrix.Translation(-self.figure.joints[bone])


class Figure:
    def __init__(self, name, bones, solver):
        """`bones` lists (name, parent, resting position), parents first. `solver(figure, pose)` gives a Posture."""
        self.name = name
        self.parents = {bone: parent for bone, parent, _ in bones}
        self.joints = {None: Vector(), **{bone: Vector(position) for bone, _, position in bones}}
        self.solver = solver
        self.skins = []
        self.attachments = []
        self.loose = {}  # Bone without children -> (its tip, from its joint; the hertz at which that swings).
        self.motions = {}  # Attachment -> function of a phase in 0..1 that gives (offset, rotation, scale).

    def solve(self, pose):
        return self.solver(self, pose)

    def perform(self, clip):
        """The times of a clip's frames and the posture at each, with the loose bones swinging after the rest."""
        times, poses = clip.sample()
        postures = [self.solve(pose) for pose in poses]
        for bone, (lever, frequency) in self.loose.items():
            tips = [np.array(posture.world[bone] @ Vector(lever)) for posture in postures]
            for posture, trailed in zip(postures, spring(tips, times[1], frequency, 0.3, clip.loop)):
                lag = posture.world[bone].inverted() @ Vector(trailed) - Vector(lever)
                lag *= min(1, MOST_SWING * Vector(lever).length / max(lag.length, 1e-6))
                position, rotation, scale = posture.local[bone]
                posture.local[bone] = position, rotation @ Vector(lever).rotation_difference(Vector(lever) + lag), scale
        return times, postures

    def add_skin(self, parts, name):
        skin = join(parts, name)
        self.skins.append(skin)
        return skin

    def attach(self, thing, bone, pose=None):
        """Makes an object follow a bone. It is where it belongs when the figure rests, or takes `pose`."""
        place = self.solve(pose).world[bone] if pose else Matrix.Translation(self.joints[bone])
        thing.matrix_basis = place.inverted() @ thing.matrix_basis
        self.attachments.append(set_extras(thing, bone=bone or ""))
        return thing

    def socket(self, name, bone, position, pose=None, **extras):
        return self.attach(empty(name, position, **extras), bone, pose)

    @contextmanager
    def prop(self, name, bone, pose=None, pivot=(0, 0, 0), motion=None):
        """What is made inside becomes one inactive node on the bone, with its origin at `pivot`."""
        with gather() as parts:
            yield
        thing = self.attach(join(parts, name, pivot=pivot, inactive=1), bone, pose)
        if motion:
            self.motions[thing] = motion

    def statue(self, pose, showing=()):
        """Posed copies of the meshes, placed by the current `at`, with the inactive nodes named in `showing`."""
        posture = self.solve(pose)
        copies = [_posed_skin(skin, posture) for skin in self.skins]
        for copy in copies:
            copy.matrix_basis = current_frame()

        def copy_shown(thing, bone):
            if thing.get("inactive") and thing.name.split(".")[0] not in showing:
                return
            if thing.type == "MESH":
                copies.append(new_object("Statue", thing.data))
                copies[-1].matrix_basis = current_frame() @ posture.world[bone] @ world_matrix(thing)
            for child in thing.children:
                copy_shown(child, bone)

        for attachment in self.attachments:
            copy_shown(attachment, attachment["bone"] or None)
        return copies

    def hide(self):
        """Keeps the resting figure out of pictures of its statues."""
        for thing in self.skins + self.attachments:
            for part in (thing, *thing.children_recursive):
                part.hide_render = True


@contextmanager
def weighted(weights):
    """Binds what is made inside to one bone, or by a function from a position to {bone: weight}. Yields the parts."""
    with gather() as parts:
        yield parts
    for part in parts:
        for vertex in part.data.vertices:
            for bone, weight in (weights(vertex.co) if callable(weights) else {weights: 1}).items():
                if weight > 0.004:
                    group = part.vertex_groups.get(bone) or part.vertex_groups.new(name=bone)
                    group.add([vertex.index], float(weight), "REPLACE")


def along(height, stations):
    """Weights that pass from bone to bone at the heights of `stations`, a rising list of (height, bone)."""
    heights = [station for station, _ in stations]
    weights = {}
    for index, (_, bone) in enumerate(stations):
        weights[bone] = weights.get(bone, 0) + np.interp(height, heights, np.arange(len(stations)) == index)
    return weights


def positions(points):
    values = np.zeros(len(points) * 3, "f")
    points.foreach_get("co", values)
    return values.reshape(-1, 3)


def morph_offsets(skin):
    """{name: how far the morph moves each vertex}."""
    keys = skin.data.shape_keys.key_blocks[1:] if skin.data.shape_keys else []
    return {key.name: positions(key.data) - positions(skin.data.vertices) for key in keys}


def weight_table(skin):
    """A row for each vertex, and a column for each of the skin's vertex groups."""
    table = np.zeros((len(skin.data.vertices), len(skin.vertex_groups)))
    for vertex in skin.data.vertices:
        for membership in vertex.groups:
            table[vertex.index, membership.group] = membership.weight
    return table / table.sum(axis=1, keepdims=True)


def _posed_skin(skin, posture):
    points = positions(skin.data.vertices)
    for weight, offsets in zip(posture.morphs, morph_offsets(skin).values()):
        points += weight * offsets
    matrices = np.array([posture.carry(group.name) for group in skin.vertex_groups])
    blended = np.einsum("vb,bij->vij", weight_table(skin), matrices)
    copy = new_object("Statue", skin.data.copy())
    copy.shape_key_clear()
    copy.data.vertices.foreach_set("co",
                                   (np.einsum("vij,vj->vi", blended[:, :3, :3], points) + blended[:, :3, 3]).ravel())
    copy.data.update()
    return copy
