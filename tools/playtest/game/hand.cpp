/*
 * Plays touches and key presses into the input system and runs the session's frames in between, so
 * that the game sees each change. A `Touch` goes down when it is made and up when it is destroyed;
 * the gestures therefore keep it in an inner scope and run one more frame after it.
 */
#include "playtest/game/hand.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/ui/rect.h"

namespace fm::playtest {
namespace {

// Counts up for each touch, so two fingers held at once have different ids.
int lastFinger = 0;

}  // namespace

Touch::Touch(Vec2 pixel) : id_(++lastFinger), position_(pixel) { Input().TouchDown(id_, pixel); }

Touch::~Touch() {
  if (TryUse<InputSystem>()) Input().TouchUp(id_, position_);  // the game may have quit
}

void Touch::MoveTo(Vec2 pixel) {
  position_ = pixel;
  Input().TouchMove(id_, pixel);
}

void TapAt(Session& session, Vec2 pixel, float seconds) {
  {
    const Touch touch(pixel);
    // At least one frame must pass between down and up, even for a time of zero.
    session.Wait(std::max(seconds, session.FrameTime()));
  }
  session.Frame();
}

void Tap(Session& session, const Button& button, float seconds) {
  TapAt(session, ScreenPositionOf(button.Object()), seconds);
}

void Swipe(Session& session, Vec2 from, Vec2 to, float seconds) {
  {
    Touch touch(from);
    session.Frame();
    // A swipe of 0.3 s at 30 frames a second makes 9 moves. There is at least one, and the last
    // has the fraction 1, so the finger ends at `to`.
    const float frames = std::max(1.0f, std::round(seconds / session.FrameTime()));
    for (int frame = 1; frame <= static_cast<int>(frames); ++frame) {
      touch.MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
      session.Frame();
    }
  }
  session.Frame();
}

void PressKey(Session& session, Key key) {
  for (const bool down : {true, false}) {
    // The frame that follows the press may end the game, and then there is no input left to
    // release the key on.
    if (!session.IsRunning()) return;
    Input().SetKey(key, down);
    session.Frame();
  }
}

}  // namespace fm::playtest
