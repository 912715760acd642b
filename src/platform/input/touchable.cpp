/*
 * On a press of the primary pointer, casts a ray from the main camera and raises onTouched if it
 * hits this object or one inside it.
 */
#include "platform/input/touchable.h"

#include "platform/content/type.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace fm {

REGISTER_COMPONENT(Touchable);

void Touchable::Describe(Type<Touchable>& type) { type.Field("onTouched", &Touchable::onTouched); }

void Touchable::OnFrame() {
  // The camera is checked here because the next line dereferences it.
  if (!Input().WasPointerPressed() || Input().IsPointerOverInterface() || !Camera::Main()) return;
  const std::optional<RayHit> hit = Physics().Raycast(Camera::Main()->ScreenRay(Input().PointerPosition()));
  if (hit && hit->Object().IsInside(Object())) onTouched.Raise();
}

}  // namespace fm
