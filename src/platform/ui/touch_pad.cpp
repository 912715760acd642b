/*
 * Turns a finger, the keys or the mouse into two axes. The base class tracks who holds the pad,
 * and SetHolder clears the old touch and raises the signals on each change. The joystick keeps its
 * deflection as it is, while the look pad gathers degrees and hands them out once per frame and
 * once per fixed step.
 */
#include "platform/ui/touch_pad.h"

#include "platform/content/type.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/timing/game_clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/rect.h"

namespace fm {
namespace {

constexpr int kBeforeTheGame = -1000;
constexpr float kDeadZone = 0.12f;
constexpr float kMouseLiftsAfter = 0.6f;  // seconds of rest

}  // namespace

REGISTER_COMPONENT(Joystick);
REGISTER_COMPONENT(LookPad);
REGISTER_COMPONENT(FreeMouse);

void TouchPad::Describe(Type<TouchPad>& type) {
  type.Field("onTouched", &TouchPad::onTouched);
  type.Field("onLifted", &TouchPad::onLifted);
}

bool TouchPad::Press(Vec2 /*position*/) {
  // A second finger is refused, but a finger takes the pad over from the desktop.
  if (holder_ == Holder::Finger) return false;
  SetHolder(Holder::Finger);
  return true;
}

void TouchPad::Release(bool /*tapped*/) {
  if (holder_ == Holder::Finger) SetHolder(Holder::Nobody);
}

void TouchPad::OnDisabled() {
  // A finger's hold is left for the touch router to release; the axes are cleared either way.
  if (holder_ == Holder::Desktop) SetHolder(Holder::Nobody);
  Rest();
}

bool TouchPad::HoldFromDesktop(bool hold) {
  if (holder_ != Holder::Finger) SetHolder(hold ? Holder::Desktop : Holder::Nobody);
  return holder_ == Holder::Desktop;
}

void TouchPad::SetHolder(Holder holder) {
  // Rest runs before the signal, so a handler that reads the axes finds zero. Setting the same
  // holder again does neither.
  if (std::exchange(holder_, holder) == holder) return;
  Rest();
  (IsTouched() ? onTouched : onLifted).Raise();
}

void Joystick::Describe(Type<Joystick>& type) {
  type.Base<TouchPad>();
  type.Order(kBeforeTheGame);
  type.Field("knob", &Joystick::knob);
  type.Field("radius", &Joystick::radius).AtLeast(1);
}

bool Joystick::Press(Vec2 position) {
  if (!TouchPad::Press(position)) return false;
  // Follows the base call, whose change of holder centres the stick and would undo the deflection.
  Drag(position, Vec2(0));
  return true;
}

void Joystick::Drag(Vec2 position, Vec2 /*motion*/) { Deflect(BoxOf(Object()).FromScreen(position) / radius); }

void Joystick::OnFrame() {
  const Vec2 direction = Input().KeyDirection();
  if (HoldFromDesktop(direction != Vec2(0) && Ui().CanReach(*this))) Deflect(direction);
}

void Joystick::Deflect(Vec2 axes) {
  const Vec3 limited = ClampLength(Vec3(axes, 0), 1);
  // Only the axes have a dead zone: at a radius of 70, a finger 7 units out gives 0.1 and reads as
  // zero, yet the knob still moves there.
  axes_ = Length(limited) < kDeadZone ? Vec2(0) : Vec2(limited);
  if (knob) knob->SetLocalPosition(limited * radius);
}

void LookPad::Describe(Type<LookPad>& type) {
  type.Base<TouchPad>();
  type.Order(kBeforeTheGame);
  type.Field("degreesPerUnit", &LookPad::degreesPerUnit).AtLeast(0);
  type.Field("degreesPerCount", &LookPad::degreesPerCount).AtLeast(0);
}

void LookPad::TouchAnew() {
  for (LookPad* pad : Scenes().FindAll<LookPad>()) pad->HoldFromDesktop(false);
}

Vec2 LookPad::Axes() const {
  if (Clock().Delta() <= 0) return Vec2(0);
  // 3 degrees in a step of 0.02 s give 1.5, which times 0.02 and 100 is 3 degrees again.
  return (Clock().InFixedStep() ? stepTurn_ : frameTurn_) / (kDegreesPerAxisSecond * Clock().Delta());
}

void LookPad::Drag(Vec2 /*position*/, Vec2 motion) { Turn(motion / Canvas::PixelsPerUnit() * degreesPerUnit); }

// The first fixed step takes all that was gathered, and further steps before the next motion get
// zero.
void LookPad::OnFixedStep() { stepTurn_ = std::exchange(forStep_, Vec2(0)); }

void LookPad::OnFrame() {
  const Vec2 motion = Input().MouseMotion();
  mouseRested_ = motion == Vec2(0) ? mouseRested_ + Clock().RealDelta() : 0;
  // Motion is needed to take hold, but a short rest does not lose it.
  const bool moving = motion != Vec2(0) || (HeldBy() == Holder::Desktop && mouseRested_ < kMouseLiftsAfter);
  // Taking hold clears the sums, so the motion is added after it; the exchange below then includes
  // it in this frame.
  if (HoldFromDesktop(moving && Ui().PadForMouse() == this)) Turn(motion * degreesPerCount);
  frameTurn_ = std::exchange(forFrame_, Vec2(0));
}

void LookPad::Rest() { forFrame_ = forStep_ = frameTurn_ = stepTurn_ = Vec2(0); }

void LookPad::Turn(Vec2 degrees) {
  if (Clock().Scale() == 0) return;  // it would all be turned at once when the game goes on
  // Both sums get the full turn, one for readers in frames and one for readers in fixed steps.
  forFrame_ += degrees;
  forStep_ += degrees;
}

}  // namespace fm
