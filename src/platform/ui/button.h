#pragma once

#include <vector>

#include "platform/input/key.h"
#include "platform/scene/signal.h"
#include "platform/ui/element.h"

namespace fm {

/// Makes its object's rectangle a button. Its look is the `Image` and `Text` on and in the object.
class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  bool IsHeld() const { return held_; }

  bool IsUsable() const override { return usable; }
  bool Press(Vec2 position) override;
  void Release(bool tapped) override;
  void Shade(Appearance& appearance) const override;
  void PaintOver(Painter& painter, const Appearance& appearance) override;

  /// An unusable button is drawn faint, does nothing, and still keeps touches from what lies beneath.
  bool usable = true;
  /// These press and release it while a finger could. The first is shown on it, unless it is Escape or Enter.
  std::vector<Key> keys;
  /// Whether it shrinks while held and is faint while unusable.
  bool feedback = true;
  Signal<> onPress;
  /// Follows every press, also when the button was hidden or made unusable meanwhile.
  Signal<> onRelease;
  /// After `onRelease`, unless the finger was dragged.
  Signal<> onClick;
  /// Hidden by a click, before the listeners hear of it.
  Ref<SceneObject> closes;

 private:
  bool held_ = false;
};

}  // namespace fm
