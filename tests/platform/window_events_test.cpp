/*
 * Feeds made-up SDL events through the real queue to check that WindowEvents turns them into key,
 * pointer and pause changes in the engine.
 */
#include "platform/desktop/window_events.h"

#include <SDL2/SDL.h>

#include "platform/input/input.h"
#include "platform/render/window.h"
#include "support/game_test.h"

namespace fm {
namespace {

class PauseRecorder : public Component {
 public:
  void OnAppPaused(bool paused) override { heard.push_back(paused); }
  std::vector<bool> heard;
};

class WindowEventsTest : public GameTest {
 protected:
  // The order matters: Poll takes the event off SDL's queue, and the frame then lets the engine
  // act on it before a test looks.
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    events.Poll();
    RunFrames(1);
  }
  void SendToWindow(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  Window window{{.size = {320, 200}, .offscreen = true}};
  // Declared after the window that it is given, so the window is made first and destroyed last.
  WindowEvents events{*engine, window};
};

TEST_F(WindowEventsTest, KeysGoByTheirPlaceAndLosingFocusReleasesThem) {
  for (const auto& [code, key] : {std::pair{SDL_SCANCODE_A, Key::A},
                                  {SDL_SCANCODE_Z, Key::Z},
                                  {SDL_SCANCODE_1, Key::Digit1},
                                  {SDL_SCANCODE_0, Key::Digit0}}) {
    // No key is released here, so A is still held when the focus goes.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}});
    EXPECT_TRUE(Input().WasPressed(key)) << NameOf(key);
  }
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 50}});
  // SDL counts y from the top and the engine from the bottom: 200 - 50 = 150.
  EXPECT_EQ(Input().PointerPosition(), Vec2(10, 150));

  SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(Input().IsHeld(Key::A));
  EXPECT_FALSE(Input().IsPointerHeld());
}

TEST_F(WindowEventsTest, MinimisingIsGoingToTheBackgroundOnce) {
  const auto& recorder = Scenes().Create("Recorder").Add<PauseRecorder>();
  for (const Uint8 what :
       {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    SendToWindow(what);
  }
  // The first restore is not heard, since nothing was paused, and neither is the second
  // minimising.
  EXPECT_THAT(recorder.heard, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace fm
