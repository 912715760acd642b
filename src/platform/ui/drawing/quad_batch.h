#pragma once

#include <array>
#include <vector>

#include "platform/render/draw_counts.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/texture.h"
#include "platform/ui/area.h"

namespace fm {

/// Gathers textured triangles, and draws them together for as long as the texture and the clip stay the same.
class QuadBatch {
 public:
  struct Corner {
    Vec2 pixel;
    Vec2 uv;
  };

  QuadBatch();

  void Begin(Vec2 screen);
  void Use(const gl::Texture& texture);
  void Clip(const Area& pixels);
  /// Off for a backdrop, which is quicker drawn without.
  void Blend(bool blends);
  /// `tint` has straight alpha.
  void Triangle(const std::array<Corner, 3>& corners, Vec4 tint);
  /// `uv.min` belongs to the bottom left corner of `area`, which is in the box's own units.
  void Quad(const ScreenBox& box, const Area& area, const Area& uv, Vec4 tint);
  void Flush();
  void End();
  /// Since `Begin`.
  const DrawCounts& Counts() const { return counts_; }

 private:
  struct Vertex {
    Corner corner;
    Vec4 tint;
  };

  gl::Program program_;
  GLint screenUniform_;
  gl::Buffer buffer_;
  gl::VertexArray array_;
  std::vector<Vertex> vertices_;
  const gl::Texture* texture_ = nullptr;
  Area clip_;
  bool blends_ = true;
  DrawCounts counts_;
};

}  // namespace fm
