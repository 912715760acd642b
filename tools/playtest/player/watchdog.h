#pragma once

#include "playtest/session.h"

namespace fm::playtest {

/// Looks on during random play, for the faults that log no error.
class Watchdog {
 public:
  explicit Watchdog(Session& session) : session_(session), checkedAt_(session.Seconds()) {}

  /// Between two acts. Throws `StepFailed` when the player is outside the world, the teacher has stalled, or a screen
  /// has no way out.
  void Check();
  /// Seconds since the player last was free: in control of his figure, on the front screen, or teasing her.
  float HeldFor() const { return heldFor_; }

 private:
  void CheckScreen(float passed);
  void CheckPlayer(float passed);
  void CheckTeacher(float passed);

  Session& session_;
  double checkedAt_;
  float heldFor_ = 0;
  float withoutControlsFor_ = 0;
  float astrayFor_ = 0;
  /// Where she was, and how many tasks she had done, at her last sign of life.
  Vec3 herPlace_{0};
  size_t herTasks_ = 0;
  float stillFor_ = 0;
};

}  // namespace fm::playtest
