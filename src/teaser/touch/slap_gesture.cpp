#include "teaser/touch/slap_gesture.h"

#include <utility>

#include "core/state/constant.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace fm {

std::optional<RayHit> HitUnderPointer() {
  return Physics().Raycast(Camera::Main()->ScreenRay(Input().PointerPosition()));
}

void SlapGesture::Press(const std::optional<RayHit>& hit) {
  if (!hit) return;
  checkForLeftSlap |= hit->collider->HasTag(Constant::TAG::LEFTSLAP);
  checkForRightSlap |= hit->collider->HasTag(Constant::TAG::RIGHTSLAP);
}

std::optional<TeaserModeAnimations> SlapGesture::Hold() {
  // A flick can begin or end in the very step that carries its motion, so that step counts in full.
  if (!Input().IsPointerHeld() && !Input().WasPointerReleased()) return std::nullopt;
  const float swipe = Input().PointerMotion().x;
  if (swipe > kSwipeThreshold && std::exchange(checkForLeftSlap, false)) return TeaserModeAnimations::SlapFromLeft;
  if (swipe < -kSwipeThreshold && std::exchange(checkForRightSlap, false)) return TeaserModeAnimations::SlapFromRight;
  return std::nullopt;
}

}  // namespace fm
