"""Finds the models of a package without Blender, so that each is a target of its own."""

import re

from kit.paths import ART
from kit.targets import blender


def model_targets(package):
    return [
        blender(f"{package}/{name}", f"{package}.{path.stem}:{name}")
        for path in sorted((ART / package).glob("*.py"))
        for name in re.findall(r"^@model\(.*\)\ndef (\w+)", path.read_text(), re.MULTILINE)
    ]
