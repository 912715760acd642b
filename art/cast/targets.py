from kit.targets import blender, python

TARGETS = [
    blender("cast/mordra", "cast.mordra.build:build"),
    blender("teaser/mordra", "cast.teaser.build:build"),
    python("cast/face_paints", "cast.teaser.face_paints:build"),
    blender("cast/intruder", "cast.intruder.build:build"),
    blender("cast/intruder_arms", "cast.intruder.build:build_arms"),
    blender("cast/cat", "cast.cat.build:build"),
]
