#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace fm {

/// Walks its object to a destination. It moves the object only while it has a way to go, so the object may be put
/// anywhere (on a seat, say) and walks on from there. Switching it off drops the path. To meet triggers, its object
/// needs a collider.
class NavAgent : public Component {
 public:
  static constexpr float kNoPath = std::numeric_limits<float>::max();

  static void Describe(Type<NavAgent>& type);

  /// False, and nothing changes, while it is switched off.
  bool SetDestination(Vec3 point);
  /// For an object that is put off the mesh: its next walk begins with a straight line to this point.
  void LeaveBy(Vec3 point) { exit_ = point; }
  /// Snapped to the mesh; its own position before any was set.
  Vec3 Destination() const;
  /// Along the path, right as soon as a destination is set; 0 without a destination; `kNoPath` when none leads there.
  float RemainingDistance() const;
  bool HasPath() const { return next_ < corners_.size(); }
  void ClearPath();
  /// Of the last frame, in metres a second.
  Vec3 Velocity() const { return velocity_; }

  void OnEnabled() override;
  void OnDisabled() override;

  float speed = 3.5f;        // metres a second; 0 halts at once
  float acceleration = 12;   // metres a second, gained each second
  float angularSpeed = 480;  // degrees a second; 0 leaves the rotation alone
  float stoppingDistance = 0;

 private:
  friend class NavigationSystem;

  void Plan(Vec3 point);
  void Walk(float deltaTime);

  std::vector<Vec3> corners_;
  size_t next_ = 0;
  Vec3 leftAt_{0};  // where it last put or found its object, to notice that somebody else has moved it
  std::optional<Vec3> exit_;
  Vec3 velocity_{0};
  float pace_ = 0;
  bool blocked_ = false;
};

}  // namespace fm
