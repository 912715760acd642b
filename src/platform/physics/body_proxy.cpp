/*
 * Keeps one Bullet body in step with a RigidBody. Outline::Of folds the solid colliders of the
 * body into a single box or ball, from which the constructor makes the shape. Around each physics
 * step, BeforeStep copies the game's values in and AfterStep writes pose and velocities back.
 * Bullet's origin is the outline's centre, not the object's position, so both convert between the
 * two.
 */
#include "platform/physics/body_proxy.h"

#include "platform/physics/bullet_math.h"

namespace fm {
namespace {

constexpr float kFastest = 40;  // metres a second
/// Of a spinning box. Sweeps follow only its centre, so a faster corner would cut through a floor and stick there.
constexpr float kFastestCorner = 2;

std::unique_ptr<btConvexShape> MakeShape(const BodyProxy::Outline& outline) {
  if (outline.isBall) return std::make_unique<btSphereShape>(outline.halfSize.x);
  auto box = std::make_unique<btBoxShape>(ToBullet(outline.halfSize));
  box->setMargin(kShapeMargin);
  return box;
}

}  // namespace

BodyProxy::Outline BodyProxy::Outline::Of(const RigidBody& body) {
  const Pose pose = body.Object().GetPose();
  Outline outline;
  Vec3 least(INFINITY);
  Vec3 greatest(-INFINITY);
  body.Object().Visit(Search::Active, [&](const SceneObject& object) {
    for (Component* component : object.Components()) {
      auto* collider = dynamic_cast<Collider*>(component);
      if (!collider || collider->isTrigger || !collider->IsRunning() || collider->Body() != &body) continue;
      // Only a lone sphere stays a ball. When a second collider turns up, outline.collider is
      // already set, so this becomes false and the shape a box around both.
      outline.isBall = !outline.collider && dynamic_cast<SphereCollider*>(collider);
      if (!outline.collider) outline.collider = collider;
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 world = object.PointToWorld(collider->center + collider->HalfSize() * side);
        const Vec3 local = Inverse(pose.rotation) * (world - pose.position);
        least = glm::min(least, local);
        greatest = glm::max(greatest, local);
      }
    }
  });
  // With no collider the bounds are still infinite, so the default centre and size are kept.
  if (outline.collider) {
    outline.center = (least + greatest) * 0.5f;
    outline.halfSize = glm::max((greatest - least) * 0.5f, Vec3(0.012f));
  }
  return outline;
}

bool BodyProxy::Outline::Matches(const Outline& other) const {
  return collider.handle == other.collider.handle && Distance(center, other.center) < 0.005f &&
         Distance(halfSize, other.halfSize) < 0.005f;
}

BodyProxy::BodyProxy(RigidBody& owner, const Outline& outline)
    : owner(owner), outline(outline), shape(MakeShape(outline)), body(1, nullptr, shape.get()) {
  body.setUserPointer(this);
  // A sleeping body would ignore the velocities that BeforeStep hands over.
  body.setActivationState(DISABLE_DEACTIVATION);
  body.setFriction(0.8f);
  body.setRollingFriction(outline.isBall ? 0.02f : 0);
  const float thinnest = std::min({outline.halfSize.x, outline.halfSize.y, outline.halfSize.z});
  // A body whose thinnest half is 0.1 m is swept once it moves more than 0.1 m in a step, with a
  // sphere of radius 0.08 m.
  body.setCcdMotionThreshold(std::max(thinnest, 0.04f));
  body.setCcdSweptSphereRadius(thinnest * 0.8f);
  // Differs from the current version on purpose, so that the first BeforeStep places the body.
  poseVersion_ = owner.Object().PoseVersion() - 1;
}

void BodyProxy::BeforeStep(float gravity) {
  const SceneObject& object = owner.Object();
  if (object.PoseVersion() != poseVersion_) {
    body.setCenterOfMassTransform(ToBullet(object.Position() + object.Rotation() * outline.center, object.Rotation()));
  }
  btVector3 inertia;
  shape->calculateLocalInertia(owner.mass, inertia);
  body.setMassProps(owner.mass, inertia);
  body.updateInertiaTensor();
  body.setGravity({0, owner.useGravity ? -gravity : 0, 0});
  body.setDamping(owner.drag, 0.3f);
  body.setRestitution(owner.bounce);
  body.setAngularFactor(owner.freezeRotation ? 0 : 1);
  // The exchange empties pendingVelocity_, so a push counts in one step only.
  body.setLinearVelocity(
      ToBullet(ClampLength(owner.velocity + std::exchange(owner.pendingVelocity_, Vec3(0)), kFastest)));
  const Vec3 spin = owner.freezeRotation ? Vec3(0) : owner.angularVelocity;
  // A corner moves at spin times half the diagonal: with a half diagonal of 0.5 m, the spin is
  // held to 4 radians a second.
  body.setAngularVelocity(
      ToBullet(outline.isBall ? spin : ClampLength(spin, kFastestCorner / Length(outline.halfSize))));
  centerBeforeStep = Center();
}

void BodyProxy::AfterStep() {
  SceneObject& object = owner.Object();
  // A body that does not spin leaves the turning to scripts and tweens.
  if (!owner.freezeRotation) object.SetRotation(FromBullet(body.getOrientation()));
  object.SetPosition(Center() - object.Rotation() * outline.center);
  // Read after the writes above, or the next BeforeStep would take them for a move by the game.
  poseVersion_ = object.PoseVersion();
  owner.velocity = FromBullet(body.getLinearVelocity());
  owner.angularVelocity = FromBullet(body.getAngularVelocity());
}

Vec3 BodyProxy::Center() const { return FromBullet(body.getCenterOfMassPosition()); }

void BodyProxy::Rebound(Vec3 center, Vec3 normal) {
  body.setCenterOfMassTransform(btTransform(body.getOrientation(), ToBullet(center)));
  const Vec3 velocity = FromBullet(body.getLinearVelocity());
  // Only motion into the surface is turned back; the normal has unit length and points away from
  // it. With velocity (3, -4, 0), normal (0, 1, 0) and bounce 0.5, the result is (3, 2, 0).
  // AfterStep has to follow, since BeforeStep overwrites this velocity with the owner's.
  body.setLinearVelocity(ToBullet(velocity - normal * std::min(glm::dot(velocity, normal), 0.0f) * (1 + owner.bounce)));
}

}  // namespace fm
