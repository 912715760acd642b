"""The intruder: a schoolchild in a red cap."""
