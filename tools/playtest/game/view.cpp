/*
 * Works out where the player looks from, which point of an object to aim at and what a ray towards
 * it meets. `FindAim` takes the object's colliders, tries sample points in the box of each, and
 * accepts a point only if rays cast by `GazeTowards` around it still meet that object. The caller
 * gives reach and layers, so the same search serves both for touching at any distance and for
 * using things close by.
 */
#include "playtest/game/view.h"

#include <cmath>

#include "interaction/inventory/inventory_manager.h"
#include "interaction/items/item_collection.h"
#include "interaction/placers/item_placer.h"
#include "interaction/surroundings.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

/// Its own, if it has any that a ray can meet; else those below it. A trigger around solid parts, as a door has, is
/// not what is looked at.
std::vector<Collider*> CollidersOf(const SceneObject& object, LayerMask layers) {
  // A ray cannot meet a collider that is not running or whose layer is not asked for.
  const auto unseen = [&](const Collider* collider) {
    return !collider->IsRunning() || !layers.Contains(collider->Object().GetLayer());
  };
  std::vector<Collider*> own = object.GetAll<Collider>();
  std::erase_if(own, unseen);
  if (std::ranges::any_of(own, [](const Collider* collider) { return !collider->isTrigger; })) return own;
  std::vector<Collider*> all = object.GetAllInChildren<Collider>();
  std::erase_if(all, unseen);
  return all;
}

/// Offsets within a box, as fractions of its size, the middle first.
const std::vector<Vec3>& SamplePoints() {
  static const std::vector<Vec3> points = [] {
    std::vector<Vec3> offsets;
    for (const float y : {0.0f, 0.2f, -0.2f, 0.4f, -0.4f}) {
      for (const float x : {0.0f, -0.35f, 0.35f}) {
        for (const float z : {0.0f, -0.35f, 0.35f}) offsets.emplace_back(x, y, z);
      }
    }
    // Nearest to the middle first, so the most central of the 45 points that works is chosen.
    // Being stable, the sort keeps the order of the loops among equals.
    std::ranges::stable_sort(offsets, {}, Length);
    return offsets;
  }();
  return points;
}

/// One that holds for a hand that is off by `tremor` radians.
std::optional<Vec3> FindAimWithin(float tremor, const SceneObject& object, Vec3 eye, float reach, LayerMask layers) {
  for (const Collider* collider : CollidersOf(object, layers)) {
    const auto hits = [&](Vec3 direction) {
      const std::optional<RayHit> hit = GazeTowards(object, {eye, direction}, reach, layers);
      // Objects are compared and not colliders, so another collider on the same object counts as a
      // hit.
      return hit && &hit->Object() == &collider->Object();
    };
    const Bounds bounds = collider->WorldBounds();
    for (const Vec3 offset : SamplePoints()) {
      const Vec3 point = bounds.Center() + bounds.Size() * offset;
      const Quat towards = LookRotation(point - eye);
      // Turns the ray slightly to one side: with a tremor of 0.03, it passes about 6 cm from a
      // point 2 m away. All four sides must hold.
      const auto holds = [&](Vec2 slip) { return hits(towards * Vec3(slip * tremor, 1)); };
      if (holds({0, 1}) && holds({0, -1}) && holds({1, 0}) && holds({-1, 0})) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

Camera& NeedCamera() {
  if (Camera* camera = Camera::Main()) return *camera;
  throw StepFailed("no camera is running");
}

// Without a camera this is the origin, so distances can still be compared; `NeedCamera` throws
// instead.
Vec3 ViewPosition() { return Camera::Main() ? Camera::Main()->Object().Position() : Vec3(0); }

// Gives pitch and yaw in degrees. Pitch grows downwards and yaw from +Z towards +X: (0, -1, 1)
// gives 45 and 0, (1, 0, 0) gives 0 and 90.
Vec2 AnglesOf(Vec3 direction) {
  return {Degrees(std::atan2(-direction.y, Length(Flat(direction)))), Degrees(std::atan2(direction.x, direction.z))};
}

Vec3 CentreOf(const SceneObject& object) {
  const std::vector<Collider*> colliders = CollidersOf(object, PhysicsWorld::DefaultLayers());
  // One collider's box stands for the object only when there are one to four; otherwise its
  // position is used.
  return colliders.empty() || colliders.size() > 4 ? object.Position() : colliders[0]->WorldBounds().Center();
}

// Casts a ray that may pass through placer zones standing in front of the object. Solid hits, and
// triggers that belong to the object, are returned as they are.
std::optional<RayHit> GazeTowards(const SceneObject& object, const Ray& ray, float reach, LayerMask layers) {
  const std::optional<RayHit> hit = Physics().Raycast(ray, reach, layers);
  if (!hit || !hit->collider->isTrigger || hit->Object().IsInside(object)) return hit;
  const ItemPlacer* zone = hit->Object().Get<ItemPlacer>();
  // A zone is passed through only if it is not hybrid and its check fails for the item now held,
  // and only on the way to an item collection or another placer.
  const bool isAir = zone && !zone->IsHybridNature() && !zone->CheckDependency(Surroundings::Inventory().currentItem);
  if (!isAir || !(object.Get<ItemCollection>() || object.Get<ItemPlacer>())) return hit;
  // Goes on just behind the zone with what is left of the reach: 2 m with a zone at 0.5 m leaves
  // 1.49 m from 0.51 m on. The distance in a hit found this way counts from the new start.
  const float inside = hit->distance + 0.01f;
  return GazeTowards(object, {ray.At(inside), ray.direction}, std::max(reach - inside, 0.0f), layers);
}

std::optional<Vec3> FindAim(const SceneObject& object, Vec3 eye, float reach, LayerMask layers) {
  // A point with a wide margin is sought first; the narrow margin serves objects seen only through
  // a small gap.
  const std::optional<Vec3> easy = FindAimWithin(0.03f, object, eye, reach, layers);
  return easy ? easy : FindAimWithin(0.005f, object, eye, reach, layers);
}

}  // namespace fm::playtest
