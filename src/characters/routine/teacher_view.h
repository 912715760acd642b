#pragma once

#include "platform/math/math.h"

namespace fm {

class WayPointMovement;

/// The part of the teacher's routine that poses her camera rig, and shows it as an inset or on the whole screen.
class TeacherView {
 public:
  explicit TeacherView(WayPointMovement& routine) : routine_(routine) {}

  /// The rig takes the angle's yaw; its cameras take the rest.
  void SetPose(Vec3 angle, Vec3 position, float fieldOfView);
  /// Some episodes keep the inset at its usual field of view while she walks.
  void ApplySmallViewRule();
  /// Opens or closes the level's opening view, for the task at that place (from 1) in her day.
  void FollowOpening(int taskPlace);
  void Enlarge();
  void Reduce();
  /// Takes the inset, and at a level's end the whole HUD, out of the way of a full-screen view.
  void ClearScreen(bool isLevelEnding);
  void OpenReaction(bool hasArrived);
  void CloseReaction();

 private:
  void ArmVisit();

  WayPointMovement& routine_;
  bool isReactionOpen_ = false;
  float playerFieldOfView_ = 0;  // kept while a reaction has taken his view away
};

}  // namespace fm
