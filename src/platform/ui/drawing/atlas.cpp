#include "platform/ui/drawing/atlas.h"

#include <algorithm>

namespace fm {
namespace {

constexpr int kWidth = 2048;
constexpr int kLeastHeight = 512;
constexpr int kGreatestHeight = 2048;
constexpr int kShelfStep = 16;

/// With its outermost pixels repeated all round, which keeps filtering away from the neighbours.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.size + 2);
  for (int y = 0; y < padded.size.y; ++y) {
    const int row = std::clamp(y - 1, 0, bitmap.size.y - 1);
    std::copy_n(bitmap.At(0, row), Bitmap::kChannels, padded.At(0, y));
    std::copy_n(bitmap.At(0, row), bitmap.size.x * Bitmap::kChannels, padded.At(1, y));
    std::copy_n(bitmap.At(bitmap.size.x - 1, row), Bitmap::kChannels, padded.At(padded.size.x - 1, y));
  }
  return padded;
}

}  // namespace

std::optional<Area> Atlas::Add(const Bitmap& bitmap) {
  const Bitmap padded = Padded(bitmap);
  const int height = (padded.size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& shelf) {
    return shelf.height >= height && shelf.height <= 2 * height && shelf.pen.x + padded.size.x <= kWidth;
  });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().pen.y + shelves_.back().height;
    if (top + height > texture_->Size().y) return std::nullopt;
    shelf = shelves_.insert(shelf, {{0, top}, height});
  }
  texture_->Write(padded, shelf->pen);
  const Vec2 corner(shelf->pen + 1);
  const Vec2 whole(texture_->Size());
  shelf->pen.x += padded.size.x;
  return Area{(corner + Vec2(0, bitmap.size.y)) / whole, (corner + Vec2(bitmap.size.x, 0)) / whole};
}

void Atlas::Grow() { Renew(std::min(2 * texture_->Size().y, kGreatestHeight)); }

void Atlas::Clear() { Renew(texture_->Size().y); }

void Atlas::Reset() { Renew(kLeastHeight); }

bool Atlas::ShrinkToContents() {
  const int used = shelves_.empty() ? 0 : shelves_.back().pen.y + shelves_.back().height;
  int height = texture_->Size().y;
  while (height > kLeastHeight && used <= height / 2) height /= 2;
  if (height == texture_->Size().y) return false;
  Renew(height);
  return true;
}

void Atlas::Renew(int height) {
  shelves_.clear();
  if (!texture_ || texture_->Size().y != height) texture_.emplace(glm::ivec2(kWidth, height));
}

}  // namespace fm
