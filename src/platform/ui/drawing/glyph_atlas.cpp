/*
 * Keeps rasterised letters on one square texture, packed left to right on shelves, and gives for
 * each its quad and its place on the texture. A letter already known comes straight from the map;
 * only a miss rasterises, packs and writes. No letter is dropped singly: one that fits nowhere
 * gives null, and `Clear` frees the whole square.
 */
#include "platform/ui/drawing/glyph_atlas.h"

#include <algorithm>

#include "platform/ui/text/font.h"

namespace fm {
namespace {

constexpr int kSide = 2048;

/// White, premultiplied, in a clear rim of one pixel that keeps filtering away from the neighbours.
Bitmap WithRim(const GlyphBitmap& glyph) {
  Bitmap bitmap({glyph.width + 2, glyph.height + 2});
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      std::fill_n(bitmap.At(x + 1, y + 1), Bitmap::kChannels, glyph.coverage[y * glyph.width + x]);
    }
  }
  return bitmap;
}

}  // namespace

GlyphAtlas::GlyphAtlas(Font& font) : font_(font), texture_(glm::ivec2(kSide)) {}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t letter, int size, int grow) {
  // Size 20 with a `grow` of 2 gives 20 * 65536 + 2 in the lower half. `grow` must stay within 0
  // to 65535, or it spills into the size.
  const std::uint64_t key = static_cast<std::uint64_t>(letter) << 32 | static_cast<std::uint32_t>(size << 16 | grow);
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;

  const GlyphBitmap drawn = font_.Rasterise(letter, size, grow);
  const Bitmap bitmap = WithRim(drawn);
  if (pen_.x + bitmap.size.x > kSide) {
    pen_ = {0, pen_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (pen_.y + bitmap.size.y > kSide) return nullptr;
  texture_.Write(bitmap, pen_);

  // The quad ends in the middle of the rim.
  const Vec2 extent(drawn.width + 1, drawn.height + 1);
  const Vec2 topLeft = Vec2(drawn.left, drawn.top) + Vec2(-0.5f, 0.5f);
  const Vec2 texel = Vec2(pen_) + 0.5f;
  Glyph& glyph = glyphs_[key];
  glyph.pixels = {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};
  glyph.uv = {(texel + Vec2(0, extent.y)) / Vec2(kSide), (texel + Vec2(extent.x, 0)) / Vec2(kSide)};
  pen_.x += bitmap.size.x;
  shelfHeight_ = std::max(shelfHeight_, bitmap.size.y);
  return &glyph;
}

void GlyphAtlas::Clear() {
  // Pointers that `Find` gave end here.
  glyphs_.clear();
  pen_ = glm::ivec2(0);
  shelfHeight_ = 0;
}

}  // namespace fm
