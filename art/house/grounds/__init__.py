"""The parts of the outdoors, each with `furnish(area)`."""
