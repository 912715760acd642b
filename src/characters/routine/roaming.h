#pragma once

#include "platform/math/math.h"
#include "platform/timing/routine.h"

namespace fm {

class WayPointMovement;

/// The part of the teacher's routine that, in bot mode, sends her to random places.
class Roaming {
 public:
  explicit Roaming(WayPointMovement& routine) : routine_(routine) {}

  Routine PickTarget(Vec3 center, float range);

 private:
  void ChooseGait();

  WayPointMovement& routine_;
  float levelSpeed_ = 0;  // the speed that the level gave her; a chase overwrites the agent's
};

}  // namespace fm
