#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/element.h"

namespace fm {

/// A control that gives two axes for as long as a finger is on it. On a desktop, keys or the mouse are that finger.
class TouchPad : public Control {
 public:
  static void Describe(Type<TouchPad>& type);

  /// x is right and y is up or forward. Zero without a finger.
  virtual Vec2 Axes() const = 0;
  float Horizontal() const { return Axes().x; }
  float Vertical() const { return Axes().y; }
  bool IsTouched() const { return holder_ != Holder::Nobody; }

  bool Press(Vec2 position) override;
  void Release(bool tapped) override;
  void OnDisabled() override;

  Signal<> onTouched;
  Signal<> onLifted;

 protected:
  enum class Holder { Nobody, Finger, Desktop };

  Holder HeldBy() const { return holder_; }
  /// Puts the desktop's finger down or lifts it; a real finger goes first. True while the desktop holds the pad.
  bool HoldFromDesktop(bool hold);
  /// Forgets the last touch.
  virtual void Rest() = 0;

 private:
  void SetHolder(Holder holder);

  Holder holder_ = Holder::Nobody;
};

/// The stick that walks. Its axes lie within the unit circle. WASD and the arrow keys work it.
class Joystick : public TouchPad {
 public:
  static void Describe(Type<Joystick>& type);

  Vec2 Axes() const override { return axes_; }

  bool Press(Vec2 position) override;
  void Drag(Vec2 position, Vec2 motion) override;
  void OnFrame() override;

  /// Follows the finger.
  Ref<SceneObject> knob;
  /// From the centre to full deflection, in canvas units.
  float radius = 70;

 private:
  void Rest() override { Deflect(Vec2(0)); }
  void Deflect(Vec2 axes);

  Vec2 axes_{0};
};

/// The area that turns the view. Its axes are the finger's speed: summed over frames or over fixed steps,
/// axis x step time x 100 is the turn in degrees. While it is shown and uncovered, the mouse is captured and works it.
class LookPad : public TouchPad {
 public:
  static constexpr float kDegreesPerAxisSecond = 100;

  static void Describe(Type<LookPad>& type);
  /// Lifts the mouse's finger from every pad, so that its next motion is a new touch. For a change of tutorial step.
  static void TouchAnew();

  Vec2 Axes() const override;
  /// The mouse works it, not a finger: its axes are the mouse's counts, alike across and up.
  bool IsWorkedByMouse() const { return HeldBy() == Holder::Desktop; }

  void Drag(Vec2 position, Vec2 motion) override;
  void OnFixedStep() override;
  void OnFrame() override;

  /// For a drag of one canvas unit, and for one count of the mouse.
  float degreesPerUnit = 0.2f;
  float degreesPerCount = 0.11f;

 private:
  void Rest() override;
  void Turn(Vec2 degrees);

  // Degrees: gathered for the next frame call and the next fixed step, and those of the present ones.
  Vec2 forFrame_{0};
  Vec2 forStep_{0};
  Vec2 frameTurn_{0};
  Vec2 stepTurn_{0};
  float mouseRested_ = 0;  // real seconds
};

/// Frees the mouse while its object is shown. For a panel that wants a tap but does not cover the look pad's centre.
class FreeMouse : public Element {};

}  // namespace fm
