"""What the figures share: skeletons, the pose vocabulary, faces, limbs and export."""
