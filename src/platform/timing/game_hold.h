#pragma once

namespace fm {

/// While one exists, game time stands whatever the clock's scale, which the game may go on reading and setting. For
/// what takes the screen away from the game, such as a video.
class GameHold {
 public:
  GameHold() { ++count_; }
  GameHold(const GameHold&) = delete;
  GameHold& operator=(const GameHold&) = delete;
  ~GameHold() { --count_; }

  static bool IsActive() { return count_ > 0; }

 private:
  static inline int count_ = 0;
};

}  // namespace fm
