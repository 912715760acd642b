#pragma once

#include "platform/base/named_enum.h"
#include "platform/content/asset_name.h"
#include "platform/ui/element.h"

namespace fm {

class Camera;

/// `Contain` keeps a picture's shape inside the rectangle; `Cover` keeps it and crops what sticks out.
NAMED_ENUM(ImageFit, Stretch, Contain, Cover);
/// The side from which a partly filled image is shown; `Clock` sweeps clockwise from the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Clock);

/// A picture in its object's rectangle. One that assets/pictures/slices.yaml lists keeps its borders at any size.
class Image : public Element {
 public:
  static void Describe(Type<Image>& type);

  void Arrange() override;
  void Paint(Painter& painter, const Appearance& appearance) override;
  /// A picture that covers and blocks is taken to be opaque.
  bool HidesAllBeneath(const Appearance& appearance) const override;
  bool StopsTouches() const override { return blocks; }

  /// Without one, nothing is drawn; for a plain colour, tint ui/white.
  Picture picture;
  /// Shown while the button that it is on or in is held.
  Picture pressedPicture;
  /// Shows what this camera sees, in place of a picture.
  Ref<Camera> camera;
  Color color;
  ImageFit fit = ImageFit::Stretch;
  /// How much of it is shown, 0..1.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  /// Keeps touches from whatever lies beneath.
  bool blocks = false;
};

}  // namespace fm
