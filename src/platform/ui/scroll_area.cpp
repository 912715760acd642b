/*
 * Scrolls a child by changing its offset; the position is worked out from that offset, not stored.
 * Drags shift the content at once and add up their motion, from which `Arrange` tracks a speed;
 * after release that speed carries the glide. `Arrange` also notices moves made elsewhere and
 * leaves a flag, which `OnFrame` turns into a signal.
 */
#include "platform/ui/scroll_area.h"

#include <cmath>

#include "platform/content/type.h"
#include "platform/timing/game_clock.h"
#include "platform/ui/drawing/painter.h"

namespace fm {
namespace {

constexpr float kFriction = 5;        // the glide's decay, a second
constexpr float kRestingSpeed = 5;    // canvas units a second
constexpr float kSpeedTracking = 20;  // how fast the glide's speed follows the finger's, a second
constexpr float kBarThickness = 6;
const Vec4 kBarColour{0.55f, 0.33f, 0.55f, 0.7f};

}  // namespace

REGISTER_COMPONENT(ScrollArea);

void ScrollArea::Describe(Type<ScrollArea>& type) {
  type.Field("content", &ScrollArea::content);
  type.Field("horizontal", &ScrollArea::horizontal);
  type.Field("vertical", &ScrollArea::vertical);
  type.Field("bar", &ScrollArea::bar);
  type.Field("onScrolled", &ScrollArea::onScrolled);
  type.Field("onDragBegan", &ScrollArea::onDragBegan);
  type.Field("onDragEnded", &ScrollArea::onDragEnded);
}

void ScrollArea::OnCheck() const {
  Require(
      content ? content->Object().Parent() == &Object() : Object().ChildCount() > 0 && Object().Child(0).Get<Rect>(),
      "a ScrollArea's content must be a child with a Rect");
}

// Relies on what `OnCheck` requires; neither branch tests for a missing child or `Rect`.
Rect& ScrollArea::Content() const { return content ? *content : *Object().Child(0).Get<Rect>(); }

Vec2 ScrollArea::Excess() const { return glm::max(Content().Size() - BoxOf(Object()).size, Vec2(0)); }

Vec2 ScrollArea::Position() const {
  const Vec2 window = BoxOf(Object()).size;
  // How far the content reaches past the window's left and bottom edges. A window 100 high over
  // content 300 high, aligned at the top, gives -50 + 250 = 200, the whole excess, hence position
  // 1.
  const Vec2 hidden = -window / 2.0f - Content().AreaIn(window).min;
  const Vec2 excess = Excess();
  // Content that fits counts as being at the top left.
  return {excess.x > 0 ? hidden.x / excess.x : 0, excess.y > 0 ? hidden.y / excess.y : 1};
}

void ScrollArea::SetPosition(Vec2 position) {
  StopMoving();
  // Showing a higher part means moving the content down, hence the old position less the new. From
  // 1 to 0.5 with an excess of 200 moves it up by 100.
  Content().SetOffset(Content().Offset() + (Position() - glm::clamp(position, 0.0f, 1.0f)) * Excess());
}

void ScrollArea::Nudge(float units) { Shift(vertical ? Vec2(0, -units) : Vec2(units, 0)); }

void ScrollArea::Shift(Vec2 units) {
  const Vec2 excess = Excess();
  const Vec2 hidden = Position() * excess;
  // Cuts the move at the content's edges: with 30 hidden, a shift of 50 yields 30. Content already
  // beyond an edge, as after shrinking, is brought back even by a shift of zero.
  const Vec2 allowed = hidden - glm::clamp(hidden - units, Vec2(0), excess);
  Content().SetOffset(Content().Offset() + allowed * Vec2(horizontal, vertical));
}

void ScrollArea::Arrange() {
  const float seconds = Clock().RealDelta();
  if (held_) {
    // A finger that rests before lifting pulls the speed towards zero, so no glide follows. At 60
    // frames a second each step weighs 20/60. A frame without duration would divide by zero.
    if (seconds > 0) velocity_ = Lerp(velocity_, draggedThisFrame_ / seconds, kSpeedTracking * seconds);
    draggedThisFrame_ = Vec2(0);
  } else {
    // The decay depends on time, not on the number of frames: speed falls to about 37 percent in
    // 0.2 seconds.
    velocity_ *= glm::length(velocity_) > kRestingSpeed ? std::exp(-kFriction * seconds) : 0;
    Shift(velocity_ * seconds);
  }
  if (Content().Offset() == reportedOffset_) return;
  reportedOffset_ = Content().Offset();
  moved_ = true;
}

void ScrollArea::OnFrame() {
  // The flag is cleared before listeners run, and several moves between frames give one signal.
  if (std::exchange(moved_, false)) onScrolled.Raise(Position());
}

void ScrollArea::Shade(Appearance& appearance) const {
  appearance.clip = appearance.clip.Within(appearance.box.Bounds());
}

void ScrollArea::PaintOver(Painter& painter, const Appearance& appearance) {
  static const Picture kBar("ui/rounded");
  const int axis = vertical ? 1 : 0;
  const float excess = Excess()[axis];
  if (!bar || !(vertical || horizontal) || excess < 1) return;
  const Vec2 window = appearance.box.size;
  ScreenBox box = appearance.box;
  box.size = Vec2(kBarThickness);
  // The bar is to the window as the window is to the content: 100 over 400 gives 25.
  box.size[axis] = window[axis] * window[axis] / (window[axis] + excess);
  Vec2 side{1, 0};
  // The other axis keeps its edge: right for a vertical bar, bottom for a horizontal one.
  side[axis] = Clamp01(Position()[axis]);
  box.centre = box.ToScreen((side - 0.5f) * (window - box.size));
  painter.DrawPicture(kBar, box, appearance.tint * kBarColour);
}

bool ScrollArea::Press(Vec2 position) {
  // A second finger is refused while one holds the area.
  if (held_) return false;
  held_ = true;
  finger_ = position;
  StopMoving();
  return true;
}

void ScrollArea::Drag(Vec2 position, Vec2 motion) {
  // Must come before `finger_` is updated, since it still holds the pixel of the press.
  if (!std::exchange(dragging_, true)) onDragBegan.Raise(finger_);
  finger_ = position;
  const ScreenBox box = BoxOf(Object());
  // Subtracting two converted points leaves pure motion in canvas units, whatever the box's place,
  // turn or scale.
  const Vec2 units = box.FromScreen(position) - box.FromScreen(position - motion);
  draggedThisFrame_ += units;
  Shift(units);
}

void ScrollArea::Release(bool /*tapped*/) {
  held_ = false;
  // A press that never became a drag ends without a signal.
  if (std::exchange(dragging_, false)) onDragEnded.Raise(finger_);
}

}  // namespace fm
