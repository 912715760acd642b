/*
 * Collects rectangles as loose triangles in world space and draws them in one call. Add only
 * appends to a list; Flush uploads it, draws it with one texture and one matrix, and empties it.
 * Rectangles that need another texture or matrix therefore need a Flush in between. They are drawn
 * in the order in which they were added.
 */
#include "platform/render/paint/sprite_painter.h"

#include <algorithm>
#include <cstddef>

namespace fm {
namespace {

constexpr std::string_view kVertex = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 at;
out vec4 tint;
void main() {
  at = uv;
  tint = color;
  gl_Position = toClip * vec4(position, 1.0);
}
)glsl";

constexpr std::string_view kFragment = R"glsl(
uniform sampler2D picture;
in vec2 at;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, at) * tint; }
)glsl";

Bitmap DrawBlob() {
  constexpr int kSize = 64;
  Bitmap blob{glm::ivec2(kSize)};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps the pixels 0 to 63 to -1 to 1, so the disc fades out just at the edges. All channels
      // get the same value, which makes it premultiplied white.
      const float radius = glm::length(Vec2(x, y) * 2.0f / (kSize - 1.0f) - 1.0f);
      std::fill_n(blob.At(x, y), Bitmap::kChannels,
                  static_cast<uint8_t>(255 * (1 - glm::smoothstep(0.3f, 1.0f, radius))));
    }
  }
  return blob;
}

}  // namespace

SpritePainter::SpritePainter(DrawCounts& counts) : counts_(counts), program_(kVertex, kFragment), blob_(DrawBlob()) {
  layout_.Attribute(0, buffer_, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  layout_.Attribute(1, buffer_, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  layout_.Attribute(2, buffer_, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void SpritePainter::Add(Vec3 center, Vec3 right, Vec3 up, Vec4 color) {
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // The picture's v runs downwards: uv (0, 0) lands at center - right + up, the upper left
    // corner.
    vertices_.push_back({center + right * (uv.x * 2 - 1) + up * (1 - uv.y * 2), uv, color});
  }
}

void SpritePainter::Flush(const gl::Texture& texture, const Mat4& toClip) {
  if (vertices_.empty()) return;
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Sprites are blended, so they leave no depth that could hide what is drawn behind them later.
  glDepthMask(GL_FALSE);
  program_.Use();
  gl::SetUniform(toClip_, toClip);
  texture.Bind();
  layout_.Bind();
  buffer_.Upload(vertices_, GL_STREAM_DRAW);
  const auto count = static_cast<GLsizei>(vertices_.size());
  glDrawArrays(GL_TRIANGLES, 0, count);
  ++counts_.drawCalls;
  counts_.triangles += count / 3;
  vertices_.clear();
}

}  // namespace fm
