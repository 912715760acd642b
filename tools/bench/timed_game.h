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
    /// Processor time, which says more than the clock does on a busy machine.
    double ownThreadSeconds;
    double allThreadsSeconds;
    uint64_t allocations;
    DrawCounts drawn;
    bool loadedScene;
    bool drewPicture;
  };
  struct Setting {
    bool draws = true;  // as far as to the last pixel
    /// Every frame drawn, as to time drawing; otherwise, as in the game, not one whose picture cannot have changed.
    bool redraws = true;
    bool realTime = false;
    bool speakers = false;  // with the system's sound device open, as in the game
  };
  struct Level {
    int episode;
    int number;
  };

  /// A returning player with every level open, before the launch.
  explicit TimedGame(Setting setting);

  /// Lines of a script, separated by semicolons.
  void Play(const std::string& commands);
  /// Launches the game as its entry does, and waits for the menu.
  void Launch();
  /// Without `drawingTheWay` it is much quicker, but nothing is warmed up.
  void Enter(Level level, bool drawingTheWay);
  /// Tours the house with the teacher at the player's heels and her inset on, and measures that many frames. After
  /// each, `between` hears the frames so far, outside their timing.
  std::vector<Frame> Chase(size_t frameCount, std::function<void(const std::vector<Frame>&)> between = {});

  playtest::Session& GetSession() { return session_; }
  /// Since it was last asked, the last one shown.
  std::vector<Frame> TakeFrames() {
    ShowDrawn();
    return std::exchange(frames_, {});
  }
  /// Shows the last frame now, as a loop with time to spare does, and counts the wait in that frame. Frames run back
  /// to back otherwise, as in a loop that is behind, and each is shown once the next has been simulated.
  void ShowDrawn();

 private:
  void RunFrame(Engine& engine, double seconds);

  std::vector<Frame> frames_;
  std::function<void()> beforeFrame_;
  std::function<void(const std::vector<Frame>&)> afterFrame_;
  bool draws_;
  bool redraws_;
  int sceneLoads_ = 0;
  std::jthread preloading_;
  playtest::Session session_;
};

double Now();
/// Of all the process's threads.
double ProcessorSeconds();

}  // namespace fm::bench
