/*
 * Turns the game's questions about rays into casts on the `PhysicsScene`. A direction and a length
 * become two end points, and layers and triggers become a predicate on the collider. `Raycast` and
 * `SphereCast` first let the scene follow what has moved; `GroundHeight` does not, and accepts
 * only scenery that stays put.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/physics_scene.h"

namespace fm {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<PhysicsScene>()) {}
// Defined here because the header only declares `PhysicsScene`, and the `unique_ptr` needs the
// whole type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

LayerMask PhysicsWorld::DefaultLayers() {
  // Worked out at the first call and kept, so the layer is looked up by name once.
  static const LayerMask layers = LayerMask::All().Without(Layer::Named("IgnoreRays"));
  return layers;
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
  scene_->FollowMoves();
  // Normalizing makes `maxDistance` a true length for a direction of any size. It is capped at
  // `kFar`.
  const Vec3 end = ray.origin + Normalized(ray.direction) * std::min(maxDistance, kFar);
  return scene_->CastRay(ray.origin, end, [&](const ColliderProxy& proxy) {
    return layers.Contains(proxy.collider.Object().GetLayer()) &&
           (triggers == Triggers::Hit || !proxy.collider.isTrigger);
  });
}

std::optional<RayHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
  scene_->FollowMoves();
  const Vec3 end = ray.origin + Normalized(ray.direction) * std::min(maxDistance, kFar);
  // A least facing of 0 drops surfaces that the sphere moves along or away from.
  return scene_->Sweep(btSphereShape(radius), ray.origin, end, 0, [&](const ColliderProxy& proxy) {
    return layers.Contains(proxy.collider.Object().GetLayer()) && !proxy.collider.isTrigger;
  });
}

std::optional<float> PhysicsWorld::GroundHeight(Vec3 point, float reach) {
  // At height 2 with a reach of 5 the ray runs down from 7 to -3, so the highest accepted surface
  // wins, even one above the point.
  const auto hit = scene_->CastRay(point + kUp * reach, point - kUp * reach,
                                   [](const ColliderProxy& proxy) { return proxy.isScenery && !proxy.collider.moves; });
  return hit ? std::optional(hit->point.y) : std::nullopt;
}

void PhysicsWorld::FixedStep() { scene_->Step(); }

}  // namespace fm
