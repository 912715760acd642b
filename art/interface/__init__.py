"""The interface kit: frames, controls, icons, overlays, particle sprites, the logo and the font."""
