"""Mordra in close-up, for the teaser."""
