#pragma once

#include "platform/ui/drawing/painter.h"
#include "platform/ui/drawing/quad_batch.h"

namespace fm {

/// Where a picture lies on a texture.
struct PlacedPicture {
  static constexpr Area kWhole{{0, 1}, {1, 0}};

  const gl::Texture* texture = nullptr;
  Vec2 size{0};  // pixels, as it was made
  Area uv = kWhole;
  Vec4 borders{0};  // of its nine slices, in pixels: left, top, right, bottom
};

/// Adds the triangles of a picture: whole, sliced, cropped or swept.
void AddPicture(QuadBatch& batch, const PlacedPicture& picture, ScreenBox box, Vec4 tint, const PictureStyle& style);

}  // namespace fm
