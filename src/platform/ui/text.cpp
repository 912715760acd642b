#include "platform/ui/text.h"

#include <limits>

#include "platform/content/type.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/text/font.h"

namespace fm {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 6;
/// Letters leave this much of a line's height empty, so a rectangle as high as the text's size holds one line.
constexpr float kLeading = TextLayout::kLineHeight - 1;
/// Keeps rounding from wrapping a text in a rectangle that was made to fit it.
constexpr float kSlack = 0.01f;

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Type<Text>& type) {
  type.Field("text", &Text::text);
  type.Field("size", &Text::size).AtLeast(kSmallestSize);
  type.Field("color", &Text::color);
  type.Field("align", &Text::align);
  type.Field("outline", &Text::outline).AtLeast(0);
  type.Field("outlineColor", &Text::outlineColor);
  type.Field("bold", &Text::bold);
  type.Field("wrap", &Text::wrap);
}

void Text::Break(float width) {
  layout_.Break(Font::Main(), text, wrap ? width + kSlack : std::numeric_limits<float>::max());
}

Vec2 Text::PreferredSize(float width) {
  Break(width / size);
  fittedRoomAndSize_ = Vec3(-1);
  return Vec2(layout_.Width(), layout_.Height()) * size;
}

float Text::FittedSize(Vec2 room) {
  if (fittedRoomAndSize_ == Vec3(room, size) && fittedText_ == text) return fittedSize_;
  fittedRoomAndSize_ = Vec3(room, size);
  fittedText_ = text;
  for (fittedSize_ = size;; fittedSize_ *= kShrinkStep) {
    const Vec2 relative = room / fittedSize_;
    Break(relative.x);
    const bool fits = !layout_.SplitsWord() && layout_.Width() <= relative.x + kSlack &&
                      layout_.Height() - kLeading <= relative.y + kSlack;
    if (fits || fittedSize_ <= kSmallestSize) return fittedSize_;
  }
}

void Text::Paint(Painter& painter, const Appearance& appearance) {
  const Vec4 tint = appearance.tint * color.AsVec4();
  if (text.empty() || tint.a <= 0) return;
  const float fitted = FittedSize(appearance.box.size);
  // Thin strokes would drown in an outline.
  const float thickening = bold || outline > 0 ? fitted / 56 : 0;
  if (outline > 0) {
    // Seen through the letters as they fade, a fully fading outline would darken them.
    const Vec4 rim = appearance.tint * outlineColor.AsVec4() * Vec4(1, 1, 1, color.a * tint.a);
    painter.DrawText(layout_, appearance.box, rim, {fitted, outline * fitted / size, align});
  }
  painter.DrawText(layout_, appearance.box, tint, {fitted, thickening, align});
}

}  // namespace fm
