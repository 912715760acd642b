#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/render/draw_counts.h"
#include "playtest/session.h"

namespace fm::bench {

/// The real game, played by playtest's commands, with each frame measured.
class TimedGame {
 public:
  struct Frame {
    double seconds;
    uint64_t allocations;
    DrawCounts drawn;
  };
  enum class Pace { Fastest, RealTime };

  /// A returning player with every level open, before the launch.
  explicit TimedGame(Pace pace = Pace::Fastest);

  /// Lines of a script, separated by semicolons.
  void Play(const std::string& commands);
  /// From now on frames are drawn, as far as to the last pixel.
  void ShowWindow();
  void EnterBusiestLevel();
  /// Tours the house with the teacher at the player's heels and her inset on, and measures that many frames.
  std::vector<Frame> Chase(size_t frameCount);

  playtest::Session& GetSession() { return session_; }
  /// Since it was last asked.
  std::vector<Frame> TakeFrames() { return std::exchange(frames_, {}); }

 private:
  void RunFrame(Engine& engine, double seconds);

  std::vector<Frame> frames_;
  std::function<void()> beforeFrame_;
  bool drawing_ = false;
  playtest::Session session_;
};

double Now();

}  // namespace fm::bench
