#include "interaction/items/item_bounds.h"

#include "interaction/surroundings.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"

namespace fm {

namespace {

constexpr float kDeepestFall = 30;     // metres
constexpr float kRestingGap = 0.3f;    // up to this far above the ground, an object leans on something
constexpr float kDeepestDent = 0.05f;  // a thin thing that lands on its edge can stick in the floor
constexpr float kBodyRadius = 0.25f;   // within this of the player's eyes there is never a wall
constexpr float kEyeHeight = 1.3f;
constexpr float kEasyReach = 2.6f;
constexpr float kStepBack = 1.2f;  // from a thing, to see under or over what it lies beside

Bounds SolidBounds(const SceneObject& object) {
  for (const Collider* collider : object.GetAll<Collider>()) {
    if (!collider->isTrigger) return collider->WorldBounds();
  }
  return {object.Position(), object.Position()};
}

LayerMask Scenery() { return LayerMask::Only(Layer::Named("Default")).With(Layer::Named("EnvColliders")); }

}  // namespace

void MoveClearOfWalls(SceneObject& object, Vec3 from, Vec3 to) {
  const Bounds bounds = SolidBounds(object);
  const float reach = Length(bounds.Size()) / 2;
  const float radius = std::min(reach, kBodyRadius);
  const Ray way{from, Normalized(to - from)};
  float distance = Distance(from, to);
  // What is larger than the probe keeps the rest of its size away from the wall too.
  const float excess = reach - radius;
  if (const auto hit = Physics().SphereCast(way, radius, distance + excess, Scenery())) {
    distance = std::max(hit->distance - excess, 0.0f);
  }
  object.SetPosition(object.Position() + way.At(distance) - bounds.Center());
}

bool LowerOntoGround(SceneObject& object) {
  const Bounds bounds = SolidBounds(object);
  const float halfHeight = bounds.Size().y / 2;
  const LayerMask ground = Scenery().With(Layer::Named("Items"));
  // A ray does not hit the collider in which it starts: the object's own.
  const auto hit = Physics().Raycast({bounds.Center(), -kUp}, kDeepestFall, ground, Triggers::Ignore);
  if (!hit) return false;
  const float gap = hit->distance - halfHeight;
  if (gap > kRestingGap || gap < -kDeepestDent) object.SetPosition(object.Position() - kUp * gap);
  return true;
}

bool CanBeFetched(const SceneObject& object) {
  const Vec3 centre = SolidBounds(object).Center();
  for (const float x : {0.0f, -kStepBack, kStepBack}) {
    for (const float z : {0.0f, -kStepBack, kStepBack}) {
      const std::optional<Vec3> feet = Navigation().StandingPoint(centre + Vec3(x, 0, z));
      if (!feet) continue;
      const Vec3 eyes = *feet + kUp * kEyeHeight;
      const float distance = Distance(eyes, centre);
      if (distance > kEasyReach) continue;
      if (!Physics().Raycast({eyes, Normalized(centre - eyes)}, distance, Scenery(), Triggers::Ignore)) return true;
    }
  }
  // A scene without a walkable floor cannot tell.
  return !Navigation().StandingPoint(Surroundings::PlayerCamera().Position());
}

}  // namespace fm
