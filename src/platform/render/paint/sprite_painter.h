#pragma once

#include <vector>

#include "platform/render/gl/buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/texture.h"
#include "platform/render/paint/view.h"

namespace fm {

/// Draws batches of unlit, blended rectangles: particles, blob shadows and whole pictures.
class SpritePainter {
 public:
  explicit SpritePainter(DrawCounts& counts);

  /// `right` and `up` reach from the centre to the edges. The colour is premultiplied; an alpha of 0 adds light.
  void Add(Vec3 center, Vec3 right, Vec3 up, Vec4 color);
  /// Draws what was added, and forgets it.
  void Flush(const gl::Texture& texture, const Mat4& toClip);

  /// A white disc with a soft edge.
  const gl::Texture& Blob() const { return blob_; }

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };

  DrawCounts& counts_;
  gl::Program program_;
  GLint toClip_ = program_.Uniform("toClip");
  gl::Texture blob_;
  gl::VertexArray layout_;
  gl::Buffer buffer_;
  std::vector<Vertex> vertices_;
};

}  // namespace fm
