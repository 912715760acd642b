from kit.targets import blender

NAMES = ["front", *(f"{series}_{number}" for series in ("story", "episode") for number in range(1, 5)), "win", "fail",
         "assistant", "app_icon"]
TARGETS = [blender(f"illustrations/{name}", f"illustrations.scenes:{name}", threads=2) for name in NAMES]
