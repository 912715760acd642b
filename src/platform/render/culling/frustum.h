#pragma once

#include <array>

#include "platform/render/model/extent.h"

namespace fm {

/// A part of a camera's picture, whose whole runs from -1 to 1 both ways. It starts empty.
struct ViewArea {
  static ViewArea Whole() { return {Vec2(-1), Vec2(1)}; }
  /// The least area that holds what the camera sees of a box.
  static ViewArea Covering(const Extent& box, const Mat4& worldToClip);

  bool operator==(const ViewArea&) const = default;
  bool IsEmpty() const { return least.x >= greatest.x || least.y >= greatest.y; }
  ViewArea Within(const ViewArea& other) const {
    return {glm::max(least, other.least), glm::min(greatest, other.greatest)};
  }
  void Add(const ViewArea& other) {
    if (other.IsEmpty()) return;
    least = glm::min(least, other.least);
    greatest = glm::max(greatest, other.greatest);
  }

  Vec2 least{1};
  Vec2 greatest{-1};
};

/// What a camera sees through an area, in the space that `toClip` starts from.
class Frustum {
 public:
  Frustum(const Mat4& toClip, const ViewArea& area);

  /// May err towards yes.
  bool Touches(const Extent& extent) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace fm
