#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/render/culling/frustum.h"
#include "platform/render/material.h"
#include "platform/render/model/model.h"

namespace fm {

/// How strongly the two terms of baked light shine.
struct LightLevels {
  bool operator==(const LightLevels&) const = default;

  Vec3 day{1};
  float lamp = 1;
};

/// One submesh to draw, with all that decides its look.
struct Surface {
  static constexpr int kMostPointLights = 2;
  /// The order is that of LIGHTING in the shader.
  enum class Lighting { Lightmap, Vertices, Moving, Glow, Outline };
  /// Blob shadows are drawn after the scenery, and the sky after the figures.
  enum class Pass { Scenery, Figures, Blended };

  static Lighting LightingOf(const ModelNode& node) {
    return !node.lightmap.empty() ? Lighting::Lightmap : node.vertexLight ? Lighting::Vertices : Lighting::Moving;
  }

  const Mesh* mesh = nullptr;
  const Submesh* submesh = nullptr;
  std::span<const VertexPlace> deformed;  // empty when the vertices rest
  Mat4 toWorld{1};
  Vec3 center{0};        // in the world
  ViewArea area;         // where in the picture it can show
  float uvPerPixel = 0;  // where it is nearest; 0 asks for the picture at its sharpest

  const Material* material = nullptr;
  Vec4 color{1};  // as seen on screen
  Material::Blend blend = Material::Blend::Opaque;

  Lighting lighting = Lighting::Moving;
  const std::string* lightmap = nullptr;
  LightLevels levels;
  Vec3 light{1};  // for what moves: the light where it stands
  bool figure = false;
  bool merged = false;  // by `SurfaceMerger`
  bool pointLit = false;
  std::array<Vec4, kMostPointLights> pointPlaces{};  // w is 1 / range squared
  std::array<Vec3, kMostPointLights> pointColors{};

  Pass pass = Pass::Scenery;
  float order = 0;  // within the pass, rising
};

}  // namespace fm
