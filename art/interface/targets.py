from kit.targets import python

TARGETS = [
    python("interface/pictures", "interface.pictures:build"),
    python("interface/font", "interface.font:build"),
]
