"""Mordra, the intruder and the cat: their models, clips and state machines. See docs/cast.md."""
