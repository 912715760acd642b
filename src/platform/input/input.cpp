/*
 * Turns queued events into the state of one frame. BeginFrame clears the last frame's edges,
 * applies events in order until one has to wait, and then lets FollowPointer derive the primary
 * pointer. The new edges are also added to a second set, which gathers over frames until FixedStep
 * clears it, so a press is not lost when a frame runs no step. Now picks the set that fits the
 * caller.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/timing/game_clock.h"
#include "platform/timing/game_hold.h"

namespace fm {
namespace {

constexpr int kCapturedMouse = -100;  // in place of a finger's id

}  // namespace

const InputSystem::Edges& InputSystem::Now() const { return Clock().InFixedStep() ? stepEdges_ : frameEdges_; }

// Opposite keys cancel out, and holding both keys for one direction still gives 1.
Vec2 InputSystem::KeyDirection() const {
  const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left), either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

bool InputSystem::WasTouchedOrKeyed() const {
  return Now().pointerPressed || Now().pressed.any() || mouseMotion_ != Vec2(0);
}

void InputSystem::MarkOverInterface(int fingerId) {
  if (Finger* finger = FindFinger(fingerId)) finger->overInterface = true;
  // pointer_ is a copy of its finger, so it needs its own mark; it keeps it after the finger is
  // gone.
  if (pointer_.id == fingerId) pointer_.overInterface = true;
}

// Clears the press for frames and fixed steps alike; the key still counts as held.
void InputSystem::Consume(Key key) {
  frameEdges_.pressed.reset(static_cast<int>(key));
  stepEdges_.pressed.reset(static_cast<int>(key));
}

void InputSystem::BeginFrame() {
  // Fingers that ended last frame go before any event is applied, so that a waiting touch with the
  // same id can come down.
  std::erase_if(fingers_, [](const Finger& finger) { return finger.ended; });
  for (Finger& finger : fingers_) {
    finger.began = false;
    finger.motion = Vec2(0);
  }
  frameEdges_ = {};
  mouseMotion_ = Vec2(0);
  wheel_ = 0;
  interrupted_ = false;

  auto event = queue_.begin();
  while (event != queue_.end() && Apply(*event)) ++event;
  // The event that had to wait stays at the front, and those behind it wait too, which keeps their
  // order.
  queue_.erase(queue_.begin(), event);
  FollowPointer();

  // What is tapped while the game stands still must not reach the fixed steps when it goes on.
  if (Clock().Scale() == 0 || GameHold::IsActive()) {
    stepEdges_ = {};
    return;
  }
  stepEdges_.pressed |= frameEdges_.pressed;
  stepEdges_.pointerPressed |= frameEdges_.pointerPressed;
  stepEdges_.pointerReleased |= frameEdges_.pointerReleased;
  stepEdges_.pointerMotion += frameEdges_.pointerMotion;
}

Finger* InputSystem::FindFinger(int id) {
  const auto finger = std::ranges::find(fingers_, id, &Finger::id);
  return finger == fingers_.end() ? nullptr : &*finger;
}

bool InputSystem::Apply(const Event& event) {
  switch (event.kind) {
    case Event::KeyDown:
      if (!held_[event.id]) frameEdges_.pressed.set(event.id);
      held_.set(event.id);
      return true;
    case Event::KeyUp:
      // A key pressed and let go between two frames is held for one frame; its release is applied
      // in the next.
      if (frameEdges_.pressed[event.id]) return false;
      held_.reset(event.id);
      return true;
    case Event::MouseMove:
      mouseMotion_ += event.value;
      return true;
    case Event::Wheel:
      wheel_ += event.value.y;
      return true;
    case Event::ReleaseAll:
      interrupted_ = true;
      held_.reset();
      for (Finger& finger : fingers_) {
        if (!finger.ended) finger.ended = finger.cancelled = true;
      }
      return true;
    default:
      return ApplyTouch(event);
  }
}

bool InputSystem::ApplyTouch(const Event& event) {
  Finger* finger = FindFinger(event.id);
  if (event.kind == Event::TouchDown) {
    // An id that is still down ignores a second touch; one that ended in this frame makes the new
    // touch wait until the old finger is removed.
    if (finger) return !finger->ended;
    fingers_.push_back({.id = event.id, .position = event.value, .start = event.value, .began = true});
    return true;
  }
  if (!finger || finger->ended) return true;
  if (finger->began) return false;  // the game sees every finger where it came down
  finger->motion += event.value - finger->position;
  finger->position = event.value;
  finger->ended = event.kind == Event::TouchUp;
  return true;
}

void InputSystem::FollowPointer() {
  if (!pointerHeld_) {
    const auto finger = std::ranges::find(fingers_, true, &Finger::began);
    if (finger == fingers_.end() && !frameEdges_.pressed[static_cast<int>(Key::Click)]) return;
    // A new finger goes before a click. The click has no finger, so it points at the middle of the
    // screen.
    pointer_ = finger != fingers_.end() ? *finger : Finger{.id = kCapturedMouse, .position = screenSize_ / 2.0f};
    pointerHeld_ = frameEdges_.pointerPressed = true;
  }
  if (const Finger* finger = FindFinger(pointer_.id)) {
    pointer_.position = finger->position;
    frameEdges_.pointerMotion = finger->motion;
    pointerHeld_ = !finger->ended;
  } else {
    // The captured mouse is not among the fingers, so the Click key tells whether it is still
    // held.
    pointerHeld_ = IsHeld(Key::Click);
  }
  frameEdges_.pointerReleased = !pointerHeld_;
}

}  // namespace fm
