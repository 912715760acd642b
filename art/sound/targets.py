from kit.targets import python

GROUPS = ("doors", "household", "handling", "cues", "slapstick", "footsteps", "ambience", "lines", "music", "jingles")

TARGETS = [python(f"sound/{group}", "sound.master:build", group) for group in GROUPS]
