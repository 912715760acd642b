#include "platform/ui/drawing/atlas.h"

#include <algorithm>

namespace fm {
namespace {

constexpr int kWidth = 2048;
constexpr int kLeastHeight = 512;
constexpr int kGreatestHeight = 2048;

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
  // Each goes as high up as it can, and leftmost among equals: a skyline keeps what a row of shelves would waste
  // under the short bitmaps of a tall shelf.
  const Bitmap padded = Padded(bitmap);
  const glm::ivec2 size = padded.size;
  size_t best = skyline_.size();
  int bestTop = texture_->Size().y - size.y + 1;
  for (size_t first = 0; first < skyline_.size() && skyline_[first].x + size.x <= kWidth; ++first) {
    int top = 0;
    for (size_t span = first; span < skyline_.size() && skyline_[span].x < skyline_[first].x + size.x; ++span) {
      top = std::max(top, skyline_[span].top);
    }
    if (top < bestTop) {
      best = first;
      bestTop = top;
    }
  }
  if (best == skyline_.size()) return std::nullopt;

  const glm::ivec2 corner(skyline_[best].x, bestTop);
  const int right = corner.x + size.x;
  // The spans that it covers give way to one along its bottom edge; one that it covers in part keeps the rest.
  auto covered = skyline_.begin() + static_cast<ptrdiff_t>(best);
  auto past = covered;
  while (past != skyline_.end() && past->x + past->width <= right) ++past;
  if (past != skyline_.end() && past->x < right) {
    past->width -= right - past->x;
    past->x = right;
  }
  covered = skyline_.insert(skyline_.erase(covered, past), {corner.x, size.x, bestTop + size.y});
  // Level neighbours become one, which keeps the skyline short.
  if (const auto next = covered + 1; next != skyline_.end() && next->top == covered->top) {
    covered->width += next->width;
    skyline_.erase(next);
  }
  if (covered != skyline_.begin() && (covered - 1)->top == covered->top) {
    (covered - 1)->width += covered->width;
    skyline_.erase(covered);
  }

  texture_->Write(padded, corner);
  const Vec2 inside(corner + 1);
  const Vec2 whole(texture_->Size());
  return Area{(inside + Vec2(0, bitmap.size.y)) / whole, (inside + Vec2(bitmap.size.x, 0)) / whole};
}

int Atlas::Used() const { return std::ranges::max(skyline_, {}, &Span::top).top; }

void Atlas::Grow() { Renew(std::min(2 * texture_->Size().y, kGreatestHeight)); }

void Atlas::Clear() { Renew(texture_->Size().y); }

void Atlas::Reset() { Renew(kLeastHeight); }

bool Atlas::ShrinkToContents() {
  const int used = Used();
  int height = texture_->Size().y;
  while (height > kLeastHeight && used <= height / 2) height /= 2;
  if (height == texture_->Size().y) return false;
  Renew(height);
  return true;
}

void Atlas::Renew(int height) {
  skyline_ = {{0, kWidth, 0}};
  if (!texture_ || texture_->Size().y != height) texture_.emplace(glm::ivec2(kWidth, height));
}

}  // namespace fm
