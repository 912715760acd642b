#pragma once

#include "platform/math/math.h"

namespace fm {

/// An upright rectangle.
struct Area {
  Vec2 min{0};
  Vec2 max{0};

  static Area Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  /// (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Area&) const = default;
};

/// Where an element lies on the screen: it maps the element's own units, counted from its centre, to pixels.
struct ScreenBox {
  Vec2 centre{0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 size{0};  // in its own units

  Area Own() const { return Area::Around(Vec2(0), size); }
  Vec2 ToScreen(Vec2 point) const { return centre + right * point.x + up * point.y; }
  bool IsFlat() const { return Determinant() == 0; }
  /// Gives the centre for an element that is scaled to nothing.
  Vec2 FromScreen(Vec2 pixel) const {
    if (IsFlat()) return Vec2(0);
    const Vec2 offset = pixel - centre;
    return Vec2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / Determinant();
  }
  bool Contains(Vec2 pixel) const { return !IsFlat() && Own().Contains(FromScreen(pixel)); }
  /// The upright rectangle around it, in pixels.
  Area Bounds() const { return Area::Around(centre, glm::abs(right) * size.x + glm::abs(up) * size.y); }

 private:
  float Determinant() const { return right.x * up.y - right.y * up.x; }
};

}  // namespace fm
