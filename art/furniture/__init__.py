"""What stands in the house. A piece faces +Y; one that stands against a wall has its origin at its back."""
