/*
 * Routes touches, arranges the elements and picks the pad that captures the mouse. Routing and
 * queries share one set of targets, which is forgotten before routing and again when the frame
 * ends, so none carries over from one frame to the next.
 */
#include "platform/ui/interface_system.h"

#include "platform/input/input.h"
#include "platform/timing/game_clock.h"
#include "platform/ui/touch_pad.h"
#include "platform/ui/walk.h"

namespace fm {

const LookPad* InterfaceSystem::PadForMouse() {
  if (Clock().Scale() == 0 || Input().IsHeld(Key::Alt) || Input().IsHeld(Key::Tab) || targets_.FreeMouseIsShown()) {
    return nullptr;
  }
  for (const TouchTargets::Target& target : targets_.All()) {
    const auto* pad = dynamic_cast<const LookPad*>(target.element.Get());
    if (pad && CanReach(*pad)) return pad;
  }
  return nullptr;
}

void InterfaceSystem::BeginFrame() {
  targets_.Forget();
  router_.Route();
}

void InterfaceSystem::Settle() {
  WalkInterface(
      Input().ScreenSize(), [](auto&&...) {}, [](Element& element, const Appearance&) { element.Arrange(); });
}

}  // namespace fm
