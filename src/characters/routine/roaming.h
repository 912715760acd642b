#pragma once

#include "platform/math/math.h"
#include "platform/timing/routine.h"

namespace fm {

class WayPointMovement;

/// The part of the teacher's routine that, in bot mode, sends her to random places.
class Roaming {
 public:
  explicit Roaming(WayPointMovement& routine) : routine_(routine) {}

  /// Roams on, around where the player is now.
  void Start();
  void MoveTarget(Vec3 place);
  Routine PickTarget(Vec3 center, float range);

 private:
  void ChooseGait();

  WayPointMovement& routine_;
};

}  // namespace fm
