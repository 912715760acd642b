#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "platform/input/key.h"
#include "platform/math/math.h"
#include "platform/scene/system.h"

namespace fm {

/// One touch. Positions are pixels from the bottom left of the screen.
struct Finger {
  int id = 0;
  Vec2 position{0};
  Vec2 start{0};
  Vec2 motion{0};  // during this frame
  bool began = false;
  bool ended = false;
  /// Ended by the system, not by the player: it completes no tap.
  bool cancelled = false;
  /// It came down on a button or a panel. The look pad does not count.
  bool overInterface = false;
};

/// What the player does. An edge (`Was...`) is true in one frame and, apart from that, in one fixed step.
class InputSystem : public System {
 public:
  /// In pixels.
  Vec2 ScreenSize() const { return screenSize_; }
  /// In the order in which they came down; a lifted finger stays for the frame of its lifting.
  std::span<const Finger> Fingers() const { return fingers_; }

  // The primary pointer is the first finger down, or the captured mouse's button at the centre of the screen.
  bool WasPointerPressed() const { return Now().pointerPressed; }
  bool WasPointerReleased() const { return Now().pointerReleased; }
  bool IsPointerHeld() const { return pointerHeld_; }
  Vec2 PointerPosition() const { return pointer_.position; }
  /// Since the last frame or fixed step, in hundredths of the screen's height.
  Vec2 PointerMotion() const { return Now().pointerMotion * 100.0f / screenSize_.y; }
  /// Whether its latest press came down on a button or a panel.
  bool IsPointerOverInterface() const { return pointer_.overInterface; }
  /// The player touched the screen in this frame, or did what stands for it on a desktop: a click, a key, or a motion
  /// of the captured mouse.
  bool WasTouchedOrKeyed() const;

  bool WasBackPressed() const { return WasPressed(Key::Escape); }
  bool WasPressed(Key key) const { return Now().pressed[static_cast<int>(key)]; }
  bool IsHeld(Key key) const { return held_[static_cast<int>(key)]; }
  /// WASD and the arrow keys, each axis -1, 0 or 1.
  Vec2 KeyDirection() const;
  /// Notches of the mouse wheel during this frame; positive is away from the player.
  float Wheel() const { return wheel_; }
  /// Where a free mouse is, pressed or not.
  Vec2 MousePosition() const { return mousePosition_; }
  /// How far the captured mouse has moved during this frame, in counts; y is up.
  Vec2 MouseMotion() const { return mouseMotion_; }
  bool IsMouseCaptured() const { return mouseCaptured_; }
  /// False from a touch on a real screen until the next key or click.
  bool UsesKeyboard() const { return usesKeyboard_; }

  // --- For the interface, which looks at each frame's input before the game does. ---
  void MarkOverInterface(int fingerId);
  /// Whether everything was let go in this frame by `ReleaseEverything`.
  bool WasInterrupted() const { return interrupted_; }
  /// The game does not hear of this frame's press.
  void Consume(Key key);

  // --- For the window and for tools. Events count from the next frame. ---
  void SetScreenSize(Vec2 pixels) { screenSize_ = glm::max(pixels, Vec2(1)); }
  void SetMouseCaptured(bool captured) { mouseCaptured_ = captured; }
  void SetUsesKeyboard(bool uses) { usesKeyboard_ = uses; }
  void TouchDown(int id, Vec2 position) { queue_.push_back({Event::TouchDown, id, position}); }
  void TouchMove(int id, Vec2 position) { queue_.push_back({Event::TouchMove, id, position}); }
  void TouchUp(int id, Vec2 position) { queue_.push_back({Event::TouchUp, id, position}); }
  void SetKey(Key key, bool down) { queue_.push_back({down ? Event::KeyDown : Event::KeyUp, static_cast<int>(key)}); }
  void MoveMouse(Vec2 counts) { queue_.push_back({Event::MouseMove, 0, counts}); }
  void PlaceMouse(Vec2 position) { mousePosition_ = position; }
  void TurnWheel(float notches) { queue_.push_back({Event::Wheel, 0, Vec2(notches)}); }
  /// Cancels every finger and lets go of every key, as when the window loses focus.
  void ReleaseEverything() { queue_.push_back({Event::ReleaseAll}); }

  void BeginFrame() override;
  void FixedStep() override { stepEdges_ = {}; }

 private:
  struct Event {
    enum Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, MouseMove, Wheel, ReleaseAll } kind;
    int id = 0;
    Vec2 value{0};
  };
  struct Edges {
    std::bitset<kKeyCount> pressed;
    bool pointerPressed = false;
    bool pointerReleased = false;
    Vec2 pointerMotion{0};
  };

  const Edges& Now() const;
  Finger* FindFinger(int id);
  /// False when the event must wait for the next frame, so that no edge is lost.
  bool Apply(const Event& event);
  bool ApplyTouch(const Event& event);
  void FollowPointer();

  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  Finger pointer_;
  bool pointerHeld_ = false;
  std::bitset<kKeyCount> held_;
  Edges frameEdges_;
  Edges stepEdges_;
  Vec2 screenSize_{1280, 720};
  Vec2 mousePosition_{0};
  Vec2 mouseMotion_{0};
  float wheel_ = 0;
  bool interrupted_ = false;
  bool mouseCaptured_ = false;
  bool usesKeyboard_ = true;
};

inline InputSystem& Input() { return Use<InputSystem>(); }

}  // namespace fm
