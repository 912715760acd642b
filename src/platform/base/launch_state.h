#pragma once

#include <memory>
#include <utility>

namespace fm {

class LaunchSlot {
 public:
  virtual ~LaunchSlot() = default;
  virtual void Reset() = 0;
};

void KeepLaunchSlot(std::unique_ptr<LaunchSlot> slot);
/// Gives every launch state its first value again. The engine does this when it is made.
void ResetLaunchState();

/// Storage for a static that must start afresh with each launch of the game, also when one process launches it
/// many times (tests, playthroughs). Every mutable static of the game is declared this way:
///
///     static inline int& currentLevel = LaunchState(1);
///     static inline Ref<GameManager>& Instance = LaunchState<Ref<GameManager>>();
template <class T>
T& LaunchState(T initial = T{}) {
  struct Slot : LaunchSlot {
    explicit Slot(T first) : first(first), value(std::move(first)) {}
    void Reset() override { value = first; }
    T first;
    T value;
  };
  auto slot = std::make_unique<Slot>(std::move(initial));
  T& value = slot->value;
  KeepLaunchSlot(std::move(slot));
  return value;
}

}  // namespace fm
