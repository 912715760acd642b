#pragma once

#include <memory>

#include "platform/render/draw_counts.h"
#include "platform/render/window.h"
#include "platform/scene/system.h"

namespace fm {

/// The window and what draws into it: the cameras, then the interface. Without it the game runs unseen, and the same.
class Display : public System {
 public:
  /// Throws `std::runtime_error` with a message for the player when no display serves.
  explicit Display(const WindowOptions& options);
  ~Display() override;

  Window& GetWindow() { return window_; }

  /// Shows the frame drawn before, if it has not been shown, and then leaves the window as it is when its picture
  /// cannot have changed since it was last drawn.
  void Draw() override;
  /// Shows the last frame drawn, if it has not been shown. A loop with time to spare shows each frame at once; one
  /// that is behind leaves that to the next frame's drawing, so that the next frame is simulated while the driver
  /// is still filling the last one's pixels.
  void ShowDrawn();
  /// Whether the last frame drew, so that the window has something new to show.
  bool HasDrawn() const { return drawn_; }
  /// Has the next frame drawn even if its picture cannot have changed: when the window has lost what it showed, or to
  /// time drawing.
  void Redraw() { redraw_ = true; }
  /// Of the last frame, the interface included; nothing for a frame that did not draw.
  const DrawCounts& Counts() const { return counts_; }

 private:
  struct Painters;

  Window window_;
  std::unique_ptr<Painters> painters_;
  DrawCounts counts_;
  bool drawn_ = false;
  bool unshown_ = false;
  bool redraw_ = true;
};

}  // namespace fm
