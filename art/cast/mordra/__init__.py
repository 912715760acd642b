"""Mordra, the teacher."""
