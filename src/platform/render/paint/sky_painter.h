#pragma once

#include "platform/render/culling/frustum.h"
#include "platform/render/daylight.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/texture.h"
#include "platform/render/paint/view.h"

namespace fm {

/// Fills what the scene left empty with a gradient, a sun, stars and a ring of drifting clouds.
class SkyPainter {
 public:
  explicit SkyPainter(DrawCounts& counts);

  void Draw(const View& view, const ViewArea& area, const Daylight& daylight, Vec3 toSun, float seconds);

 private:
  DrawCounts& counts_;
  gl::Program program_;
  gl::Texture band_;
  gl::VertexArray noInputs_;
};

}  // namespace fm
