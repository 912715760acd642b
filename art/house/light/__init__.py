"""Bakes the day and lamp terms into a lightmap, vertex colours and the light grid."""
