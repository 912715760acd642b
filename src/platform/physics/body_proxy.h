#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace fm {

/// A free body as Bullet sees it: one convex shape, which is what keeps a fast one from tunnelling.
struct BodyProxy {
  /// What the shape is made from, in metres along the object's own axes.
  struct Outline {
    Ref<Collider> collider;  // the first solid one, which stands for the body in contacts
    Vec3 center{0};
    Vec3 halfSize{0.05f};
    bool isBall = false;

    static Outline Of(const RigidBody& body);
    bool Matches(const Outline& other) const;
  };

  BodyProxy(RigidBody& owner, const Outline& outline);

  /// Hands Bullet what the game has changed since the last step.
  void BeforeStep(float gravity);
  void AfterStep();
  Vec3 Center() const;
  /// Puts it back there, bounced off a surface that it would have passed.
  void Rebound(Vec3 center, Vec3 normal);

  RigidBody& owner;
  const Outline outline;
  const std::unique_ptr<btConvexShape> shape;
  btRigidBody body;
  Vec3 centerBeforeStep{0};

 private:
  uint32_t poseVersion_ = 0;
};

}  // namespace fm
