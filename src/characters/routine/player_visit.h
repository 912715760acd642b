#pragma once

#include "platform/timing/routine.h"

namespace fm {

class WayPointMovement;

/// The part of the teacher's routine that sends her, now and then, to where the player is.
class PlayerVisit {
 public:
  explicit PlayerVisit(WayPointMovement& routine) : routine_(routine) {}

  Routine CountDown();
  void Start();

 private:
  bool IsDue() const;
  Routine TrackEnemyMovementToPlayer();

  WayPointMovement& routine_;
};

}  // namespace fm
