#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/physics/collider.h"

namespace fm {

/// A running collider as Bullet sees it.
struct ColliderProxy {
  ColliderProxy(Collider& collider, uint64_t id);

  /// Null for a body's own collision object.
  static ColliderProxy* Of(const btCollisionObject* object) {
    return object->getInternalType() == btCollisionObject::CO_RIGID_BODY
               ? nullptr
               : static_cast<ColliderProxy*>(object->getUserPointer());
  }
  static ColliderProxy* Of(const Collider& collider) { return collider.proxy_.get(); }

  bool HasMoved() const { return collider.Object().PoseVersion() != poseVersion_; }
  bool HasChanged() const;
  /// Takes over the collider's pose and size.
  void Follow();
  /// Whether it stops bodies and movers by itself, and not as part of a free body.
  bool IsObstacle() const;

  Collider& collider;
  const uint64_t id;  // counts up as colliders are enabled, and gives contacts their order
  /// Bare scenery, which meets no trigger.
  const bool isScenery;
  btCollisionObject object;
  /// Set when it has moved or changed since the last search for contacts.
  bool unsettled = true;
  /// Where it was at that search.
  btVector3 settledAt{0, 0, 0};

 private:
  void Reshape(Vec3 scale);

  std::shared_ptr<btCollisionShape> shape_;
  uint32_t poseVersion_ = 0;
  Vec3 center_{0};
  Vec3 halfSize_{0};
  Vec3 scale_{0};
  bool wasTrigger_ = false;
};

}  // namespace fm
