#pragma once

#include <vector>

#include "platform/ui/element.h"

namespace fm {

/// The elements that stop touches, with their places. The list is gathered when it is first needed.
class TouchTargets {
 public:
  /// The least that a button takes touches over, each way, in canvas units: 7 mm on a phone that is 66 mm high.
  static constexpr float kFingertip = 76;

  struct Target {
    Ref<Element> element;
    ScreenBox box;
    Area clip;
  };

  /// The topmost last.
  const std::vector<Target>& All();
  Element* At(Vec2 pixel);
  bool CanReach(const Element& element);
  bool FreeMouseIsShown();
  /// The interface may have changed.
  void Forget() { stale_ = true; }

 private:
  std::vector<Target> targets_;
  bool freeMouse_ = false;
  bool stale_ = true;
};

}  // namespace fm
