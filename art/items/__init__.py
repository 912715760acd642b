"""A model and a tray picture for everything that the player can carry or place."""
