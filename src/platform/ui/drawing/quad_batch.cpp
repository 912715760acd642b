/*
 * Gathers tinted triangles and draws them in the order they came, with as few draw calls as
 * changes of texture, clip and blending allow. After `Begin`, the setters close the current run of
 * vertices whenever their state changes, and `Draw` uploads all vertices at once and plays the
 * runs back. Textures are held by pointer, so they must live until `Draw`.
 */
#include "platform/ui/drawing/quad_batch.h"

#include <cstddef>

namespace fm {
namespace {

// Pixels run from the bottom left: on a screen 1920 wide, x 480 becomes 480 / 1920 * 2 - 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerTint;
uniform vec2 screen;
out vec2 uv;
flat out vec4 tint;
void main() {
  uv = corner.zw;
  tint = cornerTint;
  gl_Position = vec4(corner.xy / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 colour;
void main() { colour = texture(picture, uv) * tint; })";

}  // namespace

QuadBatch::QuadBatch() : program_(kVertexShader, kFragmentShader), screenUniform_(program_.Uniform("screen")) {
  array_.Attribute(0, buffer_, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, corner));
  array_.Attribute(1, buffer_, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, tint));
}

void QuadBatch::Begin(Vec2 screen) {
  screen_ = screen;
  clip_ = {Vec2(0), screen};
  texture_ = nullptr;
  counts_ = {};
  vertices_.clear();
  calls_.clear();
}

void QuadBatch::Use(const gl::Texture& texture) {
  // The flush must come before the new value is stored, since it labels the waiting vertices with
  // the state they were added under.
  if (&texture != texture_) Flush();
  texture_ = &texture;
}

void QuadBatch::Clip(const Area& pixels) {
  if (pixels != clip_) Flush();
  clip_ = pixels;
}

void QuadBatch::Blend(bool blends) {
  if (blends != blends_) Flush();
  blends_ = blends;
}

void QuadBatch::Triangle(const std::array<Corner, 3>& corners, Vec4 tint) {
  // Premultiplies the tint to suit the blend function in `Draw`: (1, 0.5, 0, 0.5) becomes (0.5,
  // 0.25, 0, 0.5).
  for (const Corner& corner : corners) vertices_.push_back({corner, Vec4(Vec3(tint) * tint.a, tint.a)});
}

void QuadBatch::Quad(const ScreenBox& box, const Area& area, const Area& uv, Vec4 tint) {
  const auto corner = [&](float x, float y) { return Corner{box.ToScreen(area.At({x, y})), uv.At({x, y})}; };
  Triangle({corner(0, 0), corner(1, 0), corner(1, 1)}, tint);
  Triangle({corner(0, 0), corner(1, 1), corner(0, 1)}, tint);
}

void QuadBatch::Flush() {
  const size_t first = calls_.empty() ? 0 : calls_.back().first + calls_.back().count;
  // State may change several times with nothing added between; that makes no call.
  if (vertices_.size() == first) return;
  calls_.push_back({texture_, clip_, blends_, first, vertices_.size() - first});
  ++counts_.drawCalls;
  counts_.triangles += static_cast<int>((vertices_.size() - first) / 3);
}

void QuadBatch::Draw() {
  Flush();
  if (calls_.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(screen_.x), static_cast<GLsizei>(screen_.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  program_.Use();
  gl::SetUniform(screenUniform_, screen_);
  array_.Bind();
  buffer_.Upload(vertices_, GL_STREAM_DRAW);
  for (const Call& call : calls_) {
    const glm::ivec2 corner(glm::round(call.clip.min));
    // Rounds both corners rather than the size, so that clips sharing an edge meet without a gap:
    // 10.4 to 20.6 becomes 10 to 21.
    const glm::ivec2 size = glm::ivec2(glm::round(call.clip.max)) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
    call.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    call.texture->Bind();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(call.first), static_cast<GLsizei>(call.count));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace fm
