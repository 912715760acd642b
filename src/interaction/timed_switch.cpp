/*
 * Waits and then switches scene objects, with one routine for each place in a list.
 */
#include "interaction/timed_switch.h"

#include "platform/platform.h"

namespace fm {

Routine SwitchAfter(Ref<SceneObject> object, float delay, bool active) {
  co_await Seconds(delay);
  if (object) object->SetActive(active);
}

void SwitchAllAfter(Component& owner, const std::vector<Ref<SceneObject>>& objects, const std::vector<float>& delays,
                    bool active) {
  for (SceneObject* object : objects) {
    // A repeat is looked up at its first place: with objects A, B, A and delays 1, 2, 3, both
    // routines for A wait 1 second.
    const auto firstPlace = std::ranges::find(objects, object, &Ref<SceneObject>::Get) - objects.begin();
    owner.Start(SwitchAfter(object, delays.at(firstPlace), active));
  }
}

void RequireDelays(const std::vector<Ref<SceneObject>>& objects, const std::vector<float>& delays,
                   std::string_view delayField) {
  // Spare delays are accepted and stay unused.
  if (delays.size() >= objects.size()) return;
  throw ContentError(fmt::format("{} has {} delays for {} objects", delayField, delays.size(), objects.size()));
}

}  // namespace fm
