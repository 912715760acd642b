"""The pictures of the menus: the cast, posed before shots of the house."""
