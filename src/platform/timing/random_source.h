#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/system.h"

namespace fm {

/// The game's one source of chance. What only decorates (particles, blinking) makes a source of its own, so that
/// drawing a frame or not never changes the game.
class RandomSource : public System {
 public:
  explicit RandomSource(uint64_t seed) : state_(seed) {}

  /// From `least` up to but not including `limit`; `least` when that range is empty.
  int Int(int least, int limit);
  float Float(float least = 0, float greatest = 1);
  Vec3 InsideUnitSphere();

  /// Throws std::out_of_range for an empty list.
  template <class T>
  const T& Pick(const std::vector<T>& list) {
    return list.at(Int(0, static_cast<int>(list.size())));
  }

  template <class T>
  void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
  }

 private:
  uint64_t Next();

  uint64_t state_;
};

inline RandomSource& Random() { return Use<RandomSource>(); }

}  // namespace fm
