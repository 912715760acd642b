/*
 * Advances real and game time by frame and pays game time out in fixed steps: with nothing saved
 * up, 0.05 s of it allows two steps and leaves 0.01 s, half a step.
 */
#include "platform/timing/game_clock.h"

#include <algorithm>

#include "platform/timing/game_hold.h"

namespace fm {
namespace {

constexpr double kFixedStep = 0.02;

}  // namespace

void GameClock::Advance(double realSeconds) {
  realSeconds = std::clamp(realSeconds, 0.0, kLongestFrame);
  const double gameSeconds = GameHold::IsActive() ? 0 : realSeconds * scale_;
  ++frame_;
  realTime_ += realSeconds;
  time_ += gameSeconds;
  unstepped_ += gameSeconds;
  realDelta_ = static_cast<float>(realSeconds);
  delta_ = static_cast<float>(gameSeconds);
}

bool GameClock::BeginFixedStep() {
  // The slack lets a step through despite rounding, so the remainder can fall just below 0.
  inFixedStep_ = unstepped_ >= kFixedStep - kSlack;
  if (inFixedStep_) unstepped_ -= kFixedStep;
  return inFixedStep_;
}

float GameClock::FixedStepFraction() const { return static_cast<float>(std::clamp(unstepped_ / kFixedStep, 0.0, 1.0)); }

}  // namespace fm
