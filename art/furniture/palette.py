"""The colours that the furniture shares."""

WOOD, DARK, PINE = "b4733f", "7d4a2c", "dcab6a"
CREAM, WHITE, GOLD = "f7ead0", "fbf8f2", "e9b64a"
IRON, STEEL, STONE = "45404f", "b8c4d0", "b3aab0"
RED, ORANGE, YELLOW, GREEN = "cf4a40", "e8903c", "f2c84a", "5c9a58"
TEAL, BLUE, PURPLE, PINK = "3f8fa8", "5b8fd0", "7a4f94", "f09ab0"
CLAY = "d9764a"
LEAVES = ("4fa552", "6dbb55", "3f9450")
BRIGHTS = (RED, "2f7f8a", GOLD, PURPLE, "f0dcb8", GREEN)
FLAME, BULB = "glow_ffd84a", "glow_ffe6ae"
