"""Mordra's clips in the house. Each module has a repertoire of its own."""
