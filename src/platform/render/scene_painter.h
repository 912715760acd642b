#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/paint/view.h"

namespace fm {

namespace gl {
class Texture;
}
class ViewPainter;

/// Draws the stage's cameras. It needs a `Window`, so a run that draws nothing never makes one. A frame is
/// DrawBelowInterface, the interface, DrawAboveInterface.
///
/// Both leave the window's framebuffer bound with a full viewport, and depth testing, culling and scissoring off.
class ScenePainter {
 public:
  ScenePainter();
  ~ScenePainter();

  /// DrawPictures and DrawScreen.
  void DrawBelowInterface(glm::ivec2 windowSize, bool hidden = false, std::span<const glm::ivec4> covered = {}) {
    DrawPictures(windowSize);
    DrawScreen(windowSize, hidden, covered);
  }
  /// Draws the cameras' pictures that are due before the screen.
  void DrawPictures(glm::ivec2 windowSize);
  /// Draws the screen, which is black where no camera fills it. A screen that will be `hidden` is left as it is; in
  /// the rectangles that the interface `covers` (x, y, width and height in pixels), the cameras on it draw nothing.
  void DrawScreen(glm::ivec2 windowSize, bool hidden, std::span<const glm::ivec4> covered);
  /// Draws the cameras above the interface, and then those pictures that are drawn after the window's.
  void DrawAboveInterface(glm::ivec2 windowSize);
  /// Whether those two would draw anything: a camera on the screen that is not `hidden`, one above the interface, a
  /// camera's picture that is due, or some of the warm-up.
  bool HasWork(bool hidden) const;

  /// What a camera with `output: Picture` saw when it last drew, with premultiplied alpha; null when it is not
  /// running. In software, a camera with a `picturesPerSecond` draws after the screen, and what it drew is shown from
  /// the next frame on.
  const gl::Texture* PictureOf(const Camera& camera) const;
  /// Since the last DrawBelowInterface began.
  const DrawCounts& Counts() const { return counts_; }

 private:
  struct Offscreen;

  void DrawCamerasOnScreen(glm::ivec2 windowSize);
  void DrawOnWindow(Camera::Output output, glm::ivec2 windowSize);
  /// Unless its last picture is recent enough for its `picturesPerSecond`, or it is due to draw after the screen;
  /// true when it drew.
  bool DrawPicture(const Camera& camera);
  void DrawDuePictures();
  /// Copies the pictures drawn late since the last call for the interface. Waits until they are drawn.
  void ShowDrawnPictures();
  /// Its last picture, while that is recent enough for its `picturesPerSecond`.
  Offscreen* RecentPicture(const Camera& camera) const;
  /// The target of its picture at that size, if there is one.
  Offscreen* FindOffscreen(const Camera& camera, glm::ivec2 size) const;
  Offscreen& DrawOffscreen(const Camera& camera);
  void DrawBlurred(const Camera& camera, float amount);
  void Cover(const gl::Texture& picture, float opacity, bool flipped);

  DrawCounts counts_;
  std::unique_ptr<ViewPainter> views_;
  std::vector<const Camera*> cameras_;  // in order
  std::vector<glm::ivec4> covered_;     // by the interface in this frame
  std::vector<std::unique_ptr<Offscreen>> offscreens_;
  Bitmap copy_;  // a picture on its way to being shown
};

}  // namespace fm
