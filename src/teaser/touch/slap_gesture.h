#pragma once

#include <optional>

#include "platform/physics/physics_world.h"
#include "teaser/teacher/teaser_mode_animations.h"

namespace fm {

/// Hundredths of the screen's height, in one step, that make a movement a swipe.
constexpr float kSwipeThreshold = 2;

/// What the main camera sees under the primary pointer.
std::optional<RayHit> HitUnderPointer();

/// A press on a zone beside her head, and then a quick swipe across her face.
class SlapGesture {
 public:
  /// Arms the side whose zone was pressed, if any.
  void Press(const std::optional<RayHit>& hit);
  /// Her reaction, when an armed side fires. That disarms it.
  std::optional<TeaserModeAnimations> Hold();
  void Disarm() { checkForLeftSlap = checkForRightSlap = false; }

 private:
  bool checkForLeftSlap = false;
  bool checkForRightSlap = false;
};

}  // namespace fm
