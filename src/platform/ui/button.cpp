/*
 * Turns presses into a held state and signals, and shows that state when drawn. `Press` sets
 * `held_` and `Release` clears it, while `Shade` reads it for the look.
 */
#include "platform/ui/button.h"

#include "platform/content/type.h"
#include "platform/ui/drawing/painter.h"

namespace fm {
namespace {

constexpr float kHeldScale = 0.96f;
const Vec4 kUnusableTint{0.8f, 0.8f, 0.8f, 0.55f};

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
  type.Field("usable", &Button::usable);
  type.Field("keys", &Button::keys);
  type.Field("feedback", &Button::feedback);
  type.Field("onPress", &Button::onPress);
  type.Field("onRelease", &Button::onRelease);
  type.Field("onClick", &Button::onClick);
  type.Field("closes", &Button::closes);
}

bool Button::Press(Vec2 /*position*/) {
  // A second press is refused while the button is held, so `onPress` is raised once per hold.
  if (held_) return false;
  held_ = true;
  onPress.Raise();
  return true;
}

void Button::Release(bool tapped) {
  // Cleared first, so listeners of both signals already find `IsHeld` false.
  held_ = false;
  onRelease.Raise();
  if (!tapped) return;
  if (closes) closes->SetActive(false);
  onClick.Raise();
}

void Button::Shade(Appearance& appearance) const {
  appearance.pressed = held_;
  if (!feedback) return;
  if (!usable) appearance.tint *= kUnusableTint;
  if (held_) {
    // Shrinking the axes and not the size scales about the centre: 100 units at 1 pixel each cover
    // 96.
    appearance.box.right *= kHeldScale;
    appearance.box.up *= kHeldScale;
  }
}

void Button::PaintOver(Painter& painter, const Appearance& appearance) {
  if (keys.empty() || keys[0] == Key::Escape || keys[0] == Key::Enter) return;
  painter.DrawKeyCap(KeyCaption(keys[0]), appearance);
}

}  // namespace fm
