#pragma once

#include <cstdint>

#include "platform/scene/system.h"

namespace fm {

/// Game time, which follows the time scale, and real time, which does not. All in seconds.
class GameClock : public System {
 public:
  static constexpr float kFixedDelta = 0.02f;
  /// A longer frame counts as this long, so that a hitch moves nothing through a wall.
  static constexpr double kLongestFrame = 0.1;

  /// Game time of this frame; within a fixed step, of that step.
  float Delta() const { return inFixedStep_ ? kFixedDelta : delta_; }
  float RealDelta() const { return realDelta_; }
  float Time() const { return static_cast<float>(time_); }
  float RealTime() const { return static_cast<float>(realTime_); }
  double ExactTime() const { return time_; }
  double ExactRealTime() const { return realTime_; }
  int64_t Frame() const { return frame_; }
  bool InFixedStep() const { return inFixedStep_; }
  /// How far the frame is past the last fixed step, as a fraction of a step.
  float FixedStepFraction() const;

  float Scale() const { return scale_; }
  /// 0 stops game time from the next frame on.
  void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

  /// The time at which a wait that begins now is over, a hair early so that rounding never costs a frame.
  double Deadline(float seconds) const { return time_ + seconds - kSlack; }
  double RealDeadline(float seconds) const { return realTime_ + seconds - kSlack; }

 private:
  friend class Engine;
  static constexpr double kSlack = 1e-5;

  void Advance(double realSeconds);
  bool BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

  double time_ = 0;
  double realTime_ = 0;
  double unstepped_ = 0;
  int64_t frame_ = 0;
  float delta_ = 0;
  float realDelta_ = 0;
  float scale_ = 1;
  bool inFixedStep_ = false;
};

inline GameClock& Clock() { return Use<GameClock>(); }

}  // namespace fm
