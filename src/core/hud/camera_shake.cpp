/*
 * Puts the object at a random point around its resting place each frame until the time is used up,
 * then puts it back and turns the hud's screen effect off.
 */
#include "core/hud/camera_shake.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(CameraShake);

void CameraShake::Describe(Type<CameraShake>& type) {
  type.Field("shakeDuration", &CameraShake::shakeDuration);
  type.Field("shakeAmount", &CameraShake::shakeAmount).AtLeast(0);
  type.Field("decreaseFactor", &CameraShake::decreaseFactor).AtLeast(0);
}

void CameraShake::OnFrame() {
  if (shakeDuration > 0) {
    if (Clock().Delta() == 0) return;  // a paused picture stands still
    // The offset is taken from the resting place, not the last position, so the jitter can't drift
    // away.
    Object().SetLocalPosition(restingPosition_ + Random().InsideUnitSphere() * shakeAmount);
    shakeDuration -= Clock().Delta() * decreaseFactor;
    return;
  }
  if (GameManager::Instance) GameManager::Instance->mhud->Toggle_ScreenEffect(false);
  shakeDuration = 0;
  SetEnabled(false);
  Object().SetLocalPosition(restingPosition_);
}

}  // namespace fm
