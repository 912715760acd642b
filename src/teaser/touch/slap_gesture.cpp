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
  touchStartAxisX = Input().PointerMotion().x;
  if (!hit) return;
  checkForLeftSlap |= hit->collider->HasTag(Constant::TAG::LEFTSLAP);
  checkForRightSlap |= hit->collider->HasTag(Constant::TAG::RIGHTSLAP);
}

std::optional<TeaserModeAnimations> SlapGesture::Hold() {
  const float swipe = Input().PointerMotion().x - touchStartAxisX;
  if (swipe > kSwipeThreshold && std::exchange(checkForLeftSlap, false)) return TeaserModeAnimations::SlapFromLeft;
  if (swipe < -kSwipeThreshold && std::exchange(checkForRightSlap, false)) return TeaserModeAnimations::SlapFromRight;
  return std::nullopt;
}

}  // namespace fm
