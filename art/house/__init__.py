"""The house and its grounds: `plan` says where rooms and openings are, `rooms/` and `grounds/` furnish them.

A room is thousands of small shapes, so they are kept as arrays (`model`, `shapes`) rather than as Blender objects,
lit by `light/` and written by `export`.
"""
