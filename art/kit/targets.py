"""How a package tells build.py what it makes. Its own targets.py, which must not need Blender, holds a list:

    TARGETS = [
        blender("props/table", "props.table:build"),
        blender("house/kitchen", "house.rooms:build", "kitchen", threads=3),
        python("sounds/voice", "sounds.voice:build"),
    ]

Each calls `module:function` with the further arguments, in a fresh process and, in Blender, an empty scene.
"""

from dataclasses import dataclass

from kit.paths import ART


@dataclass(frozen=True)
class Target:
    name: str
    function: str
    arguments: tuple
    blender_threads: int  # 0 for a plain Python script.

    def command(self):
        module, function = self.function.split(":")
        prologue = f"import sys; sys.path.insert(0, {str(ART)!r}); "
        call = f"import {module}; {module}.{function}(*{self.arguments!r})"
        if not self.blender_threads:
            return ["/usr/bin/python3", "-c", prologue + call]
        return ["blender", "-b", "-t", str(self.blender_threads), "--factory-startup", "--python-exit-code", "1",
                "--python-expr", prologue + "import kit.objects; kit.objects.clear_scene(); " + call]


def blender(name, function, *arguments, threads=1):
    """Exports repeat byte for byte only on one thread; ask for more to bake or render."""
    return Target(name, function, arguments, threads)


def python(name, function, *arguments):
    return Target(name, function, arguments, 0)
