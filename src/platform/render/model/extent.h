/*
 * Keeps a box as two corners that grow by componentwise minimum and maximum, and answers distance,
 * overlap and transform queries from them.
 */
#pragma once

#include <glm/vector_relational.hpp>
#include <limits>

#include "platform/math/math.h"

namespace fm {

/// A box along the axes, given by its corners. It starts empty and grows to hold what is added.
struct Extent {
  // The corners start inverted, so the first Add replaces both, and adding an empty box changes
  // nothing.
  Vec3 least{std::numeric_limits<float>::max()};
  Vec3 greatest{std::numeric_limits<float>::lowest()};

  bool operator==(const Extent&) const = default;

  bool IsEmpty() const { return least.x > greatest.x; }
  Vec3 Center() const { return (least + greatest) * 0.5f; }
  Vec3 Size() const { return greatest - least; }
  /// `index` is 0..7.
  Vec3 Corner(int index) const {
    // Index 5 is binary 101: greatest x, least y, greatest z.
    return {index & 1 ? greatest.x : least.x, index & 2 ? greatest.y : least.y, index & 4 ? greatest.z : least.z};
  }

  void Add(Vec3 point) { Add({point, point}); }
  void Add(const Extent& other) {
    least = glm::min(least, other.least);
    greatest = glm::max(greatest, other.greatest);
  }

  /// 0 for a point inside.
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, least, greatest)); }
  bool Overlaps(const Extent& other) const {
    // Boxes that merely touch count as overlapping.
    return glm::all(glm::lessThanEqual(least, other.greatest)) && glm::all(glm::lessThanEqual(other.least, greatest));
  }

  Extent Grown(float margin) const { return {least - margin, greatest + margin}; }
  Extent Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Absolute columns give the half size enclosing the turned box: half sizes (1, 2, 3) turned 90
    // degrees about Y reach (3, 2, 1).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
  }
};

}  // namespace fm
