"""Packs the charts of flat shapes into a lightmap, and smooths what is baked into it."""

import numpy as np

LIFT = 0.006  # Metres between a surface and its samples.


def _pack(sizes):
    """Shelves, tallest first. Returns each patch's corner and the size of the whole."""
    width = int(max(np.sqrt(np.prod(sizes, axis=1).sum()) * 1.05, sizes[:, 0].max()) // 4 * 4 + 4)
    corners, x, y, shelf = np.zeros_like(sizes), 0, 0, 0
    for index in np.argsort(-sizes[:, 1], kind="stable"):
        if x + sizes[index, 0] > width:
            x, y, shelf = 0, y + shelf, 0
        corners[index] = x, y
        x, shelf = x + sizes[index, 0], max(shelf, sizes[index, 1])
    return corners, (width, (y + shelf) // 4 * 4 + 4)


class Atlas:
    """A patch's outermost texel centres lie on its chart's edges, so patches need no margins."""

    def __init__(self, shapes, texel):
        lengths = np.array([[np.linalg.norm(edge) for edge in (s.chart.across, s.chart.up)] for s in shapes])
        sizes = np.minimum(np.ceil(lengths / texel).astype(int) + 1, 280)
        corners, (width, height) = _pack(sizes)
        self.owner = np.full((height, width), -1)
        points, normals = np.zeros((2, height, width, 3), "float32")
        for index, (shape, (x, y), (columns, rows), length) in enumerate(zip(shapes, corners, sizes, lengths)):
            chart, patch = shape.chart, np.s_[y:y + rows, x:x + columns]
            inset = np.minimum(0.012 / length, 0.3)
            s = np.linspace(inset[0], 1 - inset[0], columns)[None, :, None]
            t = np.linspace(inset[1], 1 - inset[1], rows)[:, None, None]
            across, up = chart.across / length[0], chart.up / length[1]
            normal = np.cross(across, up)
            points[patch] = chart.corner + s * chart.across + t * chart.up + normal * LIFT
            normals[patch] = normal
            if chart.rounded:
                bent = normals[patch]
                bent[:, 0] -= across * 0.4
                bent[:, -1] += across * 0.4
                bent[0] -= up * 0.4
                bent[-1] += up * 0.4
            self.owner[patch] = index
            shape.lightmap_uvs = ((x + 0.5, y + 0.5) + chart.fractions * (columns - 1, rows - 1)) / (width, height)
        self.used = self.owner >= 0
        self.points = points[self.used]
        self.normals = normals[self.used] / np.linalg.norm(normals[self.used], axis=1, keepdims=True)
        self.sample_at = np.cumsum(self.used).reshape(self.used.shape) - 1

    def image(self, values):
        pixels = np.zeros((*self.used.shape, values.shape[1]), "float32")
        pixels[self.used] = values
        return pixels

    def smooth(self, values, valid, passes, spread=0.5):
        """Blurs within each patch. Buried texels lend nothing, and take their neighbours' light."""
        weight = np.where(valid, 1, 1e-4)[:, None]
        pixels = self.image(np.hstack([values * weight, weight]))
        neighbours = [(axis, step, ((np.roll(self.owner, step, axis) == self.owner) * np.float32(spread))[..., None])
                      for axis in (0, 1) for step in (-1, 1)]
        for _ in range(passes):
            for pair in (neighbours[:2], neighbours[2:]):
                pixels = pixels + sum(np.roll(pixels, step, axis) * same for axis, step, same in pair)
        blurred = pixels[self.used]
        return blurred[:, :-1] / blurred[:, -1:]
