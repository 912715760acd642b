#include "platform/ui/drawing/picture_shapes.h"

#include <array>
#include <cmath>

namespace fm {
namespace {

Area FilledPart(Area area, float fill, FillFrom from) {
  const Vec2 empty = area.Size() * (1 - fill);
  if (from == FillFrom::Left) area.max.x -= empty.x;
  if (from == FillFrom::Right) area.min.x += empty.x;
  if (from == FillFrom::Bottom) area.max.y -= empty.y;
  if (from == FillFrom::Top) area.min.y += empty.y;
  return area;
}

void AddCropped(QuadBatch& batch, const ScreenBox& box, const Area& area, const Area& uv, const Area& crop, Vec4 tint) {
  const Area part = area.Within(crop);
  if (part.IsEmpty()) return;
  batch.Quad(box, part, {uv.At((part.min - area.min) / area.Size()), uv.At((part.max - area.min) / area.Size())}, tint);
}

/// In eighths of a turn, so that each triangle ends on one side of the rectangle.
void AddSweep(QuadBatch& batch, const ScreenBox& box, const Area& area, const Area& uv, float fill, Vec4 tint) {
  const auto corner = [&](Vec2 at) { return QuadBatch::Corner{box.ToScreen(area.At(at)), uv.At(at)}; };
  const auto rim = [&](float turns) {
    const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (int eighth = 0; static_cast<float>(eighth) < fill * 8; ++eighth) {
    const float from = static_cast<float>(eighth) / 8;
    batch.Triangle({corner(Vec2(0.5f)), rim(from), rim(std::min(from + 0.125f, fill))}, tint);
  }
}

/// Where the four edges of the slices lie in the box's own units, and in the picture.
struct SliceEdges {
  std::array<Vec2, 4> own;
  std::array<Vec2, 4> texels;
};

SliceEdges EdgesOf(const PlacedPicture& picture, const ScreenBox& box) {
  const Vec2 pixels = picture.size;
  const Vec2 low{picture.borders[0], picture.borders[3]};
  const Vec2 high{picture.borders[2], picture.borders[1]};
  // Borders shrink together when they do not fit; one that is sliced only across scales with its height.
  float scale = low.y + high.y > 0 ? std::min(1.0f, box.size.y / (low.y + high.y)) : box.size.y / pixels.y;
  if (low.x + high.x > 0) scale = std::min(scale, box.size.x / (low.x + high.x));
  const Area own = box.Own();
  return {{own.min, own.min + low * scale, own.max - high * scale, own.max},
          {Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)}};
}

void AddSlices(QuadBatch& batch, const PlacedPicture& picture, const ScreenBox& box, const Area& crop, Vec4 tint) {
  const auto [edges, texels] = EdgesOf(picture, box);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && picture.middle == PlacedPicture::Middle::Clear) continue;
      const Area uv{picture.uv.At({texels[x].x, texels[y].y}), picture.uv.At({texels[x + 1].x, texels[y + 1].y})};
      AddCropped(batch, box, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, uv, crop, tint);
    }
  }
}

/// Whether every texel from `from` up to `to` has that opacity; rows count from the top.
bool AllAre(const Bitmap& bitmap, glm::ivec2 from, glm::ivec2 to, uint8_t alpha) {
  from = glm::max(from, 0);
  to = glm::min(to, bitmap.size);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (bitmap.At(x, y)[3] != alpha) return false;
    }
  }
  return true;
}

/// Grows a rectangle in the picture's proportions out from its centre, a texel at a time along the longer side,
/// while it stays opaque.
float SolidCore(const Bitmap& bitmap) {
  const glm::ivec2 size = bitmap.size;
  const int longer = std::max(size.x, size.y);
  const auto corners = [&](int step) {
    const glm::ivec2 half(glm::round(Vec2(size) * (static_cast<float>(step) / static_cast<float>(longer))));
    return std::pair(size / 2 - half, size / 2 + half + size % 2);
  };
  int solid = 0;
  for (int step = 1; 2 * step <= longer; ++step) {
    const auto [from, to] = corners(step);
    const auto [inner, innerTo] = corners(step - 1);
    // Only the rows and columns that the step adds.
    if (!AllAre(bitmap, from, {to.x, inner.y}, 255) || !AllAre(bitmap, {from.x, innerTo.y}, to, 255) ||
        !AllAre(bitmap, {from.x, inner.y}, {inner.x, innerTo.y}, 255) ||
        !AllAre(bitmap, {innerTo.x, inner.y}, {to.x, innerTo.y}, 255)) {
      break;
    }
    solid = step;
  }
  // The outermost opaque texel is blended with the one beyond it.
  return std::max(0.0f, static_cast<float>(2 * solid - 2) / static_cast<float>(longer));
}

/// The box that the picture fills, which a picture that fits or covers it changes, and the part that it shows.
struct Placing {
  ScreenBox box;
  Area area;
  Area crop;
};

Placing PlacingOf(const PlacedPicture& picture, ScreenBox box, const PictureStyle& style) {
  const Vec2 pixels = picture.size;
  const Vec2 ratio = box.size / pixels;
  if (style.fit == ImageFit::Contain) box.size = pixels * std::min(ratio.x, ratio.y);
  const Area area =
      style.fit == ImageFit::Cover ? Area::Around(Vec2(0), pixels * std::max(ratio.x, ratio.y)) : box.Own();
  return {box, area, FilledPart(box.Own(), style.fill, style.fillFrom)};
}

}  // namespace

void FindSolidParts(const Bitmap& bitmap, PlacedPicture& picture) {
  if (picture.borders == Vec4(0)) {
    picture.solidCore = SolidCore(bitmap);
    return;
  }
  // The middle slice, and the texel round it that filtering reads.
  const glm::ivec2 from = glm::ivec2(picture.borders[0], picture.borders[1]) - 1;
  const glm::ivec2 to = bitmap.size - glm::ivec2(picture.borders[2], picture.borders[3]) + 1;
  if (AllAre(bitmap, from, to, 255)) picture.middle = PlacedPicture::Middle::Solid;
  if (AllAre(bitmap, from, to, 0)) picture.middle = PlacedPicture::Middle::Clear;
}

void AddPicture(QuadBatch& batch, const PlacedPicture& picture, ScreenBox box, Vec4 tint, const PictureStyle& style) {
  batch.Use(*picture.texture);
  const Placing placing = PlacingOf(picture, box, style);
  if (style.fillFrom == FillFrom::Clock && style.fill < 1) {
    AddSweep(batch, placing.box, placing.area, picture.uv, style.fill, tint);
  } else if (picture.borders != Vec4(0)) {
    AddSlices(batch, picture, placing.box, placing.crop, tint);
  } else {
    AddCropped(batch, placing.box, placing.area, picture.uv, placing.crop, tint);
  }
}

Area SolidPart(const PlacedPicture& picture, ScreenBox box, const PictureStyle& style) {
  const Placing placing = PlacingOf(picture, box, style);
  if (style.fillFrom == FillFrom::Clock && style.fill < 1) return {};
  if (picture.borders == Vec4(0)) {
    return Area::Around(placing.area.Centre(), placing.area.Size() * picture.solidCore).Within(placing.crop);
  }
  if (picture.middle != PlacedPicture::Middle::Solid) return {};
  const auto edges = EdgesOf(picture, placing.box).own;
  return Area{edges[1], edges[2]}.Within(placing.crop);
}

}  // namespace fm
