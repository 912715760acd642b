/*
 * Clips pixel rectangles to the viewport, turns them into clip-space triangles and writes the
 * nearest depth there with colour writes off. Draw restores the colour mask but leaves blending
 * and culling off and the depth function at GL_ALWAYS, so later passes must set their own.
 */
#include "platform/render/paint/depth_cover.h"

namespace fm {
namespace {

// A z of -1 with w at 1 lies on the near plane.
constexpr std::string_view kVertex = R"glsl(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, -1.0, 1.0); }
)glsl";

constexpr std::string_view kFragment = R"glsl(
out vec4 result;
void main() { result = vec4(0.0); }
)glsl";

}  // namespace

DepthCover::DepthCover() : program_(kVertex, kFragment) { layout_.Attribute(0, buffer_, 2, GL_FLOAT, sizeof(Vec2), 0); }

void DepthCover::Draw(std::span<const glm::ivec4> rects, glm::ivec4 viewport) {
  corners_.clear();
  const Vec2 origin(viewport.x, viewport.y);
  const Vec2 size(viewport.z, viewport.w);
  for (const glm::ivec4& rect : rects) {
    const Vec2 from = glm::max(Vec2(rect.x, rect.y), origin);
    const Vec2 to = glm::min(Vec2(rect.x + rect.z, rect.y + rect.w), origin + size);
    if (to.x <= from.x || to.y <= from.y) continue;
    // In a viewport 200 pixels wide that starts at 100, pixel 150 becomes 50 / 200 * 2 - 1 = -0.5.
    const Vec2 low = (from - origin) / size * 2.0f - 1.0f;
    const Vec2 high = (to - origin) / size * 2.0f - 1.0f;
    for (const Vec2 corner : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)})
      corners_.push_back(corner);
  }
  if (corners_.empty()) return;
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // The test stays enabled because OpenGL writes no depth without it; GL_ALWAYS lets the write
  // replace any depth.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  program_.Use();
  layout_.Bind();
  buffer_.Upload(corners_, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace fm
