/*
 * Paints a picture or a camera's view into its object's box and judges whether that hides the
 * whole screen. Layout gives the camera its size in pixels; painting then works from the box and
 * tint handed down in the appearance.
 */
#include "platform/ui/image.h"

#include "platform/content/type.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/rect.h"

namespace fm {

REGISTER_COMPONENT(Image);

void Image::Describe(Type<Image>& type) {
  type.Field("picture", &Image::picture);
  type.Field("pressedPicture", &Image::pressedPicture);
  type.Field("camera", &Image::camera);
  type.Field("color", &Image::color);
  type.Field("fit", &Image::fit);
  type.Field("fill", &Image::fill).Within(0, 1);
  type.Field("fillFrom", &Image::fillFrom);
  type.Field("blocks", &Image::blocks);
}

void Image::Arrange() {
  if (camera) camera->SetPictureSize(BoxOf(Object()).size * Canvas::PixelsPerUnit());
}

bool Image::HidesAllBeneath(const Appearance& appearance) const {
  // The handed-down tint counts as well, so an opaque colour under an ancestor at alpha 0.5 does
  // not hide what lies beneath.
  if (!picture || !blocks || fit != ImageFit::Cover || fill < 1 || color.a * appearance.tint.a < 1) return false;
  return glm::distance(appearance.box.Bounds().Within(appearance.clip).Size(), Input().ScreenSize()) < 1;
}

void Image::Paint(Painter& painter, const Appearance& appearance) {
  const Picture& shown = appearance.pressed && pressedPicture ? pressedPicture : picture;
  const Vec4 tint = appearance.tint * color.AsVec4();
  if (tint.a <= 0 || fill <= 0) return;
  // A camera wins over a picture and ignores `fit`; `fill` matters to it only at zero, which draws
  // nothing.
  if (camera) return painter.DrawCamera(*camera, appearance.box, tint);
  if (shown) painter.DrawPicture(shown, appearance.box, tint, {fit, Clamp01(fill), fillFrom});
}

}  // namespace fm
