#pragma once

#include <optional>

#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace fm::playtest {

inline constexpr float kAnyDistance = PhysicsWorld::kFar;

/// Throws `StepFailed` without a main camera.
Camera& NeedCamera();
/// Where the main camera is; the origin without one.
Vec3 ViewPosition();
/// Pitch (positive is down) and yaw of a direction, in degrees.
Vec2 AnglesOf(Vec3 direction);

/// The middle of its colliders, or else its position.
Vec3 CentreOf(const SceneObject& object);
/// What a look for that object meets. As in the game, a placer's zone that does not take the held item hides no item.
std::optional<RayHit> GazeTowards(const SceneObject& object, const Ray& ray, float reach, LayerMask layers);
/// A point at which a ray from `eye` hits the object within `reach`, as central as there is one.
std::optional<Vec3> FindAim(const SceneObject& object, Vec3 eye, float reach, LayerMask layers);

}  // namespace fm::playtest
