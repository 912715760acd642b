#pragma once

#include "platform/input/key.h"
#include "platform/ui/button.h"
#include "playtest/session.h"

namespace fm::playtest {

/// A finger on the glass, for as long as it lives. What it does counts from the next frame.
class Touch {
 public:
  explicit Touch(Vec2 pixel);
  Touch(const Touch&) = delete;
  Touch& operator=(const Touch&) = delete;
  ~Touch();

  Vec2 Position() const { return position_; }
  void MoveTo(Vec2 pixel);

 private:
  int id_;
  Vec2 position_;
};

inline constexpr float kTapSeconds = 0.05f;

// These run the frames that the gesture takes, that of the lifting included.
void TapAt(Session& session, Vec2 pixel, float seconds = kTapSeconds);
void Tap(Session& session, const Button& button, float seconds = kTapSeconds);
void Swipe(Session& session, Vec2 from, Vec2 to, float seconds);
void PressKey(Session& session, Key key);

}  // namespace fm::playtest
