"""A room while it is being built: a tree of nodes, each with its shapes, its collision and its anchors."""

from contextlib import contextmanager
from dataclasses import dataclass, field

import numpy as np
from mathutils import Matrix, Vector

from kit.colours import linear
from kit.placement import at, current_frame

FACING = {"north": 0, "west": 90, "south": 180, "east": -90}


@dataclass
class Chart:
    """The rectangle of a flat shape that its patch of lightmap covers."""

    corner: np.ndarray
    across: np.ndarray
    up: np.ndarray
    fractions: np.ndarray  # Where each vertex lies on the rectangle, 0..1.
    rounded: bool = False


@dataclass
class Shape:
    """Triangles of one paint, in world coordinates."""

    points: np.ndarray
    normals: np.ndarray
    triangles: np.ndarray
    material: str
    colour: np.ndarray
    uvs: np.ndarray = None
    chart: Chart = None
    lightmap_uvs: np.ndarray = None  # Filled in by the bake, like the next.
    light: np.ndarray = None  # Day and lamp: six numbers a vertex.


@dataclass
class Node:
    name: str
    frame: Matrix
    properties: dict = field(default_factory=dict)
    kind: str = "thing"  # How docs/house.md lists it; "stand" is an anchor that a figure must fit on.
    roams: bool = False  # Lit by the light grid, since it goes far from where it rests.
    shapes: list = field(default_factory=list)
    solids: list = field(default_factory=list)  # (points, triangles) of convex collision shapes.
    children: list = field(default_factory=list)

    def family(self):
        yield self
        for child in self.children:
            yield from child.family()


@dataclass
class Lamp:
    position: np.ndarray
    colour: np.ndarray
    radius: float


@dataclass
class Model:
    root: Node
    textures: dict = field(default_factory=dict)
    pictures: list = field(default_factory=list)  # The cells of the texture "pictures".
    lamps: list = field(default_factory=list)
    windows: list = field(default_factory=list)  # (centre, inward direction, area)
    doorways: list = field(default_factory=list)  # Four corners each; light is not traced through them.


_models, _nodes = [], []


def current_model():
    return _models[-1]


def current_node():
    return _nodes[-1]


def to_world(points):
    frame = np.array(current_frame())
    return np.asarray(points, float) @ frame[:3, :3].T + frame[:3, 3]


@contextmanager
def model(name):
    _models.append(Model(Node(name, Matrix())))
    _nodes.append(_models[-1].root)
    yield _models[-1]
    _nodes.pop()
    _models.pop()


@contextmanager
def node(name, kind="thing", roams=False, **properties):
    """What is made inside belongs to a named object with its origin here. See docs/assets.md for `properties`."""
    position, rotation, _ = current_frame().decompose()
    child = Node(name, Matrix.LocRotScale(position, rotation, None), properties, kind, roams)
    _nodes[-1].children.append(child)
    _nodes.append(child)
    yield child
    _nodes.pop()


@contextmanager
def prop(name, **options):
    """A thing that turns or slides about this origin: `name`Mount holds the place, so that it rests at zero."""
    with node(f"{name}Mount", "part"), node(name, **{"moves": 1, "collider": "box", **options}):
        yield


def put(x, y, facing="north", z=0):
    """Places a piece. `facing` is a point of the compass, or degrees anticlockwise from north."""
    return at((x, y, z), FACING.get(facing, facing))


def anchor(name, position=(0, 0, 0), rz=0, kind="anchor"):
    with at(position, FACING.get(rz, rz)), node(name, kind):
        pass


def stand(name, x, y, facing="south"):
    """A spot on the floor with room for a figure. By default it looks back at the piece that makes it."""
    anchor(name, (x, y, 0), facing, "stand")


def numbered(name, index):
    """Item, Item2, Item3..."""
    return name if index == 0 else f"{name}{index + 1}"


def anchors(name, positions):
    for index, position in enumerate(positions):
        anchor(numbered(name, index), position)


def lamp(position, power=1.0, colour="ffdfb0", radius=0.12):
    _models[-1].lamps.append(Lamp(np.array(current_frame() @ Vector(position)), linear(colour) * power, radius))
