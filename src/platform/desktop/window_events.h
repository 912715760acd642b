#pragma once

#include "platform/math/math.h"

union SDL_Event;

namespace fm {

class Engine;
class Window;

/// Turns what happens to the window into input, and captures the mouse while the player has control.
class WindowEvents {
 public:
  WindowEvents(Engine& engine, Window& window);

  /// Once before each frame. In the background it waits for the next event.
  void Poll();
  bool IsInBackground() const { return background_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandleMouseButton(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void Redraw();
  void SetBackground(bool background);
  void UpdateCapture();
  Vec2 ToPixels(int x, int y) const;

  Engine& engine_;
  Window& window_;
  bool background_ = false;
  bool focused_ = true;
  bool mouseIsFinger_ = false;
};

}  // namespace fm
