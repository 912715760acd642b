#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace fm {

/// Holds a loop to a rate by the wall clock.
class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond) { SetRate(framesPerSecond); }

  void SetRate(double framesPerSecond) {
    period_ = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(1 / framesPerSecond));
  }

  /// Whether the next frame is due now, so that Wait would not sleep.
  bool IsBehind() const {
    // A little early is in time: a display that paces the loop itself then never waits here too.
    return due_ - WallClock::now() <= period_ / 8;
  }

  /// Sleeps until the next frame is due, and gives the seconds since the last. A late frame is not caught up on.
  double Wait() {
    if (!IsBehind()) std::this_thread::sleep_until(due_);
    const WallClock::time_point now = WallClock::now();
    due_ = std::max(due_ + period_, now);
    return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
  }

 private:
  using WallClock = std::chrono::steady_clock;

  WallClock::duration period_{};
  WallClock::time_point last_ = WallClock::now();
  WallClock::time_point due_ = last_;
};

}  // namespace fm
