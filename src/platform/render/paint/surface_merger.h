#pragma once

#include <span>
#include <vector>

#include "platform/render/paint/surface.h"

namespace fm {

/// Joins surfaces into one mesh in the world's space, so that a room's many doors, drawers and items take a few draw
/// calls. Their colours, and the light on those that move, go into the vertices.
class SurfaceMerger {
 public:
  static bool Takes(const Surface& surface);
  /// Whether two surfaces that it takes can be drawn as one.
  static bool Match(const Surface& first, const Surface& second);
  /// Stands for all that match `first`, once they are merged.
  static Surface Merged(const Surface& first);

  void Clear();
  /// Adds those triangles of the surface. `key` is where its key light comes from.
  void Add(const Surface& surface, std::span<const VertexIndex> indices, Vec3 key);

  std::span<const VertexPlace> Places() const { return places_; }
  std::span<const VertexPaint> Paints() const { return paints_; }
  std::span<const uint32_t> Indices() const { return indices_; }

 private:
  struct Copy {
    uint32_t addition = 0;  // it counts only in that one
    uint32_t index = 0;
  };

  std::vector<VertexPlace> places_;
  std::vector<VertexPaint> paints_;
  std::vector<uint32_t> indices_;
  std::vector<Copy> copies_;  // for each vertex of the mesh that is being added
  uint32_t addition_ = 0;
};

}  // namespace fm
