from house.names import GROUND_FILES, ROOM_FILES
from kit.targets import blender

TARGETS = [
    *[blender(f"house/{file}", "house.assemble:build", file) for file in ROOM_FILES + GROUND_FILES],
    blender("sets/classroom", "house.classroom:build"),
    blender("house/guide", "house.guide:build"),
]
