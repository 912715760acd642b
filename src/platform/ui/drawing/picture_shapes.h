#pragma once

#include "platform/render/bitmap.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/drawing/quad_batch.h"

namespace fm {

/// Where a picture lies on a texture.
struct PlacedPicture {
  static constexpr Area kWhole{{0, 1}, {1, 0}};

  /// What the middle slice of a sliced picture holds.
  enum class Middle { Mixed, Solid, Clear };

  const gl::Texture* texture = nullptr;
  Vec2 size{0};  // pixels, as it was made
  Area uv = kWhole;
  Vec4 borders{0};  // of its nine slices, in pixels: left, top, right, bottom
  Middle middle = Middle::Mixed;
  /// Of a picture that is not sliced: how much of it, round its centre and in its proportions, is wholly opaque.
  float solidCore = 0;
};

/// Reads where a picture is wholly opaque and where wholly clear, allowing for the texel beyond that filtering reads.
void FindSolidParts(const Bitmap& bitmap, PlacedPicture& picture);
/// Adds the triangles of a picture: whole, sliced, cropped or swept. A clear middle adds none.
void AddPicture(QuadBatch& batch, const PlacedPicture& picture, ScreenBox box, Vec4 tint, const PictureStyle& style);
/// The part of the box, in its own units, that the picture covers with opaque pixels, when tinted opaque; it is empty
/// where there is none.
Area SolidPart(const PlacedPicture& picture, ScreenBox box, const PictureStyle& style);

}  // namespace fm
