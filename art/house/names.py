"""The files of the house, for the parts of the build that run without Blender."""

ROOM_FILES = ["hall", "lounge", "sitting_room", "piano_room", "dining_room", "kitchen", "pantry", "landing", "bedroom",
              "bathroom", "marking_room", "study", "spare_room", "basement", "shed", "sauna"]
GROUND_FILES = ["front_garden", "driveway", "garden", "back_garden", "pool", "street", "facade"]


def node_name(file):
    return file.title().replace("_", "")
