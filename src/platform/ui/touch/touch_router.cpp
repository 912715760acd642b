/*
 * Turns fingers, keys and the wheel into calls on controls. Route handles each finger in turn:
 * Begin makes a grip for one that lands on an element, Follow drags or releases what the grip
 * holds, and the grip goes when the finger ends. Keys hold buttons in the same way through their
 * own table. Press and Release are the shared ends of both paths, and each marks the target list
 * stale because a control may change the interface.
 */
#include "platform/ui/touch/touch_router.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/touch/touch_targets.h"
#include "platform/ui/touch_pad.h"

namespace fm {
namespace {

// In canvas units.
constexpr float kDragBeginsAt = 20;
constexpr float kWheelNotch = 90;

bool Works(const Control* control) { return control && control->IsShown() && control->IsUsable(); }

// The search starts at the element's own object, so the taker can be the very control that was
// pressed.
Control* DragTakerOf(const Element& element) {
  for (const SceneObject* object = &element.Object(); object; object = object->Parent()) {
    Control* control = object->Get<Control>();
    if (Works(control) && control->TakesDrags()) return control;
  }
  return nullptr;
}

}  // namespace

void TouchRouter::Route() {
  for (const Finger& finger : Input().Fingers()) {
    if (finger.began) Begin(finger);
    const auto grip = std::ranges::find(grips_, finger.id, &Grip::finger);
    if (grip == grips_.end()) continue;
    Follow(finger, *grip);
    if (finger.ended) grips_.erase(grip);
  }
  for (int key = 0; key < kKeyCount; ++key) RouteKey(static_cast<Key>(key));
  if (Input().Wheel() != 0) RouteWheel();
}

void TouchRouter::Begin(const Finger& finger) {
  Element* element = targets_.At(finger.position);
  if (!element) return;
  if (!dynamic_cast<const LookPad*>(element)) Input().MarkOverInterface(finger.id);
  // An element that is no control gets a grip as well, so a drag that starts on a plain image can
  // still reach the taker above it.
  Grip& grip = grips_.emplace_back();
  grip.finger = finger.id;
  grip.dragTaker = DragTakerOf(*element);
  Press(grip.control, dynamic_cast<Control*>(element), finger.position);
}

void TouchRouter::Follow(const Finger& finger, Grip& grip) {
  // A control that is hidden or disabled under the finger lets go without a tap.
  if (!Works(grip.control)) Release(grip.control, false);
  Vec2 motion = finger.motion;
  if (!grip.dragged && glm::distance(finger.position, finger.start) > kDragBeginsAt * Canvas::PixelsPerUnit()) {
    grip.dragged = true;
    // The pressed control is released untapped before the taker is pressed where the finger came
    // down, so a drag that starts on a button does not click it.
    if (grip.dragTaker && grip.dragTaker.Get() != grip.control.Get()) {
      Release(grip.control, false);
      Press(grip.control, grip.dragTaker, finger.start);
    }
    // The taker has had no motion so far, so its first drag covers the whole way from the start
    // and the distance below the threshold is not lost.
    if (grip.dragTaker) motion = finger.position - finger.start;
  }
  if (grip.control && motion != Vec2(0) && (grip.dragged || !grip.control->TakesDrags())) {
    grip.control->Drag(finger.position, motion);
  }
  if (finger.ended) Release(grip.control, !grip.dragged && !finger.cancelled);
}

void TouchRouter::RouteKey(Key key) {
  Ref<Control>& holder = keyGrips_[static_cast<int>(key)];
  // A new press while the button is still held ends the old hold first, so each press gets its own
  // release.
  if (holder && (!Works(holder) || !Input().IsHeld(key) || Input().WasPressed(key))) {
    Release(holder, Works(holder) && !Input().WasInterrupted());
  }
  if (!Input().WasPressed(key)) return;
  const std::vector<TouchTargets::Target>& all = targets_.All();
  // Runs from the topmost down. CanReach reads the same list, which stays as it is during the loop
  // because nothing marks it stale before the Press that ends the search.
  for (auto target = all.rbegin(); target != all.rend(); ++target) {
    auto* button = dynamic_cast<Button*>(target->element.Get());
    if (!Works(button) || std::ranges::count(button->keys, key) == 0 || !targets_.CanReach(*button)) continue;
    if (key == Key::Escape) Input().Consume(key);
    Press(holder, button, target->box.centre);
    return;
  }
}

void TouchRouter::RouteWheel() {
  const Element* element = targets_.At(Input().MousePosition());
  if (auto* area = element ? element->Object().GetInParent<ScrollArea>() : nullptr) {
    area->Nudge(Input().Wheel() * kWheelNotch);
  }
}

void TouchRouter::Press(Ref<Control>& holder, Control* control, Vec2 position) {
  if (Works(control) && control->Press(position)) holder = control;
  targets_.Forget();
}

void TouchRouter::Release(Ref<Control>& holder, bool tapped) {
  Control* control = std::exchange(holder, nullptr);
  if (!control) return;
  control->Release(tapped);
  targets_.Forget();
}

}  // namespace fm
