#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/render/bitmap.h"

struct SDL_Window;

namespace fm {

struct WindowOptions {
  std::string title = "Frightmark";
  glm::ivec2 size{1280, 720};
  bool fullScreen = false;
  /// Draws into memory and needs no display.
  bool offscreen = false;
};

/// The one window and its OpenGL ES 3.0 context. Everything under gl/ is made after it and dies before it.
class Window {
 public:
  /// Starts SDL's video and events. Throws std::runtime_error with a message for the player when no display serves.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// In pixels, which on a dense display are smaller than the units of mouse events.
  glm::ivec2 Size() const;
  bool IsFullScreen() const;
  void SetFullScreen(bool fullScreen);
  void SetIcon(const Bitmap& icon);

  /// Shows what was drawn, in step with the display where it can. Offscreen, waits until it has all been drawn.
  void Present();
  /// Waits until all that was asked for has been drawn, for timing it.
  void Finish() const;
  /// What was drawn since the last Present.
  Bitmap Capture() const;

  SDL_Window* Handle() const { return window_; }

 private:
  bool Open(const WindowOptions& options, int samples);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
};

}  // namespace fm
