/*
 * Carries out one move of a character in three stages: Slide takes the flat part along walls,
 * PushOut frees it from what overlaps it, and Settle handles height and ground. The work is done
 * on the centre of a floating cylinder, and the object is then shifted by the same difference. The
 * ground and wedge are kept on the mover between moves. ReportTouches is used separately, on a
 * fresh sweep that starts from the mover's current position.
 */
#include "platform/physics/mover_sweep.h"

#include "platform/timing/game_clock.h"

namespace fm {
namespace {

/// Sweeps use a shape this much thinner, so that they start clear of a wall that the mover leans against.
constexpr float kSkin = 0.02f;
constexpr int kSlides = 3;
constexpr int kPushes = 3;

}  // namespace

MoverSweep::MoverSweep(PhysicsScene& scene, CharacterMover& mover)
    : scene_(scene), mover_(mover), wasGrounded_(mover.IsGrounded()) {
  const Vec3 half = mover.HalfSize() * mover.Object().Scale();
  radius_ = std::max(half.x, 2 * kSkin);
  // With height 2 and step height 0.35 the half height is 0.825 and the centre lies 1.175 above
  // the feet, so the cylinder spans 0.35 to 2 and its top is level with the head.
  halfHeight_ = std::max(half.y - mover.stepHeight / 2, 0.05f);
  const Vec3 feet = mover.Object().PointToWorld(mover.center) - kUp * half.y;
  start_ = feet + kUp * (mover.stepHeight + halfHeight_);
}

bool MoverSweep::Blocks(const ColliderProxy& other) const {
  const SceneObject& object = other.collider.Object();
  // A wedged collider is ignored by every sweep until PushOut finds the mover free of it.
  return scene_.Collide(mover_.Object().GetLayer(), object.GetLayer()) && other.IsObstacle() &&
         (other.isScenery || !object.IsInside(mover_.Object())) && mover_.wedgedBy_ != &other.collider;
}

btCylinderShape MoverSweep::Cylinder(float extraRadius) const {
  btCylinderShape shape({radius_ + extraRadius, halfHeight_, radius_ + extraRadius});
  shape.setMargin(kShapeMargin);
  return shape;
}

Vec3 MoverSweep::Slide(Vec3 from, Vec3 offset, bool onlyFixed) {
  const btCylinderShape shape = Cylinder(-kSkin);
  const Vec3 wanted = offset;
  for (int slide = 0; slide < kSlides && Length(offset) > 1e-5f; ++slide) {
    const auto hit = scene_.Sweep(shape, from, from + offset, 0.01f, [&](const ColliderProxy& other) {
      return Blocks(other) && !(onlyFixed && other.collider.moves);
    });
    if (!hit) return from + offset;
    // It stops 0.005 short of the wall, so that the next sweep does not start in contact.
    const Vec3 travelled = Normalized(offset) * std::max(hit->distance - kSkin / 4, 0.0f);
    const Vec3 wall = Normalized(Flat(hit->normal));
    from += travelled;
    offset -= travelled;
    // Only the part along the wall is left: (0.3, 0, 0.4) against a wall with normal (-1, 0, 0)
    // becomes (0, 0, 0.4). What remains after the last slide is dropped.
    offset -= wall * glm::dot(offset, wall);
    if (glm::dot(offset, wanted) <= 0) break;  // a corner
  }
  return from;
}

bool MoverSweep::Settle(Vec3& position, float rise) {
  const btCylinderShape shape = Cylinder(-kSkin);
  const auto blocks = [this](const ColliderProxy& other) { return Blocks(other); };
  if (rise > 0) {
    const auto ceiling = scene_.Sweep(shape, position, position + kUp * rise, 0.3f, blocks);
    position.y += ceiling ? std::max(ceiling->distance - kSkin, 0.0f) : rise;
  }
  const float fall = std::max(-rise, 0.0f);
  // A mover that stood on the ground and is not rising also looks one step height further down,
  // which keeps it on stairs and ramps instead of leaving it in the air.
  const float cling = wasGrounded_ && rise <= 0 ? mover_.stepHeight : 0;
  const auto ground = scene_.Sweep(shape, position, position - kUp * (mover_.stepHeight + fall + cling), 0.3f, blocks);
  mover_.ground_ = ground ? ground->collider : nullptr;
  // The sweep starts a step height above the feet, so at step height 0.35 ground at distance 0.35
  // is level, 0.2 lifts the mover by 0.15 and 0.5 lowers it by 0.15.
  const float lift = ground ? mover_.stepHeight - ground->distance : -fall;
  // The sweep is exact to about a millimetre, which must not show as a tremble.
  if (std::abs(lift) > 0.002f || !ground) position.y += lift;

  const float steepest = std::cos(Radians(mover_.steepestSlope));
  // Only a climb can be too steep. Without ground the lift is never positive, so the first test
  // also keeps the normal from being read when there is no hit.
  if (lift < 0.01f || ground->normal.y >= steepest) return true;
  // The edge of a step gives a slanted normal too; the surface just behind the edge tells them apart.
  const Vec3 behind = ground->point - Normalized(Flat(ground->normal)) * kSkin;
  const auto surface = scene_.CastRay(behind + kUp * 0.2f, behind - kUp * 0.2f, blocks);
  return !surface || surface->normal.y >= steepest;
}

Vec3 MoverSweep::PushOut(Vec3 position) {
  btCylinderShape shape = Cylinder(0);
  Collider* wedge = nullptr;
  // The wedge is cleared before probing, since Blocks would otherwise hide it and it could not be
  // found still overlapping.
  const Ref<Collider> earlierWedge = std::exchange(mover_.wedgedBy_, nullptr);
  for (int push = 0; push <= kPushes; ++push) {
    std::optional<RayHit> deepest;
    wedge = nullptr;
    scene_.Probe(
        shape, position, [this](const ColliderProxy& other) { return Blocks(other); },
        [&](const RayHit& hit) {
          // Floors and ceilings are left to Settle, and overlaps under 2 mm are not worth a push.
          if (std::abs(hit.normal.y) > 0.9f || hit.distance < 0.002f) return;
          if (hit.collider->moves && hit.distance > 2 * kSkin) wedge = hit.collider;
          if (earlierWedge != hit.collider && (!deepest || hit.distance > deepest->distance)) deepest = hit;
        });
    // There are up to three pushes but four probes: the last only finds out whether a moving
    // collider is still more than 4 cm deep.
    if (!deepest || push == kPushes) break;
    // Only fixed colliders stop a push, or the thing that pushes would block the way out.
    position = Slide(position, Normalized(Flat(deepest->normal)) * deepest->distance, true);
  }
  // A door that has pinned the mover against a wall lets it through until it is free.
  mover_.wedgedBy_ = wedge;
  return position;
}

void MoverSweep::Move(Vec3 displacement) {
  scene_.FollowMoves();
  Vec3 position = PushOut(Slide(start_, Flat(displacement), false));
  if (!Settle(position, displacement.y)) {
    // Too steep a climb cancels the flat part of the move but keeps the vertical one. The first
    // Settle has already replaced the ground, which is why the constructor noted whether the mover
    // was grounded.
    position = start_;
    Settle(position, displacement.y);
  }
  mover_.Object().SetPosition(mover_.Object().Position() + position - start_);
  mover_.velocity_ = Clock().Delta() > 0 ? (position - start_) / Clock().Delta() : Vec3(0);
}

void MoverSweep::ReportTouches() {
  const ColliderProxy& self = *ColliderProxy::Of(mover_);
  if (const ColliderProxy* ground = mover_.ground_ ? ColliderProxy::Of(*mover_.ground_) : nullptr) {
    scene_.contacts.Touch(self, *ground, start_ - kUp * (halfHeight_ + mover_.stepHeight), kUp, true);
  }
  // After a push the mover barely touches the wall, so the probe is wider by the skin to feel it
  // reliably.
  btCylinderShape shape = Cylinder(kSkin);
  scene_.Probe(
      shape, start_, [this](const ColliderProxy& other) { return Blocks(other); },
      [&](const RayHit& hit) {
        scene_.contacts.Touch(self, *ColliderProxy::Of(*hit.collider), hit.point, hit.normal);
      });
}

}  // namespace fm
