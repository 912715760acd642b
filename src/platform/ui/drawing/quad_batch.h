#pragma once

#include <array>
#include <vector>

#include "platform/render/draw_counts.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/texture.h"
#include "platform/ui/area.h"

namespace fm {

/// Gathers textured triangles, in one draw for as long as the texture and the clip stay the same, and draws them all
/// when asked: the textures must stay as they are until then.
class QuadBatch {
 public:
  struct Corner {
    Vec2 pixel;
    Vec2 uv;
  };

  QuadBatch();

  /// Forgets what was gathered.
  void Begin(Vec2 screen);
  void Use(const gl::Texture& texture);
  void Clip(const Area& pixels);
  /// Off for a backdrop, which is quicker drawn without.
  void Blend(bool blends);
  /// `tint` has straight alpha.
  void Triangle(const std::array<Corner, 3>& corners, Vec4 tint);
  /// `uv.min` belongs to the bottom left corner of `area`, which is in the box's own units.
  void Quad(const ScreenBox& box, const Area& area, const Area& uv, Vec4 tint);
  /// Ends the draw that is being gathered.
  void Flush();
  /// Draws what was gathered since `Begin`, over what is on the screen.
  void Draw();
  /// Since `Begin`.
  const DrawCounts& Counts() const { return counts_; }

 private:
  struct Vertex {
    Corner corner;
    Vec4 tint;
  };
  struct Call {
    const gl::Texture* texture;
    Area clip;
    bool blends;
    size_t first;  // vertex
    size_t count;
  };

  gl::Program program_;
  GLint screenUniform_;
  gl::Buffer buffer_;
  gl::VertexArray array_;
  Vec2 screen_{0};
  std::vector<Vertex> vertices_;
  std::vector<Call> calls_;
  const gl::Texture* texture_ = nullptr;
  Area clip_;
  bool blends_ = true;
  DrawCounts counts_;
};

}  // namespace fm
