#pragma once

#include "platform/ui/drawing/painter.h"
#include "platform/ui/drawing/quad_batch.h"

namespace fm {

/// A texture, and its nine-slice borders in pixels: left, top, right, bottom.
struct SlicedTexture {
  const gl::Texture* texture = nullptr;
  Vec4 borders{0};
};

/// Adds the triangles of a picture: whole, sliced, cropped or swept.
void AddPicture(QuadBatch& batch, const SlicedTexture& picture, ScreenBox box, Vec4 tint, const PictureStyle& style);

}  // namespace fm
