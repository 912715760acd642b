/*
 * Gathers the forces on a body as changes of velocity. Lasting forces collect in
 * `pendingVelocity_`, apart from `velocity`, while sudden ones change `velocity` directly. A body
 * is known to the physics scene only while it is enabled, and `SteadyForce` feeds it through the
 * same `AddForce`.
 */
#include "platform/physics/rigid_body.h"

#include "platform/content/type.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_world.h"
#include "platform/timing/game_clock.h"

namespace fm {

REGISTER_COMPONENT(RigidBody);
REGISTER_COMPONENT(SteadyForce);

void RigidBody::Describe(Type<RigidBody>& type) {
  // `AddForce` divides by the mass, so a described value must stay above zero.
  type.Field("mass", &RigidBody::mass).AtLeast(0.001f);
  type.Field("drag", &RigidBody::drag).Within(0, 1);
  type.Field("bounce", &RigidBody::bounce).Within(0, 1);
  type.Field("useGravity", &RigidBody::useGravity);
  type.Field("isKinematic", &RigidBody::isKinematic);
  type.Field("freezeRotation", &RigidBody::freezeRotation);
  type.Order(-2000);
}

RigidBody::RigidBody() = default;
// `BodyProxy` is only declared in the header; its `unique_ptr` needs the full type here.
RigidBody::~RigidBody() = default;

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  // With a mass of 2, an impulse of 10 adds 5 metres a second at once, while a force of 10 adds 5
  // times the fixed step to the pending velocity.
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    pendingVelocity_ += force * GameClock::kFixedDelta;
  } else {
    velocity += force;
  }
}

void RigidBody::OnEnabled() { Physics().Scene().Add(*this); }

void RigidBody::OnDisabled() {
  Physics().Scene().Remove(*this);
  // A body that is enabled again starts at rest, without forces left from before.
  velocity = angularVelocity = pendingVelocity_ = Vec3(0);
}

void SteadyForce::Describe(Type<SteadyForce>& type) {
  type.Field("force", &SteadyForce::force);
  type.Field("spin", &SteadyForce::spin);
}

void SteadyForce::OnFixedStep() {
  auto* body = Object().Get<RigidBody>();
  // `AddForce` ignores kinematic bodies by itself, but the spin below is written straight to the
  // body and needs this check.
  if (!body || !body->IsFree()) return;
  body->AddForce(force);
  body->angularVelocity += spin * GameClock::kFixedDelta;
}

}  // namespace fm
