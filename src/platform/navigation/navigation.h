#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/system.h"

namespace fm {

class NavAgent;
class WalkMesh;

/// Makes the fixed, solid colliders on and below its object walkable. Only the largest connected area is kept, so
/// that table tops and roofs are never a destination and every point of the mesh can be reached.
class NavigationSurface : public Component {
 public:
  static void Describe(Type<NavigationSurface>& type);

  void OnEnabled() override;
  void OnDisabled() override;

  float agentRadius = 0.35f;
  float agentHeight = 1.9f;
  float stepHeight = 0.3f;
};

/// Answers where one can walk, and moves the agents.
class NavigationSystem : public System {
 public:
  /// The nearest walkable point within `maxDistance`.
  std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
  /// Where to stand for something at that point: the nearest walkable one, preferring the floor below to that above.
  std::optional<Vec3> StandingPoint(Vec3 point) const;
  /// The corners of the way between the two standing points, both included; false, and empty, without one.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

  void Move() override;

 private:
  friend class NavigationSurface;
  friend class NavAgent;

  std::shared_ptr<const WalkMesh> mesh_;
  std::vector<NavAgent*> agents_;
};

inline NavigationSystem& Navigation() { return Use<NavigationSystem>(); }

}  // namespace fm
