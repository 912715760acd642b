#pragma once

#include <span>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/program.h"

namespace fm {

/// Makes rectangles of a view as near as can be in depth, so that nothing drawn after them is shaded there.
class DepthCover {
 public:
  DepthCover();

  /// Rectangles of the window's pixels, x, y, width and height, in one draw; those outside the view's are left.
  void Draw(std::span<const glm::ivec4> rects, glm::ivec4 viewport);

 private:
  gl::Program program_;
  gl::VertexArray layout_;
  gl::Buffer buffer_;
  std::vector<Vec2> corners_;  // in clip space
};

}  // namespace fm
