/*
 * Turns the tree of interface elements into triangles, and tells whether they would differ from
 * those last drawn. `Walk` visits the elements, which call back into the `Draw` methods; each of
 * these first notes its inputs as bytes and then, unless sketching, adds quads to the batch.
 * `Prepare` must run before `DrawInterface`, which draws the batch and keeps the notes as what is
 * on the screen. `HasChanged` walks for the notes alone and compares them with those kept.
 */
#include "platform/ui/drawing/painter.h"

#include <cmath>
#include <type_traits>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/drawing/interface_textures.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/walk.h"

namespace fm {
namespace {

/// From the top of a line down to its baseline, as a fraction of the text size.
constexpr float kBaseline = 0.97f;
/// Larger text is magnified, which keeps the atlas from filling up.
constexpr int kLargestGlyph = 160;

constexpr float kKeyCapTextSize = 16;
const Vec2 kKeyCapPadding{14, 9};
const Vec4 kKeyCapInk{0.29f, 0.10f, 0.31f, 1};

/// The topmost element that hides all beneath it, or null.
const Element* TopmostBackdrop() {
  const Element* found = nullptr;
  const auto look = [&](const Element& element, const Appearance& appearance) {
    // Each later match replaces the one before, so this relies on the walk visiting elements from
    // the bottom up.
    if (element.HidesAllBeneath(appearance)) found = &element;
  };
  WalkInterface(Input().ScreenSize(), look, [](auto&&...) {});
  return found;
}

}  // namespace

struct Painter::Tools {
  QuadBatch batch;
  InterfaceTextures textures;
  TextLayout keyCaption;
  CameraPictures cameraPictures;
  /// What was painted, call by call, with all that each call drew from; and what would be painted now.
  std::vector<std::byte> drawn;
  std::vector<std::byte> sketch;
  bool sketching = false;
  // `Walk` sets it before an element paints, and `Hide` cuts solid parts to it.
  Area clip;  // of the element being walked, in pixels
  std::vector<glm::ivec4> hidden;
};

Painter::Painter(CameraPictures cameraPictures) : tools_(std::make_unique<Tools>()) {
  tools_->cameraPictures = std::move(cameraPictures);
}

// Defined here because `Tools` is complete only in this file, and the `unique_ptr` needs that to
// delete it.
Painter::~Painter() = default;

bool Painter::HidesTheWorld() const { return TopmostBackdrop() != nullptr; }

bool Painter::HasChanged() {
  Walk(true);
  return tools_->sketch != tools_->drawn;
}

void Painter::Prepare() {
  // Starting afresh, the atlas lets go of what was placed on it before, which then has to be placed again. Three
  // walks make it grow to hold what the busiest screen shows.
  constexpr int kMostWalks = 3;
  // Drops a restart left from before this call, which would cost a needless second walk.
  tools_->textures.TakeRestart();
  for (int walk = 0; walk < kMostWalks; ++walk) {
    // A repeated walk must begin with an empty batch, as the quads of the last one point at places
    // on the atlas that have since been given away.
    tools_->batch.Begin(Input().ScreenSize());
    tools_->hidden.clear();
    Walk(false);
    if (!tools_->textures.TakeRestart()) break;
  }
}

const std::vector<glm::ivec4>& Painter::HiddenWorld() const { return tools_->hidden; }

DrawCounts Painter::DrawInterface() {
  tools_->batch.Draw();
  tools_->textures.EndFrame();
  // The notes kept are those of the latest walk, so a `HasChanged` between `Prepare` and here
  // would record a newer state than the batch drew.
  tools_->drawn.swap(tools_->sketch);
  return tools_->batch.Counts();
}

void Painter::Walk(bool sketching) {
  tools_->sketching = sketching;
  tools_->sketch.clear();
  Note(Input().ScreenSize());
  // Stacked backdrops cost a software renderer milliseconds each.
  const Element* lowestSeen = TopmostBackdrop();
  const auto pass = [&](void (Element::*paint)(Painter&, const Appearance&)) {
    return [&, paint](Element& element, const Appearance& appearance) {
      if (lowestSeen && &element != lowestSeen) return;
      // Elements are passed over until the backdrop comes. It finds the pointer still set and so
      // is painted without blending; the exchange clears the pointer, and all after it blend. With
      // no backdrop, everything blends from the start.
      const bool blends = std::exchange(lowestSeen, nullptr) == nullptr;
      if (appearance.box.Bounds().Within(appearance.clip).IsEmpty() || appearance.tint.a <= 0) return;
      Note(blends);
      Note(appearance.clip);
      tools_->clip = appearance.clip;
      if (!tools_->sketching) {
        tools_->batch.Blend(blends);
        tools_->batch.Clip(appearance.clip);
      }
      (element.*paint)(*this, appearance);
    };
  };
  WalkInterface(Input().ScreenSize(), pass(&Element::Paint), pass(&Element::PaintOver));
  tools_->sketching = false;
}

void Painter::Hide(const ScreenBox& box, const Area& solid) {
  // Filtering may soften a picture for a pixel or so within its opaque part.
  constexpr float kSoftened = 2;
  // The hidden parts are upright rectangles, which a turned or slanted box cannot give.
  if (solid.IsEmpty() || box.right.y != 0 || box.up.x != 0) return;
  const Vec2 corner = box.ToScreen(solid.min);
  const Vec2 opposite = box.ToScreen(solid.max);
  const Area pixels =
      Area{glm::min(corner, opposite) + kSoftened, glm::max(corner, opposite) - kSoftened}.Within(tools_->clip);
  // Rounds inwards, so that a pixel covered only in part is not taken as hidden. A solid part from
  // (10.3, 20) to (110.7, 70) shrinks to (12.3, 22) and (108.7, 68), and gives x 13, y 22, width
  // 95, height 46.
  const glm::ivec2 from(glm::ceil(pixels.min));
  const glm::ivec2 to(glm::floor(pixels.max));
  if (to.x > from.x && to.y > from.y) tools_->hidden.emplace_back(from, to - from);
}

template <class Value>
void Painter::Note(const Value& value) {
  static_assert(std::is_trivially_copyable_v<Value>);
  // A pointer is noted as its address, so a change to what it points at goes unseen.
  const auto* bytes = reinterpret_cast<const std::byte*>(&value);
  tools_->sketch.insert(tools_->sketch.end(), bytes, bytes + sizeof(Value));
}

void Painter::NoteText(std::string_view text) {
  // The length goes first, so that the end of one text cannot pass for the beginning of what is
  // noted next.
  Note(text.size());
  const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
  tools_->sketch.insert(tools_->sketch.end(), bytes, bytes + text.size());
}

void Painter::ForgetPictures() { tools_->textures.Forget(); }

void Painter::DrawPicture(const Picture& picture, const ScreenBox& box, Vec4 tint, const PictureStyle& style) {
  NoteText(picture.name);
  Note(box);
  Note(tint);
  Note(style.fit);
  Note(style.fill);
  Note(style.fillFrom);
  // Everything that alters the look has to be noted above this line; what is noted below it would
  // be missing from every sketch, and `HasChanged` would then report a change each time.
  if (tools_->sketching) return;
  const PlacedPicture placed = tools_->textures.Find(picture, box.size * Canvas::PixelsPerUnit(), style.fit);
  if (tint.a >= 1) Hide(box, SolidPart(placed, box, style));
  AddPicture(tools_->batch, placed, box, tint, style);
}

void Painter::DrawCamera(const Camera& camera, const ScreenBox& box, Vec4 tint) {
  const gl::Texture* texture = tools_->cameraPictures(camera);
  Note(texture);
  Note(box);
  Note(tint);
  if (!texture || tools_->sketching) return;
  if (camera.IsOpaque() && tint.a >= 1) Hide(box, box.Own());
  AddPicture(tools_->batch, {texture, texture->Size()}, box, tint, {});
}

void Painter::DrawText(const TextLayout& layout, const ScreenBox& box, Vec4 tint, const TextStyle& style) {
  Note(box);
  Note(tint);
  Note(style.size);
  Note(style.grow);
  Note(style.align);
  for (const TextLayout::Line& line : layout.Lines()) Note(line);
  for (const TextLayout::Letter& letter : layout.Letters()) Note(letter);
  if (tools_->sketching) return;
  // Letters are rasterised for the canvas's scale, not the object's, so that a pulsing text needs one set.
  const int pixelSize =
      std::clamp(static_cast<int>(std::lround(style.size * Canvas::PixelsPerUnit())), 4, kLargestGlyph);
  // Text of size 200 at one pixel to the unit is rasterised at 160 and magnified by 1.25. Swelling
  // it by 2 units then takes 2 * 2 / 1.25 = 3.2 half pixels, rounded to 3 and then up to the even
  // 4, so that close widths share one set of letters.
  const float unitsPerPixel = style.size / static_cast<float>(pixelSize);
  const int halfPixels = static_cast<int>(std::lround(2 * style.grow / unitsPerPixel));
  const int grow = halfPixels > 1 ? (halfPixels + 1) / 2 * 2 : halfPixels;
  const Vec2 side = FractionOf(style.align);
  const float height = layout.Height() * style.size;
  const bool unscaled = box.right == Vec2(Canvas::PixelsPerUnit(), 0);

  tools_->batch.Use(tools_->textures.Letters());
  // With y up, this finds the top of the text block and steps down to its first baseline. In a box
  // 100 high whose own bottom is -50, text 40 high of size 20, centred, gives -50 + 30 + 40 - 19.4
  // = 0.6.
  float baseline = box.Own().min.y + (box.size.y - height) * side.y + height - kBaseline * style.size;
  for (const TextLayout::Line& line : layout.Lines()) {
    const float left = box.Own().min.x + (box.size.x - line.width * style.size) * side.x;
    for (int i = line.begin; i < line.end; ++i) {
      const TextLayout::Letter& letter = layout.Letters()[i];
      if (letter.code == U' ') continue;
      // This may restart the atlas in mid-text, which spoils the quads already added; `Prepare`
      // sees that and walks again.
      const InterfaceTextures::Glyph glyph = tools_->textures.Find(letter.code, pixelSize, grow);
      ScreenBox pen{box.ToScreen({left + letter.x * style.size, baseline}), box.right * unitsPerPixel,
                    box.up * unitsPerPixel};
      // Sets the baseline on a whole pixel for sharp rows. Scaled or turned text is left alone,
      // since it would jump from pixel to pixel as it moves.
      if (unscaled) pen.centre.y = std::round(pen.centre.y);
      tools_->batch.Quad(pen, glyph.pixels, glyph.uv, tint);
    }
    baseline -= TextLayout::kLineHeight * style.size;
  }
}

void Painter::DrawKeyCap(std::string_view caption, const Appearance& control) {
  static const Picture kCap("ui/keycap");
  if (!Input().UsesKeyboard()) return;
  TextLayout& layout = tools_->keyCaption;
  layout.Break(Font::Main(), caption, Canvas::kReferenceSize.x);
  ScreenBox box = control.box;
  // A narrow caption counts as 0.7 of the text size, so a single letter still gets a cap of 25.2
  // by 25, nearly square.
  box.size = Vec2(std::max(layout.Width(), 0.7f), 1) * kKeyCapTextSize + kKeyCapPadding;
  // `box` still has the control's centre and axes here, so the point is in the control's units. A
  // cap 25 high is centred 6.25 above the foot and hangs 6.25 below it.
  box.centre = box.ToScreen({0, control.box.Own().min.y + box.size.y / 4});
  DrawPicture(kCap, box, control.tint);
  DrawText(layout, box, control.tint * kKeyCapInk, {.size = kKeyCapTextSize});
}

}  // namespace fm
