/*
 * Keeps a list of the elements that stop touches, in drawing order, and answers what lies under a
 * pixel. All rebuilds the list only after Forget has marked it stale; the other queries go through
 * it, so they share one walk of the interface.
 */
#include "platform/ui/touch/touch_targets.h"

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_pad.h"
#include "platform/ui/walk.h"

namespace fm {
namespace {

// Box sizes are in the box's own units, so the minimum is turned into pixels and divided by the
// box's scale. At 2 pixels a canvas unit and a box scale of 1 it is 152, and a 200 by 40 button
// becomes 200 by 152.
ScreenBox FingerSized(ScreenBox box) {
  if (box.IsFlat()) return box;
  const Vec2 pixelsPerUnit{glm::length(box.right), glm::length(box.up)};
  box.size = glm::max(box.size, TouchTargets::kFingertip * Canvas::PixelsPerUnit() / pixelsPerUnit);
  return box;
}

}  // namespace

const std::vector<TouchTargets::Target>& TouchTargets::All() {
  if (!std::exchange(stale_, false)) return targets_;
  targets_.clear();
  freeMouse_ = false;
  const auto gather = [this](Element& element, const Appearance& appearance) {
    // This comes before the checks below, so the element counts even if it stops no touches.
    freeMouse_ = freeMouse_ || dynamic_cast<const FreeMouse*>(&element);
    if (!element.StopsTouches()) return;
    const SceneObject& object = element.Object();
    if (const auto* filter = object.Get<TouchFilter>(); filter && !filter->MayBeHit()) return;
    // An image that blocks gives way to a control on the same object.
    if (const Control* control = object.Get<Control>(); control && control != &element && control->IsEnabled()) return;
    targets_.push_back(
        {&element, dynamic_cast<Button*>(&element) ? FingerSized(appearance.box) : appearance.box, appearance.clip});
  };
  WalkInterface(Input().ScreenSize(), gather, [](auto&&...) {});
  return targets_;
}

Element* TouchTargets::At(Vec2 pixel) {
  const std::vector<Target>& all = All();
  for (auto target = all.rbegin(); target != all.rend(); ++target) {
    // The reference is tested because an element may have gone since the list was gathered.
    if (target->element && target->clip.Contains(pixel) && target->box.Contains(pixel)) return target->element;
  }
  return nullptr;
}

bool TouchTargets::CanReach(const Element& element) {
  return element.IsShown() && At(ScreenPositionOf(element.Object())) == &element;
}

bool TouchTargets::FreeMouseIsShown() {
  All();
  return freeMouse_;
}

}  // namespace fm
