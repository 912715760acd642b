#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/player/thumbs.h"

namespace fm::playtest {

/// The figure that the joystick moves. Throws `StepFailed` when there is none.
SceneObject& NeedPlayer();
Vec3 PlayerFeet();

/// Steers the player along the walkable way to a point, opening the doors that stand in it.
class Walker {
 public:
  enum class Outcome { Arrived, NoWay, LockedDoor, Stuck, NoControl, OutOfTime };

  explicit Walker(Session& session) : session_(session) {}

  /// `goal` is asked now and then, so it may move; none ends the walk as arrived. Both thumbs are up afterwards.
  Outcome Walk(const std::function<std::optional<Vec3>()>& goal, float seconds);
  /// Throws `StepFailed`, with where the player stands and why, for anything but an arrival.
  void Require(Outcome outcome) const;

 private:
  std::optional<Outcome> Plan(Vec3 goal);
  std::optional<Outcome> Step();
  /// The corner to make for; none at the way's end.
  std::optional<Vec3> NextCorner(Vec3 feet);
  std::optional<Outcome> OpenDoorAhead(Vec3 feet);
  /// Opens or closes the door, if its leaf can be seen from here.
  void Swing(SceneObject& leaf);
  bool IsStuck(Vec3 feet);

  Session& session_;
  std::optional<Thumbs> thumbs_;
  std::vector<Vec3> corners_;
  size_t next_ = 0;
  double replanAt_ = 0;
  int swings_ = 0;
  std::string obstacle_;
  float uncontrolledFor_ = 0;
  /// Where and when the player last made headway.
  Vec3 milestone_{0};
  double milestoneTime_ = 0;
  /// Which way round an obstacle: 1 is to the right.
  float side_ = 1;
  int dodges_ = 0;
  double dodgeUntil_ = 0;
};

/// The walkable point, nearest by foot, from which the player can use the object; not one beside a `useless` one.
std::optional<Vec3> FindSpotToUse(const SceneObject& object, const std::vector<Vec3>& useless);

}  // namespace fm::playtest
