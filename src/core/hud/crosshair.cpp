/*
 * Switches the mark between two looks, changing its scale and the colour of its images together.
 */
#include "core/hud/crosshair.h"

#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {

REGISTER_COMPONENT(Crosshair);

void Crosshair::Describe(Type<Crosshair>& type) {
  type.Field("images", &Crosshair::images);
  type.Field("normalCrosshairColor", &Crosshair::normalCrosshairColor);
  type.Field("focusedCrosshairColor", &Crosshair::focusedCrosshairColor);
  type.Field("normalSize", &Crosshair::normalSize);
  type.Field("focusedSize", &Crosshair::focusedSize);
  type.Field("isCrossHairFocused", &Crosshair::isCrossHairFocused_);
}

void Crosshair::SetFocused(bool focused) {
  // Repeated calls with the same value cost nothing. The starting value comes from the data, so it
  // should match the look the object is placed with: if it starts as focused, SetFocused(true)
  // changes nothing.
  if (focused == isCrossHairFocused_) return;
  isCrossHairFocused_ = focused;
  Object().SetLocalScale(Vec3(focused ? focusedSize : normalSize));
  for (const Ref<Image>& image : images) image->color = focused ? focusedCrosshairColor : normalCrosshairColor;
}

}  // namespace fm
