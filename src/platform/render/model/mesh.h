#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "platform/render/model/extent.h"

namespace fm {

/// The part of a vertex that bones and morphs change.
struct VertexPlace {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
};

/// The part of a vertex that never changes. Colours hold square roots, which spends the bytes where the eye needs them.
struct VertexPaint {
  Vec2 uv{0};
  Vec2 lightmapUv{0};
  glm::u8vec4 color{255};
  glm::u8vec4 day{0};   // sqrt(light / 4)
  glm::u8vec4 lamp{0};  // sqrt(light / 4)
};

struct VertexWeights {
  glm::u8vec4 bones{0};
  Vec4 weights{1, 0, 0, 0};
};

/// A few neighbouring triangles that are culled as one.
struct Cluster {
  Extent extent;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// The triangles that share a material.
struct Submesh {
  int material = 0;  // among the model's
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Extent extent;
  std::vector<Cluster> clusters;
  float uvPerMetre = 0;  // on average
};

struct Morph {
  struct Shift {
    uint32_t vertex = 0;
    Vec3 position{0};
    Vec3 normal{0};
  };

  std::string name;
  float restWeight = 0;
  std::vector<Shift> shifts;  // only for the vertices that move
};

/// A corner of a triangle, among its mesh's vertices. Two bytes halve what the indices take, and a mesh of the game
/// never has more vertices than they can count.
using VertexIndex = uint16_t;
constexpr size_t kMostVertices = 65536;

/// Triangles in game axes. cross(b - a, c - a) points out of a triangle's front.
struct Mesh {
  std::vector<VertexPlace> places;
  std::vector<VertexPaint> paints;
  std::vector<VertexWeights> weights;  // empty unless skinned
  std::vector<VertexIndex> indices;
  std::vector<Submesh> submeshes;
  std::vector<Morph> morphs;
  Extent extent;

  /// Sorts each submesh's triangles into clusters and measures the extents. The last step in making a mesh.
  void Finish();
};

}  // namespace fm
