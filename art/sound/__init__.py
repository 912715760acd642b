"""Every sound of the game: effects and voices synthesised with numpy, and music rendered by FluidSynth."""
