/*
 * Each frame puts its own object at the screen point where the main camera sees the target;
 * without a main camera it stays put.
 */
#include "teaser/touch/pin_on_screen.h"

#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/ui/rect.h"

namespace fm {

REGISTER_COMPONENT(PinOnScreen);

void PinOnScreen::Describe(Type<PinOnScreen>& type) { type.Field("target", &PinOnScreen::target).Required(); }

void PinOnScreen::OnAfterFrame() {
  if (const Camera* camera = Camera::Main()) SetScreenPosition(Object(), camera->WorldToScreen(target->Position()));
}

}  // namespace fm
