#pragma once

#include <vector>

#include "platform/scene/system.h"
#include "platform/ui/touch/touch_router.h"
#include "platform/ui/touch/touch_targets.h"

namespace fm {

class LookPad;

/// Hands fingers and keys to the controls at the start of a frame and lays the canvases out at its end. Neither needs
/// a display. It is added after the `InputSystem`.
class InterfaceSystem : public System {
 public:
  /// The topmost element that stops a touch at that pixel, or null.
  Element* ElementAt(Vec2 pixel) { return targets_.At(pixel); }
  /// Whether it is shown and a finger at its centre would reach it.
  bool CanReach(const Element& element) { return targets_.CanReach(element); }
  /// The pad that the mouse should be captured for. None while a panel covers it, the game clock stands, a
  /// `FreeMouse` is shown or the player holds Alt or Tab.
  const LookPad* PadForMouse();

  void BeginFrame() override;
  void Settle() override;
  void EndFrame() override { targets_.Forget(); }

 private:
  TouchTargets targets_;
  TouchRouter router_{targets_};
};

inline InterfaceSystem& Ui() { return Use<InterfaceSystem>(); }

}  // namespace fm
