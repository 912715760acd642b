"""Builds one file of the house: furnishes it, gives it its volume and portals, lights it and writes it."""

import importlib
import json
import random

from house import stairs
from house.export import export, png
from house.light.bake import bake
from house.model import model
from house.names import GROUND_FILES, node_name
from house.plan import BASEMENT_DOOR, GROUNDS, OPENINGS, ROOMS, STAIRWELL, STOREY
from house.shapes import about, without
from kit.paths import model_path
from kit.placement import at

BELOW_FLOOR = 0.15  # A room's volume starts this far down, so that what lies on the floor is surely in it.


def area_of(file):
    return {**ROOMS, **GROUNDS}[node_name(file)]


def furnished(file):
    area = area_of(file)
    random.seed(file)
    with model(area.name) as result, at((0, 0, area.floor)):
        importlib.import_module(f"house.{'grounds' if file in GROUND_FILES else 'rooms'}.{file}").furnish(area)
    return result


def _game_box(x, y, z):
    return [round(float(value), 3) for value in (x[0], z[0], y[0], x[1], z[1], y[1])]


def _volume(area):
    top = area.floor + (8 if area.name in GROUNDS else area.height + 0.3 - BELOW_FLOOR)
    z = (area.floor - BELOW_FLOOR, top)
    pieces = without(area.rectangle, [STAIRWELL] if area.name == "Hall" else [])
    boxes = [_game_box(piece[:2], piece[2:], z) for piece in pieces]
    # The hall and the basement share the stairwell: one lies above the upper flight, the other below it.
    for south, north, height in stairs.slices():
        if area.name == "Hall":
            boxes.append(_game_box(STAIRWELL[:2], (south, north), (height, top)))
        elif area.name == "Basement" and height > top:
            boxes.append(_game_box(STAIRWELL[:2], (south, north), (top, height)))
    return [value for box in boxes for value in box]


def _portal(opening, position, to):
    x, y, floor = position
    size = (opening.width, 0.3) if opening.side in ("north", "south") else (0.3, opening.width)
    portal = {"to": to, "box": _game_box(about(size[0], x), about(size[1], y),
                                         (floor + opening.sill, floor + opening.head))}
    if opening.kind == "door":
        portal["door"] = f"{opening.name}Leaf"
    if opening.kind == "window":
        portal["oneWay"] = True
    return portal


def _portals(room):
    portals = [_portal(opening, opening.position, opening.to) for opening in OPENINGS if opening.room == room.name]
    if room.name == "Hall":
        portals.append({"to": "Landing", "box": _game_box(STAIRWELL[:2], STAIRWELL[2:], (room.height, STOREY))})
        portals.append(_portal(BASEMENT_DOOR, (*BASEMENT_DOOR.position[:2], 0), "Basement"))
    return portals


def light_and_write(result, area, file, folder="house", others=()):
    result.root.properties["room"] = _volume(area)
    for term, pixels in zip(("day", "lamp"), bake(result, file, area, others)):
        model_path(f"{folder}/{file}").with_name(f"{file}_{term}.png").write_bytes(png(pixels))
    export(result, file, folder)


def build(file):
    area, result = area_of(file), furnished(file)
    others = []
    if file in GROUND_FILES:
        result.root.properties["outdoors"] = 1
        others = [furnished(other) for other in GROUND_FILES if other != file]
    else:
        result.root.properties["portals"] = json.dumps(_portals(area))
    light_and_write(result, area, file, others=others)
