#pragma once

#include <stdexcept>

namespace fm {

/// A facility of the platform that lives as long as the engine. The hooks are the steps of a frame, in order; within
/// a step, systems run in the order in which they were added.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// Input, and results that arrive from outside.
  virtual void BeginFrame() {}
  /// Physics and contacts, after the components' fixed step.
  virtual void FixedStep() {}
  /// Agents and tweens, after frame calls, routines and scheduled calls.
  virtual void Move() {}
  virtual void Animate() {}
  /// After the components' after-frame calls, drawn or not: layout, visibility, sound.
  virtual void Settle() {}
  virtual void Draw() {}
  /// After destruction and loads.
  virtual void EndFrame() {}
};

template <class T>
inline T* installedSystem = nullptr;

/// Null when the entry did not add such a system.
template <class T>
T* TryUse() {
  return installedSystem<T>;
}

template <class T>
T& Use() {
  if (!installedSystem<T>) throw std::runtime_error(__PRETTY_FUNCTION__);
  return *installedSystem<T>;
}

}  // namespace fm
