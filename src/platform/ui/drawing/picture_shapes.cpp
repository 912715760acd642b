#include "platform/ui/drawing/picture_shapes.h"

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

void AddSlices(QuadBatch& batch, const PlacedPicture& picture, const ScreenBox& box, const Area& crop, Vec4 tint) {
  const Vec2 pixels = picture.size;
  const Vec2 low{picture.borders[0], picture.borders[3]};
  const Vec2 high{picture.borders[2], picture.borders[1]};
  // Borders shrink together when they do not fit; one that is sliced only across scales with its height.
  float scale = low.y + high.y > 0 ? std::min(1.0f, box.size.y / (low.y + high.y)) : box.size.y / pixels.y;
  if (low.x + high.x > 0) scale = std::min(scale, box.size.x / (low.x + high.x));

  const Area own = box.Own();
  const std::array edges{own.min, own.min + low * scale, own.max - high * scale, own.max};
  const std::array texels{Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Area uv{picture.uv.At({texels[x].x, texels[y].y}), picture.uv.At({texels[x + 1].x, texels[y + 1].y})};
      AddCropped(batch, box, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, uv, crop, tint);
    }
  }
}

}  // namespace

void AddPicture(QuadBatch& batch, const PlacedPicture& picture, ScreenBox box, Vec4 tint, const PictureStyle& style) {
  batch.Use(*picture.texture);
  const Vec2 pixels = picture.size;
  const Vec2 ratio = box.size / pixels;
  if (style.fit == ImageFit::Contain) box.size = pixels * std::min(ratio.x, ratio.y);
  const Area area =
      style.fit == ImageFit::Cover ? Area::Around(Vec2(0), pixels * std::max(ratio.x, ratio.y)) : box.Own();
  const Area crop = FilledPart(box.Own(), style.fill, style.fillFrom);

  if (style.fillFrom == FillFrom::Clock && style.fill < 1) {
    AddSweep(batch, box, area, picture.uv, style.fill, tint);
  } else if (picture.borders != Vec4(0)) {
    AddSlices(batch, picture, box, crop, tint);
  } else {
    AddCropped(batch, box, area, picture.uv, crop, tint);
  }
}

}  // namespace fm
