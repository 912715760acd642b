#pragma once

#include <array>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/element.h"

namespace fm {

class TouchTargets;

/// Gives each finger and each key to the control that it came down on, and to no other until it lifts.
class TouchRouter {
 public:
  explicit TouchRouter(TouchTargets& targets) : targets_(targets) {}

  void Route();

 private:
  struct Grip {
    int finger = 0;
    Ref<Control> control;
    /// Takes the finger over when it is dragged.
    Ref<Control> dragTaker;
    bool dragged = false;
  };

  void Begin(const Finger& finger);
  void Follow(const Finger& finger, Grip& grip);
  void RouteKey(Key key);
  void RouteWheel();
  void Press(Ref<Control>& holder, Control* control, Vec2 position);
  void Release(Ref<Control>& holder, bool tapped);

  TouchTargets& targets_;
  std::vector<Grip> grips_;
  std::array<Ref<Control>, kKeyCount> keyGrips_;
};

}  // namespace fm
