#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/draw_counts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace fm {

namespace gl {
class Texture;
}
class TextLayout;

struct PictureStyle {
  ImageFit fit = ImageFit::Stretch;
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
};

struct TextStyle {
  float size = 0;
  /// How far the letters swell on every side, as for an outline.
  float grow = 0;
  Spot align = Spot::Centre;
};

/// Draws the interface. It is made after the window and dies before it. Tints have straight alpha.
class Painter {
 public:
  /// Gives what a camera has drawn for an image, or null.
  using CameraPictures = std::function<const gl::Texture*(const Camera&)>;

  explicit Painter(CameraPictures cameraPictures);
  ~Painter();

  /// Whether a backdrop covers the whole screen.
  bool HidesTheWorld() const;
  /// Walks the canvases and gathers what they draw, to be drawn once what lies beneath has been.
  void Prepare();
  /// The upright rectangles of pixels, as x, y, width and height, that what was prepared covers with opaque pixels,
  /// so that nothing need be drawn there beneath it.
  const std::vector<glm::ivec4>& HiddenWorld() const;
  /// Whether the interface would now look other than when it was last drawn, as far as what it draws with goes: a
  /// camera's picture may have changed within.
  bool HasChanged();
  /// Draws what was prepared over what is on the screen.
  DrawCounts DrawInterface();
  /// Lets go of the pictures, which load again when they are next shown.
  void ForgetPictures();

  void DrawPicture(const Picture& picture, const ScreenBox& box, Vec4 tint, const PictureStyle& style = {});
  void DrawCamera(const Camera& camera, const ScreenBox& box, Vec4 tint);
  void DrawText(const TextLayout& layout, const ScreenBox& box, Vec4 tint, const TextStyle& style);
  /// Names a key at the foot of a control, while the player uses a keyboard.
  void DrawKeyCap(std::string_view caption, const Appearance& control);

 private:
  struct Tools;

  /// Walks the canvases and gathers what they paint, or, while sketching, only writes down what it would paint.
  void Walk(bool sketching);
  /// Of a box that it paints with opaque pixels, in its own units.
  void Hide(const ScreenBox& box, const Area& solid);
  template <class Value>
  void Note(const Value& value);
  void NoteText(std::string_view text);

  std::unique_ptr<Tools> tools_;
};

}  // namespace fm
