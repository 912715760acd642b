/*
 * Reads SDL's events and passes them to Input() as keys, fingers and mouse motion. Poll empties
 * SDL's queue, Handle sorts the events by kind, and UpdateCapture comes last, deciding from the
 * state they left whether the mouse is captured. A free mouse acts as a finger while its left
 * button is down; a captured one sends relative motion and the keys Click and RightClick.
 * Positions are turned from SDL's, which count down from the top, into pixels counted up from the
 * bottom.
 */
#include "platform/desktop/window_events.h"

#include <SDL2/SDL.h>

#include <optional>

#include "platform/desktop/display.h"
#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/scene/engine.h"
#include "platform/ui/interface_system.h"

namespace fm {
namespace {

// No real finger has this id, as HandleFinger masks theirs to 0 or more.
constexpr int kMouseFinger = -1;

std::optional<Key> KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(code - SDL_SCANCODE_A + static_cast<int>(Key::A));
  // SDL puts 0 after 9, while Key starts with Digit0: 1 gives 1, 9 gives 9, and 0 gives 10 % 10 =
  // 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return static_cast<Key>((code - SDL_SCANCODE_1 + 1) % 10);
  static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
      {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RETURN, Key::Enter},   {SDL_SCANCODE_KP_ENTER, Key::Enter},
      {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},
      {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},   {SDL_SCANCODE_LCTRL, Key::Ctrl},
      {SDL_SCANCODE_RCTRL, Key::Ctrl},    {SDL_SCANCODE_LALT, Key::Alt},       {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down}};
  for (const auto& [scancode, key] : kOthers) {
    if (scancode == code) return key;
  }
  return std::nullopt;
}

}  // namespace

WindowEvents::WindowEvents(Engine& engine, Window& window) : engine_(engine), window_(window) {
  // Without these two hints SDL would also report a touch as a mouse and a mouse as a touch, and
  // one press would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_StopTextInput();  // or an input method would swallow WASD
  Input().SetScreenSize(window_.Size());
}

void WindowEvents::Poll() {
  // With no event to return, SDL_WaitEvent leaves the one it found in the queue, so the loop below
  // still handles it.
  if (background_) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
  Input().SetScreenSize(window_.Size());
  UpdateCapture();
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return engine_.RequestQuit();
    case SDL_APP_LOWMEMORY:
      return engine_.ReportLowMemory();
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event);
    case SDL_MOUSEMOTION:
      // Relative motion is all that counts while captured; SDL's y grows downwards, hence the
      // minus.
      if (Input().IsMouseCaptured()) return Input().MoveMouse(Vec2(event.motion.xrel, -event.motion.yrel));
      Input().PlaceMouse(ToPixels(event.motion.x, event.motion.y));
      if (mouseIsFinger_) Input().TouchMove(kMouseFinger, Input().MousePosition());
      return;
    case SDL_MOUSEWHEEL:
      return Input().TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    default:
      return;
  }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The button may come up where this window does not hear it, so the mouse stops being a
      // finger here. A release that does arrive later is then dropped in HandleMouseButton.
      focused_ = mouseIsFinger_ = false;
      return Input().ReleaseEverything();
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      Redraw();
      return SetBackground(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Redraw();
    default:
      return;
  }
}

void WindowEvents::HandleKey(const SDL_Event& event) {
  // A held key repeats its key-down event, which would switch full screen back and forth on F11.
  if (event.key.repeat != 0) return;
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Scancode code = event.key.keysym.scancode;
  if (down && code == SDL_SCANCODE_F11) window_.SetFullScreen(!window_.IsFullScreen());
  if (const std::optional<Key> key = KeyOf(code)) Input().SetKey(*key, down);
  // The back button is no sign of a keyboard, so it leaves the touch controls' state alone.
  if (code != SDL_SCANCODE_AC_BACK) Input().SetUsesKeyboard(true);
}

void WindowEvents::HandleMouseButton(const SDL_Event& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const bool left = event.button.button == SDL_BUTTON_LEFT;
  if (!left && event.button.button != SDL_BUTTON_RIGHT) return;
  Input().SetUsesKeyboard(true);
  // A press is a key only while captured, but a release always passes: capture may have ended in
  // between, and the key would stay held.
  if (!down || Input().IsMouseCaptured()) Input().SetKey(left ? Key::Click : Key::RightClick, down);
  // The last test drops a release that has no finger to lift, and a second press while the finger
  // is already down.
  if (!left || Input().IsMouseCaptured() || mouseIsFinger_ == down) return;
  mouseIsFinger_ = down;
  const Vec2 position = ToPixels(event.button.x, event.button.y);
  down ? Input().TouchDown(kMouseFinger, position) : Input().TouchUp(kMouseFinger, position);
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a laptop's pad is a mouse
  Input().SetUsesKeyboard(false);
  const auto id = static_cast<int>(event.tfinger.fingerId & INT32_MAX);
  // SDL gives fingers as fractions from the top left: y = 0.25 on a screen 720 pixels high becomes
  // 540.
  const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Input().ScreenSize();
  if (event.type == SDL_FINGERDOWN) Input().TouchDown(id, position);
  if (event.type == SDL_FINGERMOTION) Input().TouchMove(id, position);
  if (event.type == SDL_FINGERUP) Input().TouchUp(id, position);
}

void WindowEvents::Redraw() {
  // What the window showed may be gone, and a frame whose picture has not changed would not draw it again.
  if (Display* display = TryUse<Display>()) display->Redraw();
}

void WindowEvents::SetBackground(bool background) {
  // Restoring and maximizing can both report the foreground; only a real change lets go of the
  // input and sets the pause.
  if (std::exchange(background_, background) == background) return;
  Input().ReleaseEverything();
  engine_.SetPaused(background);
}

void WindowEvents::UpdateCapture() {
  const bool wanted = focused_ && !background_ && !mouseIsFinger_ && Input().UsesKeyboard() && Ui().PadForMouse();
  if (wanted == Input().IsMouseCaptured()) return;
  // Where the system refuses, the mouse stays a finger that can drag the view.
  if (SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE) != 0 && wanted) return;
  Input().SetMouseCaptured(wanted);
  if (wanted) return;
  glm::ivec2 size;
  SDL_GetWindowSize(window_.Handle(), &size.x, &size.y);
  // The freed cursor starts from the middle of the window, but is left where it is when another
  // window has the focus.
  if (focused_) SDL_WarpMouseInWindow(window_.Handle(), size.x / 2, size.y / 2);
}

// Window coordinates can be coarser than pixels. In a window of 640 by 360 with 1280 by 720
// pixels, (160, 90) becomes (320, 540).
Vec2 WindowEvents::ToPixels(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.Handle(), &size.x, &size.y);
  return Vec2(x, size.y - y) / Vec2(size) * Input().ScreenSize();
}

}  // namespace fm
