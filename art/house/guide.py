"""Writes the plan and the lists of docs/house.md, and checks that figures fit where they stand."""

from math import atan2, degrees

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from house.assemble import area_of, furnished
from house.names import GROUND_FILES, ROOM_FILES
from house.plan import OPENINGS, STOREY
from house.shapes import face_normals
from kit.paths import ASSETS, ROOT, writable

FILES = ROOM_FILES + GROUND_FILES
MARKER = "<!-- What follows is written by art/build.py house/guide. -->"
CLEARANCE = 0.42  # Metres of free floor around a standing spot.
HEADINGS = {"outer door": "Outer doors", "door": "Doors", "entry window": "Entry windows", "cupboard": "Cupboards",
            "drawer": "Drawers", "thing": "Things", "stand": "Standing spots", "anchor": "Other anchors"}
# Each view is a floor's height, the rectangle shown, pixels a metre, and its place on the sheet.
VIEWS = [(0, (-19, 20, -13, 30), 36, (0, 0)), (STOREY, (-11, 11, -1, 17), 40, (1410, 0)),
         (-STOREY, (-7, 5, -1, 10), 40, (1410, 760))]


def _solids(models):
    for each in models:
        for node in each.root.family():
            yield from node.solids


def _crowded(position, solids):
    ring = np.array([(np.cos(a) * r, np.sin(a) * r, z) for a in np.arange(16) * np.pi / 8 for r in (0, CLEARANCE)
                     for z in (0.4, 1.0)]) + position
    for points, triangles in solids:
        if (points.min(0) <= ring.max(0)).all() and (points.max(0) >= ring.min(0)).all():
            heights = np.einsum("ptk,tk->pt", ring[:, None] - points[triangles[:, 0]], face_normals(points, triangles))
            if (heights < 0).all(1).any():
                return True
    return False


def _check(models):
    solids, faults = list(_solids(models)), []
    for each in models:
        names = [node.name for node in each.root.family()]
        faults += [f"{each.root.name}/{name} is not unique" for name in sorted(set(names)) if names.count(name) > 1]
        faults += [f"{each.root.name}/{node.name} has no room for a figure" for node in each.root.family()
                   if node.kind == "stand" and _crowded(np.array(node.frame.translation), solids)]
    return faults


def _draw(sheet, models, floor, rectangle, scale, corner):
    pen, font = ImageDraw.Draw(sheet), ImageFont.truetype(str(ASSETS / "fonts/main.ttf"), 12)

    def place(x, y):
        return corner[0] + (x - rectangle[0]) * scale, corner[1] + (rectangle[3] - y) * scale

    for points, _ in _solids(models):
        low, high = points.min(0), points.max(0)
        shown = (low[:2] > rectangle[::2]).all() and (high[:2] < rectangle[1::2]).all()
        if shown and floor - 0.1 < low[2] < floor + 1 and high[2] > floor + 0.35:
            colour = "#6b5a70" if high[2] > floor + 2.9 else "#dcc8a8"
            pen.rectangle([place(low[0], high[1]), place(high[0], low[1])], colour)
    for node in [node for each in models for node in each.root.family()]:
        x, y, z = node.frame.translation
        if abs(z - floor) > 0.1:
            continue
        left, top = place(x, y)
        if node.kind == "stand":
            pen.ellipse([left - 2, top - 2, left + 2, top + 2], "#3f8fa8")
        if "door" in node.kind or "window" in node.kind:
            pen.text((left, top), node.name, "#c03030", font, "mm")
        elif node.kind == "stand" and not node.name.endswith(("Inside", "Outside", "Stand2", "Stand3")):
            pen.text((left, top - 3), node.name.removesuffix("Stand"), "#204858", font, "ms")
    for area in map(area_of, FILES):
        if area.floor == floor:
            left, top = place(area.west + 0.3, area.north - 0.2)
            pen.text((left, top), area.name, "#7a2a70", font.font_variant(size=18))


def _lists(models):
    leads_to = {opening.name: opening.to for opening in OPENINGS if opening.kind == "door"}
    for file, each in zip(FILES, models):
        area = area_of(file)
        extent = f"x {area.west}..{area.east}, z {area.south}..{area.north}, floor {area.floor}"
        yield f"\n### {area.name} (`house/{file}`): {extent}"
        for kind, heading in HEADINGS.items():
            names = [node.name + (f" (from {leads_to[node.name]})" if kind == "door" and node.name in leads_to else "")
                     for node in list(each.root.family())[1:] if node.kind == kind]
            if names:
                yield f"- {heading}: {', '.join(names)}"


def _places(models):
    yield "name\tx\ty\tz\tyaw"
    for each in models:
        for node in list(each.root.family())[1:]:
            (x, y, z), ahead = node.frame.translation, node.frame.col[1]
            if abs(ahead.z) > 0.9:  # A drawer's runner, whose own up points out of it.
                ahead = node.frame.col[2]
            numbers = [f"{round(value, 2) + 0:g}" for value in (x, z, y, round(degrees(atan2(ahead.x, ahead.y))) % 360)]
            yield "\t".join([f"{each.root.name}/{node.name}", *numbers])


def build():
    models = [furnished(file) for file in FILES]
    sheet = Image.new("RGB", (2300, 1550), "#fbf6ea")
    for view in VIEWS:
        _draw(sheet, models, *view)
    sheet.quantize(32).save(writable(ROOT / "docs/house_plan.png"), optimize=True)
    page = ROOT / "docs/house.md"
    page.write_text("\n".join([page.read_text().split(MARKER)[0] + MARKER, *_lists(models)]) + "\n")
    (ROOT / "docs/house_places.tsv").write_text("\n".join(_places(models)) + "\n")
    if faults := _check(models):
        raise ValueError("; ".join(faults))
