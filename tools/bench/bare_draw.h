#pragma once

#include <memory>

namespace fm::bench {

/// The least that a frame of some work can cost on the renderer: that many draw calls and triangles of one textured,
/// baked-lit surface over 96% of the screen, with the house's shader and nothing of the game, each frame waited for.
class BareDraw {
 public:
  /// Its own offscreen window, or the window of the context that is current, which it leaves bound.
  enum class Window { Own, Current };

  BareDraw(int calls, int triangles, Window window = Window::Own);
  ~BareDraw();

  void Frame();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace fm::bench
