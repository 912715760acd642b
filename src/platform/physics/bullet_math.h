#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/math.h"

namespace fm {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Bullet rounds a shape's edges by its margin; its default of 4 cm is the size of our smaller items.
inline constexpr float kShapeMargin = 0.004f;

}  // namespace fm
