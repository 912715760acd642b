"""One module a room, each with `furnish(room)`. X and Y are those of the plan; Z is from the floor."""
