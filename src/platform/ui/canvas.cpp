/*
 * Keeps the sorted list of canvases that are switched on, and works out where each lies on the
 * screen. Enabling inserts a canvas by its order and disabling takes it out, while `Box` is
 * computed afresh from the window and the camera.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/base/launch_state.h"
#include "platform/content/type.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace fm {
namespace {

std::vector<Ref<Canvas>>& shownCanvases = LaunchState<std::vector<Ref<Canvas>>>();

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("order", &Canvas::order);
  type.Field("inWorld", &Canvas::inWorld);
  type.Field("reach", &Canvas::reach).AtLeast(0);
}

const std::vector<Ref<Canvas>>& Canvas::Shown() { return shownCanvases; }

float Canvas::PixelsPerUnit() {
  const Vec2 ratio = Input().ScreenSize() / kReferenceSize;
  // The smaller ratio keeps the whole reference area in the window: 2560x1080 gives min(2, 1.5) =
  // 1.5, and so a canvas of about 1707x720 units.
  return std::min(ratio.x, ratio.y);
}

std::optional<ScreenBox> Canvas::Box() const {
  const float scale = PixelsPerUnit();
  ScreenBox box{Input().ScreenSize() / 2.0f, {scale, 0}, {0, scale}, Input().ScreenSize() / scale};
  if (!inWorld) return box;
  const Camera* camera = Camera::Main();
  // Without a main camera z is 0, which the next check takes as out of sight.
  const Vec3 seen = camera ? camera->WorldToScreen(Object().Position()) : Vec3(0);
  if (seen.z <= 0 || seen.z > reach) return std::nullopt;
  box.centre = seen;
  return box;
}

void Canvas::OnEnabled() {
  // The upper bound puts it after its equals: a new 5 among 0, 5 and 8 lands just before the 8.
  shownCanvases.insert(std::ranges::upper_bound(shownCanvases, order, {}, [](const Canvas* c) { return c->order; }),
                       this);
}

void Canvas::OnDisabled() {
  // This also sweeps out references that have become empty.
  std::erase_if(shownCanvases, [this](const Canvas* canvas) { return canvas == this || !canvas; });
}

}  // namespace fm
