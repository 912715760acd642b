/*
 * Works out which part of the picture a box covers and whether a box can be seen through such a
 * part. `ViewArea::Covering` projects a box to a rectangle, and a `Frustum` turns a rectangle back
 * into six planes to test boxes against.
 */
#include "platform/render/culling/frustum.h"

namespace fm {

ViewArea ViewArea::Covering(const Extent& box, const Mat4& worldToClip) {
  constexpr float kNearest = 0.001f;  // metres in front of the eye
  std::array<Vec4, 8> corners;
  for (int i = 0; i < 8; ++i) corners[i] = worldToClip * Vec4(box.Corner(i), 1);

  ViewArea area;
  const auto add = [&area](const Vec4& clip) {
    area.least = glm::min(area.least, Vec2(clip) / clip.w);
    area.greatest = glm::max(area.greatest, Vec2(clip) / clip.w);
  };
  for (int i = 0; i < 8; ++i) {
    const Vec4& corner = corners[i];
    // At or behind the eye the division by w would blow up or mirror the point.
    if (corner.w < kNearest) continue;
    add(corner);
    // An edge that leads behind the eye counts as far as it stays in front.
    for (const int axis : {1, 2, 4}) {
      // Flipping one bit of the index gives the corner at the other end of an edge. The cut is
      // made where w equals `kNearest`.
      const Vec4& other = corners[i ^ axis];
      if (other.w < kNearest) add(glm::mix(corner, other, (corner.w - kNearest) / (corner.w - other.w)));
    }
  }
  // A box wholly behind the eye adds no point, and the area stays empty.
  return area.Within(Whole());
}

Frustum::Frustum(const Mat4& toClip, const ViewArea& area) {
  // glm stores columns; transposed, `rows[0]` gives a point's clip x and `rows[3]` its w. Each
  // plane is zero or more on the inner side: the first is x - w * least.x.
  const Mat4 rows = glm::transpose(toClip);
  planes_ = {rows[0] - rows[3] * area.least.x,
             rows[3] * area.greatest.x - rows[0],
             rows[1] - rows[3] * area.least.y,
             rows[3] * area.greatest.y - rows[1],
             rows[3] + rows[2],
             rows[3] - rows[2]};
}

bool Frustum::Touches(const Extent& extent) const {
  const Vec3 center = extent.Center();
  const Vec3 half = extent.greatest - center;
  for (const Vec4& plane : planes_) {
    const Vec3 normal(plane);
    // Tests the corner farthest along the normal. If even that is outside, the whole box is. Only
    // the sign matters, so the planes need no normalizing.
    if (glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w < 0) return false;
  }
  return true;
}

}  // namespace fm
