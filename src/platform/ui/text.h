#pragma once

#include <string>

#include "platform/ui/element.h"
#include "platform/ui/rect.h"
#include "platform/ui/text/text_layout.h"

namespace fm {

/// Chinese and English text in its object's rectangle. It wraps, and shrinks when it would not fit.
class Text : public Element {
 public:
  static void Describe(Type<Text>& type);

  /// What it needs at its full size when wrapped at `width`, in canvas units.
  Vec2 PreferredSize(float width);
  /// The size at which it is drawn in a rectangle.
  float FittedSize(Vec2 room);

  void Paint(Painter& painter, const Appearance& appearance) override;

  std::string text;
  float size = 28;  // canvas units
  Color color;
  Spot align = Spot::Centre;
  float outline = 0;  // canvas units
  Color outlineColor{0.29f, 0.10f, 0.31f, 1};
  bool bold = false;
  bool wrap = true;

 private:
  void Break(float width);

  TextLayout layout_;
  // What `layout_` was fitted for.
  std::string fittedText_;
  Vec3 fittedRoomAndSize_{-1};
  float fittedSize_ = 0;
};

}  // namespace fm
