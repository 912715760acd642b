#pragma once

#include <optional>

#include "platform/ui/touch_pad.h"
#include "playtest/game/hand.h"

namespace fm::playtest {

/// One thumb on the joystick and one on the look pad. Each comes down when it is first needed and lifts at the end.
class Thumbs {
 public:
  /// Whether a joystick is there to take a finger, and the game lets the player walk.
  static bool HaveControl();

  /// Each of these is for the next frame, and false when the control is hidden or covered.
  bool Deflect(Vec2 axes);
  /// Walks in a direction of the world.
  bool Steer(Vec3 direction);
  /// Turns the view some of the way towards a direction.
  bool TurnTowards(Vec3 direction, float frameTime);

 private:
  std::optional<Touch> stick_;
  std::optional<Touch> look_;
};

/// How far the view is from a direction, in degrees of pitch and yaw.
Vec2 ViewError(Vec3 direction);

}  // namespace fm::playtest
