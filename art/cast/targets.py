from kit.targets import blender

TARGETS = [
    blender("cast/mordra", "cast.mordra.build:build"),
]
