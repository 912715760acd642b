"""Traces whole arrays of rays with Embree, the tracer that Blender ships with.

Cycles would need a run for each term and each kind of target, and minutes a room; this takes seconds.
"""

import ctypes

import numpy as np

_embree = ctypes.CDLL("libembree3.so.3")
for _maker in (_embree.rtcNewDevice, _embree.rtcNewScene, _embree.rtcNewGeometry):
    _maker.restype = ctypes.c_void_p

_INDEX_BUFFER, _VERTEX_BUFFER, _UINT3, _FLOAT3 = 0, 1, 0x5003, 0x9003
# Embree's RTCRayHit.
_RAY = np.dtype([("origin", "3f4"), ("near", "f4"), ("direction", "3f4"), ("time", "f4"), ("far", "f4"),
                 ("mask", "i4"), ("id", "i4"), ("flags", "i4"), ("normal", "3f4"), ("uv", "2f4"),
                 ("triangle", "i4"), ("geometry", "i4"), ("instance", "i4")])


def _address(array):
    return ctypes.c_void_p(array.ctypes.data)


class Tracer:
    def __init__(self, points, triangles):
        # Embree reads these in place, and a little past the last point.
        self._points = np.ascontiguousarray(np.vstack([points, points[:1]]), "float32")
        self._triangles = np.ascontiguousarray(triangles, "uint32")
        device = ctypes.c_void_p(_embree.rtcNewDevice(b"threads=1"))
        self._scene = ctypes.c_void_p(_embree.rtcNewScene(device))
        mesh = ctypes.c_void_p(_embree.rtcNewGeometry(device, 0))
        for kind, form, array, count in ((_VERTEX_BUFFER, _FLOAT3, self._points, len(points)),
                                         (_INDEX_BUFFER, _UINT3, self._triangles, len(triangles))):
            _embree.rtcSetSharedGeometryBuffer(mesh, kind, 0, form, _address(array), ctypes.c_size_t(0),
                                               ctypes.c_size_t(12), ctypes.c_size_t(count))
        _embree.rtcCommitGeometry(mesh)
        _embree.rtcAttachGeometry(self._scene, mesh)
        _embree.rtcCommitScene(self._scene)

    def trace(self, origins, directions, reach=1e3):
        """Returns, for each ray, "triangle" (-1 for a miss), "far", "uv" and the triangle's "normal"."""
        rays = np.zeros(len(origins), _RAY)
        rays["origin"], rays["direction"], rays["far"] = origins, directions, reach
        rays["mask"] = rays["triangle"] = rays["geometry"] = rays["instance"] = -1
        context = np.array([0, 0, 0, 0, -1, 0], "int32")
        _embree.rtcIntersect1M(self._scene, _address(context), _address(rays), len(rays),
                               ctypes.c_size_t(_RAY.itemsize))
        return rays
