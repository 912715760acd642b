#pragma once

#include <memory>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/scene/system.h"

namespace fm {

class PhysicsScene;

struct RayHit {
  Collider* collider;
  Vec3 point;
  Vec3 normal;
  float distance;

  /// The collider's own object.
  SceneObject& Object() const { return collider->Object(); }
};

enum class Triggers { Hit, Ignore };

/// Bodies, contacts and rays. Which layers ignore each other is in content/settings/physics.yaml.
class PhysicsWorld : public System {
 public:
  static constexpr float kFar = 1000;

  PhysicsWorld();
  ~PhysicsWorld() override;

  /// Every layer but "IgnoreRays".
  static LayerMask DefaultLayers();

  /// The nearest collider on the ray. One in which the ray starts is not hit. The direction may have any length.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kFar, LayerMask layers = DefaultLayers(),
                                Triggers triggers = Triggers::Hit);
  /// Like a ray with a thickness; it ignores triggers.
  std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers = DefaultLayers());
  /// The height of the fixed scenery under a point, within `reach` above and below it.
  std::optional<float> GroundHeight(Vec3 point, float reach);

  void FixedStep() override;

  /// For the physics components.
  PhysicsScene& Scene() { return *scene_; }

 private:
  std::unique_ptr<PhysicsScene> scene_;
};

inline PhysicsWorld& Physics() { return Use<PhysicsWorld>(); }

}  // namespace fm
