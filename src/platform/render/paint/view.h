#pragma once

#include "platform/math/math.h"
#include "platform/render/draw_counts.h"

namespace fm {

/// A camera at the moment of drawing.
struct View {
  Mat4 worldToClip{1};
  Vec3 eye{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  glm::ivec4 viewport{0};  // pixels: x, y, width, height
  /// Pictures are drawn upside down, so that their first row is the top one as in every other texture.
  bool flipped = false;
  float vignette = 0;
};

}  // namespace fm
