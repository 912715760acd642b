#pragma once

#include "platform/base/launch_state.h"
#include "platform/scene/scene_manager.h"

namespace fm::playtest {

/// The first component of its class that passes a test, or null. It is asked for at every frame and the house is large,
/// so the scene is searched only when the last answer no longer passes.
template <class T, class Test>
T* FindRemembered(Test passes) {
  static Ref<T>& last = LaunchState<Ref<T>>();
  if (last && passes(*last)) return last;
  for (T* candidate : Scenes().FindAll<T>()) {
    if (passes(*candidate)) return last = candidate;
  }
  return nullptr;
}

}  // namespace fm::playtest
