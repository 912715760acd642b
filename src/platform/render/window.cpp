/*
 * Opens one SDL window with an OpenGL ES 3.0 context, and copies pictures to and from it. The
 * constructor first opens it without multisampling to learn how many samples the driver can
 * afford, then reopens it with that count. Each Open begins with Close, so an attempt never
 * inherits handles from the one before. The video subsystem outlives both handles: it starts
 * before the first Open and is quit after the last Close.
 */
#include "platform/render/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/base/heap.h"
#include "platform/render/gl/device.h"

namespace fm {
namespace {

/// Without a display SDL quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
  // Needs a started video subsystem: before that SDL returns null, from which no string_view can
  // be made.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named by the hint was asked for, as the offscreen option does, so it is no fallback.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Window(const WindowOptions& options) : offscreen_(options.offscreen) {
  TuneHeap();
  if (options.offscreen) {
    // SDL picks its driver during initialisation, so the hint comes first. Override priority beats
    // the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("No usable display: {}", SDL_GetError()));
  }
  // The destructor does not run when a constructor throws, so this undoes what has been done so
  // far.
  const auto fail = [this](const std::string& message) {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(message);
  };
  if (FellBackOnNoDisplay()) fail("No usable display: start the game from a graphical desktop.");

  // Only a context can tell what draws it, and multisampling must be asked for before there is one.
  bool open = Open(options, 0);
  if (const int samples = open ? gl::AffordableSamples() : 0; samples > 0) {
    // If the multisampled attempt fails, the plain one, which has already worked once, is opened
    // again.
    open = Open(options, samples) || Open(options, 0);
  }
  if (!open) fail(fmt::format("The display offers no OpenGL ES 3.0: {}", SDL_GetError()));
#ifdef __SANITIZE_ADDRESS__
  // Keeps the driver loaded for good: once it is gone, all that its globals held would be reported as leaks.
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_GL_LoadLibrary(nullptr);
#endif
  // Acts on the current context, so it must follow the last Open.
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(window_, 640, 360);
  SetFullScreen(options.fullScreen);
  SDL_ShowWindow(window_);
}

Window::~Window() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const WindowOptions& options, int samples) {
  Close();
  // SDL reads these attributes when it creates the window and context; set later, they would
  // change nothing here.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                             options.size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  return context_ != nullptr;
}

void Window::Close() {
  // The context goes before the window it was made for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetIcon(const Bitmap& icon) {
  // The surface borrows the icon's pixels and does not copy them, so the bitmap must outlive it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.bytes.data()), icon.size.x, icon.size.y, 32,
                                         icon.size.x * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::Present() {
  if (offscreen_) {
    Finish();
  } else {
    SDL_GL_SwapWindow(window_);
  }
}

void Window::Finish() const { glFinish(); }

Bitmap Window::Capture() const {
  Bitmap shot(Size());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, shot.size.x, shot.size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.bytes.data());
  // OpenGL returns the bottom row first. With 5 rows, 0 and 1 trade places with 4 and 3, and row 2
  // stays.
  for (int y = 0; y < shot.size.y / 2; ++y) {
    std::swap_ranges(shot.At(0, y), shot.At(0, y + 1), shot.At(0, shot.size.y - 1 - y));
  }
  for (size_t alpha = 3; alpha < shot.bytes.size(); alpha += Bitmap::kChannels) shot.bytes[alpha] = 255;
  return shot;
}

}  // namespace fm
